#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include "document/ui/canvas_widget.h"
#include "gui/window_fixture.h"

namespace pictavo {
namespace {

using SelectionWindow = WindowTest;

QPoint Cell(const Editor& editor, int px, int py) {
    const int z = editor.mZoom;
    return QPoint(px * z + z / 2, py * z + z / 2);
}

// Another program's picture: PNG bytes only, as it would offer them.
void OfferPng(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data);
}

// A frame dragged with the mouse shows as shpSel over the canvas, and Copy puts its pixels on
// the application's clipboard.
TEST_F(SelectionWindow, DraggedFrameShowsAndCopiesToTheClipboard) {
    Editor& editor = window->editor();
    editor.picLyr[0].SetPixel(2, 3, 0x000000FF);
    editor.mToolType = kToolSelect;
    CanvasWidget* canvas = window->canvas();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, Cell(editor, 2, 3));
    QTest::mouseMove(canvas, Cell(editor, 5, 4));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, Cell(editor, 5, 4));

    auto* frame = Find(QStringLiteral("shpSel"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->parentWidget(), canvas);
    const int z = editor.mZoom;
    EXPECT_EQ(frame->geometry(), QRect(2 * z, 3 * z, 3 * z + z - 1 + 2, z + z - 1 + 2));

    window->action(QStringLiteral("mnuEditCopy"))->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(4, 2));
    EXPECT_EQ(copied.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(copied.pixel(1, 0), qRgb(0, 128, 128));

    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, Cell(editor, 20, 20));
    EXPECT_FALSE(frame->isVisible());
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, Cell(editor, 20, 20));
}

// A PNG from another program pastes; its transparent pixels keep the layer; a picture that
// claims more than 8192 pixels a side is refused and changes nothing.
TEST_F(SelectionWindow, PngFromAnotherProgramPastesAndAnOversizedOneIsRefused) {
    Editor& editor = window->editor();
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 255, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    editor.picLyr[0].SetPixel(1, 0, 0x0000FF00);
    OfferPng(image);
    window->action(QStringLiteral("mnuEditPaste"))->trigger();
    EXPECT_EQ(editor.picLyr[0].GetPixel(0, 0), 0x00FF0000);
    EXPECT_EQ(editor.picLyr[0].GetPixel(1, 0), 0x0000FF00);

    QImage wide(8193, 1, QImage::Format_RGB32);
    wide.fill(Qt::red);
    OfferPng(wide);
    editor.picLyr[0].SetPixel(0, 0, 0x0000FF00);
    window->action(QStringLiteral("mnuEditPaste"))->trigger();
    EXPECT_EQ(editor.picLyr[0].GetPixel(0, 0), 0x0000FF00);
}

}  // namespace
}  // namespace pictavo
