/*
 * Sends mouse events to named widgets of the shown main window, then reads the editor model and
 * the widgets back, so a click is followed into the model and out again to the display. Widgets
 * are found by object name, and the fixture makes a new window for each test, so no test depends
 * on what another one selected.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "gui/window_fixture.h"

using namespace pictavo;

using ToolsGui = WindowTest;

TEST_F(ToolsGui, ToolBarAndStripCellChooseTheTool) {
    auto* box = Find<QToolButton>(QStringLiteral("tbTools(7)"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->toolTip(), QStringLiteral("盒子"));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(window->editor().mToolType, kToolBox);
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(Find<QToolButton>(QStringLiteral("tbTools(3)"))->isChecked());

    QWidget* strip = Find<QWidget>(QStringLiteral("picToolSel(3)"));
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->geometry(), QRect(6, 4, 40, 80));
    // The point is in the strip's own coordinates. The mark is expected at (20, 40), the corner of
    // the cell that holds (30, 50), not at the click itself.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(30, 50));
    EXPECT_EQ(window->editor().mToolType, kToolGradientBoxNESW);
    EXPECT_EQ(window->editor().shpToolSel[3], QPoint(20, 40));
}

TEST_F(ToolsGui, LayerThumbnailAndLayerToolBarReachTheCore) {
    QWidget* thumbnail = Find<QWidget>(QStringLiteral("picLyr(2)"));
    ASSERT_TRUE(thumbnail);
    QTest::mouseClick(thumbnail, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(window->editor().mLayer, 2);
    // Rows lie 56 pixels apart, so the mark for layer 2 belongs at 8 + 112 - 5 = 115.
    EXPECT_EQ(Find<QWidget>(QStringLiteral("shpLyrSel"))->y(), 8 + 56 * 2 - 5);

    auto* bar = Find<QToolBar>(QStringLiteral("tbLyr"));
    QAction* showHide = bar->findChild<QAction*>(QStringLiteral("tbLyr(2)"));
    ASSERT_TRUE(showHide);
    EXPECT_EQ(showHide->toolTip(), QStringLiteral("切换图层可见"));
    // An action is no widget and takes no mouse events, so the click goes to the button the tool
    // bar made for it.
    QTest::mouseClick(bar->widgetForAction(showHide), Qt::LeftButton);
    EXPECT_EQ(window->editor().layerVisibility[2], LayerVisibility::Invisible);
    EXPECT_TRUE(Find<QLabel>(QStringLiteral("lblLyr(2)"))->font().strikeOut());
}

TEST_F(ToolsGui, RightButtonOnAGradientBarSetsTheRightColourAndReadouts) {
    QWidget* bar = Find<QWidget>(QStringLiteral("picClrSel(1)"));
    ASSERT_TRUE(bar);
    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(100, 5));
    // 101 is 0x65, so this grey must read 656565 in the hex field.
    EXPECT_EQ(window->editor().mColor[2], Rgb(101, 101, 101));
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtClr(3)"))->text(), QStringLiteral("656565"));
}
