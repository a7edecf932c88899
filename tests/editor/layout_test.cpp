/*
 * Checks the pixel arithmetic of the window layout and of the canvas scroll ranges.
 */
#include <gtest/gtest.h>

#include "editor/layout.h"

using namespace pictavo;

TEST(Layout, WindowBelowTheMinimumIsEnforced) {
    MainLayout l;
    // A valid size returned is the one the window must take. Only the width is raised here, and an
    // invalid size means that the request was acceptable.
    EXPECT_EQ(LayoutWindow(l, QSize(600, 520)), QSize(680, 520));
    EXPECT_FALSE(LayoutWindow(l, QSize(700, 520)).isValid());
    EXPECT_EQ(l.picBack.width(), 700 - 64);
    EXPECT_EQ(l.picBack.height(), 520 - 57 + 4);
    EXPECT_EQ(l.Frame1.top(), 520 - 57);
    EXPECT_EQ(l.picIconsBack.height(), l.picBack.height() - 256);
}

TEST(Layout, ScrollRanges) {
    MainLayout l;
    l.picEdit.setSize(QSize(960, 960));
    LayoutWindow(l, QSize(800, 600));
    const int sw = 800 - 64;
    const int sh = 600 - 57 + 4;
    // Ranges run from 0 down to a negative maximum: 547 - 960 - 33 = -446 here.
    EXPECT_EQ(l.vsEdit.maximum, sh - 960 - 17 - 16);
    // With a panel shown the range stops 8 pixels short of the vertical bar.
    EXPECT_EQ(l.hsEdit.maximum, sw - 960 - 17 - 8 - (169 + 8));
    l.layersVisible = l.brushesVisible = false;
    LayoutBack(l);
    EXPECT_EQ(l.hsEdit.maximum, sw - 960 - 17 - 8);
    l.picEdit.setSize(QSize(320, 320));
    LayoutBack(l);
    EXPECT_EQ(l.vsEdit.maximum, 0);
    EXPECT_EQ(l.picEdit.topLeft(), QPoint(8, 8));
    // The canvas keeps its margin of 8 while scrolled: 8 - 40 = -32.
    l.hsEdit.value = -40;
    ScrollCanvas(l);
    EXPECT_EQ(l.picEdit.left(), -32);
}
