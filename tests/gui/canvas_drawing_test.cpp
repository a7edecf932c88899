/*
 * Sends mouse and key events to the canvas widget of a real window and checks the pixels that end
 * up in the layer. Each test picks a tool in the editor, drags between the centres of zoomed icon
 * pixels and reads the result. The line test also takes the layer through a bitmap file and
 * follows the window title.
 */
#include <gtest/gtest.h>
#include <QTest>

#include "document/ui/canvas_widget.h"
#include "gui/window_fixture.h"
#include "picture/bmp_codec.h"
#include "picture/surface.h"

namespace pictavo {
namespace {

using CanvasWidgetDrawing = WindowTest;

// A real drag on the canvas widget reaches the core handlers and lands in the layer.
TEST_F(CanvasWidgetDrawing, LineDraggedWithTheMouseIsSavedInTheLayer) {
    Editor& editor = window->editor();
    editor.mToolType = kToolLine;
    CanvasWidget* canvas = window->canvas();
    const int z = editor.mZoom;
    auto at = [z](int px, int py) { return QPoint(px * z + z / 2, py * z + z / 2); };

    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at(2, 5));
    for (int px = 3; px <= 12; ++px) QTest::mouseMove(canvas, at(px, 5));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at(12, 5));

    const QString path = home.Path(QStringLiteral("layer.bmp"));
    ASSERT_TRUE(SavePicture(editor.picLyr[0].Snapshot(), path));
    // A failed read gives an empty picture, which the width check then reports.
    const Picture saved = ReadPictureFile(path).ValueOr({});
    ASSERT_EQ(saved.Width(), 32);
    // The ends count as part of the line, so x from 2 to 12 is black and the rest of the row is
    // clear.
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(saved.Pixel(x, 5), x >= 2 && x <= 12 ? kBlack : kTransparent) << x;
    EXPECT_EQ(saved.Pixel(7, 4), kTransparent);
    EXPECT_TRUE(editor.CurrentIcon().IsModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("untitled - Pictavo [12, 5]"));
    QTest::mouseMove(canvas, at(3, 7));  // the title shows the mark from the next move on
    EXPECT_EQ(window->windowTitle(), QStringLiteral("untitled * - Pictavo [3, 7]"));
}

// Holding Shift during a box drag squares the box.
TEST_F(CanvasWidgetDrawing, ShiftKeyHeldDuringADragSquaresTheBox) {
    Editor& editor = window->editor();
    editor.mToolType = kToolFilledBox;
    CanvasWidget* canvas = window->canvas();
    const int z = editor.mZoom;
    auto at = [z](int px, int py) { return QPoint(px * z + z / 2, py * z + z / 2); };

    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at(1, 1));
    // QTest::mouseMove takes no modifiers, so the key press has to come before the move for Shift
    // to be known during the drag.
    QTest::keyPress(canvas, Qt::Key_Shift);
    QTest::mouseMove(canvas, at(4, 9));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ShiftModifier, at(4, 9));
    QTest::keyRelease(canvas, Qt::Key_Shift);

    // The drag spans 3 across and 8 down; the shorter side wins, so the box ends at (4, 4) and not
    // at (4, 9).
    EXPECT_EQ(editor.picLyr[0].GetPixel(4, 4), kBlack);
    EXPECT_EQ(editor.picLyr[0].GetPixel(4, 5), kTransparent);
    EXPECT_EQ(editor.mKeyDown, 0);
}

}  // namespace
}  // namespace pictavo
