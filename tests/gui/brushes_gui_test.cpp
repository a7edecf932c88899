/*
 * Drives the brush browsers of the real main window with mouse events. Brush files are written
 * into a temporary application folder first, then the window is opened, so that the browsers find
 * them. A click on a cell sets the tool and brush data in the editor, and a drag on the canvas
 * then draws with that brush. The fixture repeats the setup for any number of pens, to test which
 * clicks count as a pick and when cells get their views.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "document/ui/canvas_widget.h"
#include "editor/editor.h"
#include "gui/window_fixture.h"
#include "shell/ui/main_window.h"
#include "widgets/surface_view.h"

using namespace pictavo;

// A pick in the real window's box browser makes the next drag on the canvas draw with it.
TEST(BrushesGui, PickInTheBoxBrowserDrawsWithThatBrush) {
    // Declared before the window, so the folder outlives it.
    AppFolder home;
    ASSERT_TRUE(home.Write(
        QStringLiteral("Brushes/Red.ccb"),
        "box\r\nfilledbox x1,y1,x2,y2,rgb(255|0|0)\r\n<pre>.........................</pre>"));

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QWidget*>(QStringLiteral("cbBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    window.findChild<QTabBar*>(QStringLiteral("tabBrushes"))->setCurrentIndex(1);
    ASSERT_TRUE(box->isVisible());
    // Cells are numbered from 1, which is also the brush type the pick sets below.
    auto* cell = box->findChild<SurfaceView*>(QStringLiteral("picPre(1)"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->toolTip(), QStringLiteral("Red"));
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    Editor& editor = window.editor();
    EXPECT_EQ(editor.mToolType, kToolCustomBrush);
    EXPECT_EQ(editor.mBrushType, 1);
    CanvasWidget* canvas = window.canvas();
    const int z = editor.mZoom;
    // Maps an icon pixel to the middle of its zoomed square: at a zoom of 8, pixel 2 covers 16 to
    // 23 and gives 20.
    auto at = [z](int px, int py) { return QPoint(px * z + z / 2, py * z + z / 2); };
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at(2, 3));
    QTest::mouseMove(canvas, at(6, 5));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at(6, 5));
    EXPECT_EQ(editor.picLyr[0].GetPixel(2, 3), Rgb(255, 0, 0));
    EXPECT_EQ(editor.picLyr[0].GetPixel(6, 5), Rgb(255, 0, 0));
    // The box includes both corners and ends there: x runs from 2 to 6, so 7 stays clear.
    EXPECT_EQ(editor.picLyr[0].GetPixel(7, 5), kTransparent);
    // The composed icon picture must follow the layer; (4, 4) lies inside the box.
    EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(4, 4), Rgb(255, 0, 0));
}

// The real window over a folder of `count` pens, each with a preview.
class PenFolderWindow : public testing::Test {
protected:
    void Open(int count) {
        ASSERT_TRUE(home.IsValid());
        // Padding to four digits makes name order equal number order, so cell n shows the pen
        // p(n-1): cell 300 is p0299.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(
                home.Write(QStringLiteral("Brushes/p%1.ccp").arg(i, 4, 10, QLatin1Char('0')),
                           "draw\r\ndot x2,y2\r\n<pre>.,.,.,.,.,.,.,.,.,.,.,.,.</pre>"));
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        pens = window->findChild<QWidget*>(QStringLiteral("cbPens"));
        ASSERT_NE(pens, nullptr);
    }
    void TearDown() override { window.reset(); }
    // Returns null while the cell has no view yet, which the scrolling test relies on.
    SurfaceView* Cell(int number) {
        return pens->findChild<SurfaceView*>(QStringLiteral("picPre(%1)").arg(number));
    }

    AppFolder home;
    std::unique_ptr<MainWindow> window;
    // Owned by the window, so it must not be used once TearDown has reset the window.
    QWidget* pens = nullptr;
};

// Only a left-button press and release on the same cell picks its brush.
TEST_F(PenFolderWindow, OnlyALeftClickOnACellPicksItsBrush) {
    Open(2);
    SurfaceView* cell = Cell(1);
    ASSERT_NE(cell, nullptr);
    Editor& editor = window->editor();
    const int tool = editor.mToolType;
    // If the tool were 16 from the start, the check after the last click would prove nothing.
    ASSERT_NE(tool, 16);
    QTest::mouseClick(cell, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(cell, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mousePress(cell, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(editor.mToolType, tool);                                          // not at the press
    // The release goes to the cell that got the press, but at a point outside it, so the pair must
    // not count as a click.
    QTest::mouseRelease(cell, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));  // off the cell
    EXPECT_EQ(editor.mToolType, tool);
    EXPECT_NE(editor.mBrushData, QStringLiteral("draw\r\ndot x2,y2\r\n"));
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(editor.mToolType, 16);
    // The brush data is the text of the file up to its preview part.
    EXPECT_EQ(editor.mBrushData, QStringLiteral("draw\r\ndot x2,y2\r\n"));
}

// A large folder gets views only for the cells in sight; scrolling brings the others.
TEST_F(PenFolderWindow, CellsGetTheirViewsWhenTheyComeIntoSight) {
    Open(300);
    const int made = int(pens->findChildren<SurfaceView*>().size());
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 100);
    EXPECT_EQ(Cell(300), nullptr);
    auto* vs = pens->findChild<QScrollBar*>(QStringLiteral("vs"));
    ASSERT_NE(vs, nullptr);
    vs->setValue(vs->maximum());
    SurfaceView* last = Cell(300);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(last->toolTip(), QStringLiteral("p0299"));
    // Grabbing renders the widget, so this checks that the preview is painted and not just that
    // the view exists.
    EXPECT_EQ(last->grab().toImage().pixelColor(2, 2), QColor(Qt::black));
}
