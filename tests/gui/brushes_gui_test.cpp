#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "document/ui/canvas_widget.h"
#include "editor/editor.h"
#include "shell/ui/main_window.h"
#include "widgets/surface_view.h"

using namespace pictavo;

// A pick in the real window's box browser makes the next drag on the canvas draw with it.
TEST(BrushesGui, PickInTheBoxBrowserDrawsWithThatBrush) {
    QTemporaryDir home;
    qputenv("PICTAVO_HOME", home.path().toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("Brushes"));
    QFile file(home.filePath(QStringLiteral("Brushes/Red.ccb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("box\r\nfilledbox x1,y1,x2,y2,rgb(255|0|0)\r\n<pre>.........................</pre>");
    file.close();

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QWidget*>(QStringLiteral("cbBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    window.findChild<QTabBar*>(QStringLiteral("tabBrushes"))->setCurrentIndex(1);
    ASSERT_TRUE(box->isVisible());
    auto* cell = box->findChild<SurfaceView*>(QStringLiteral("picPre(1)"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->toolTip(), QStringLiteral("Red"));
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    Editor& editor = window.editor();
    EXPECT_EQ(editor.mToolType, kToolCustomBrush);
    EXPECT_EQ(editor.mBrushType, 1);
    CanvasWidget* canvas = window.canvas();
    const int z = editor.mZoom;
    auto at = [z](int px, int py) { return QPoint(px * z + z / 2, py * z + z / 2); };
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at(2, 3));
    QTest::mouseMove(canvas, at(6, 5));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at(6, 5));
    EXPECT_EQ(editor.picLyr[0].GetPixel(2, 3), Rgb(255, 0, 0));
    EXPECT_EQ(editor.picLyr[0].GetPixel(6, 5), Rgb(255, 0, 0));
    EXPECT_EQ(editor.picLyr[0].GetPixel(7, 5), kTransparent);
    EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(4, 4), Rgb(255, 0, 0));
    qunsetenv("PICTAVO_HOME");
}
