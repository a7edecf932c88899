/*
 * Drags out gradient boxes and ellipses and checks the grey levels they leave on the layer. With
 * black as left and white as right colour, a left drag runs from dark to light and a right drag
 * the other way, so one channel is enough to follow the steps. Nothing reaches the layer before
 * the release, which also ends drags that draw nothing.
 */
#include "tools/drawing_fixture.h"

namespace pictavo {
namespace {

using Gradients = DrawingTest;

// Returns the shared level of a grey pixel. A negative value or unequal channels record a failure,
// but the test goes on, so one run can report several bad pixels.
int Grey(int64_t c) {
    EXPECT_TRUE(c >= 0 && RedByte(Colour(c)) == GreenByte(Colour(c)) &&
                GreenByte(Colour(c)) == BlueByte(Colour(c)))
        << std::hex << c;
    return RedByte(Colour(c));
}

TEST_F(Gradients, NorthSouthDividesByTheReleaseRowMinusOne) {
    Use(kToolGradientBoxNS, 20);
    Drag({{0, 0}, {3, 9}});
    // The divisor is 9 - 1 = 8, and 255 / 8 is rounded to a step of 32 before it is multiplied.
    // Row 5 is therefore 160, and row 8 would be 256 but is capped at 255, as is row 9.
    const int expected[] = {0, 32, 64, 96, 128, 160, 192, 224, 255, 255};
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(Grey(Layer(0, row)), expected[row]) << row;
        EXPECT_EQ(Layer(3, row), Layer(0, row)) << row;
        EXPECT_EQ(Icon(2, row), Layer(0, row)) << row;
    }
    EXPECT_EQ(Layer(4, 0), kTransparent);
    EXPECT_EQ(editor.mX1, -1);
}

TEST_F(Gradients, TwoRowsTakeTheStartColour) {
    Use(kToolGradientBoxNS, 20);
    // From row 4 to row 5 the span is 1; less one it is 0, so there is no step and both rows keep
    // the start colour.
    Drag({{0, 4}, {2, 5}});
    EXPECT_EQ(Layer(1, 4), kBlack);
    EXPECT_EQ(Layer(1, 5), kBlack);
}

TEST_F(Gradients, EastWestDraggedRightToLeftDrawsNothingButStillEndsTheDrag) {
    Use(kToolGradientBoxEW, 20);
    Drag({{9, 2}, {1, 5}});
    EXPECT_EQ(LayerPixels(kTransparent).size(), 32u * 32u);
    EXPECT_TRUE(editor.CurrentIcon().mModified);
}

TEST_F(Gradients, EastWestRunsAlongColumns) {
    Use(kToolGradientBoxEW, 10);
    Drag({{0, 0}, {9, 1}}, 2);
    EXPECT_EQ(Grey(Layer(0, 1)), 255);
    // The same rounded step of 32 counts down from white here: 255 - 32 = 223, and column 8 stops
    // at 0.
    EXPECT_EQ(Grey(Layer(1, 0)), 223);
    EXPECT_EQ(Grey(Layer(8, 1)), 0);
}

TEST_F(Gradients, DiagonalsFillTheDraggedBoxFromCornerToCorner) {
    struct Case {
        ToolType tool;
        std::pair<int, int> from, to;
        std::pair<int, int> startCorner, endCorner;
    };
    const Case cases[] = {
        {kToolGradientBoxNESW, {2, 2}, {9, 7}, {2, 2}, {9, 7}},  // NESW: top-left to bottom-right
        {kToolGradientBoxNWSE, {2, 2}, {9, 7}, {9, 2}, {2, 7}},  // NWSE: top-right to bottom-left
        {kToolGradientBoxNESW,
         {9, 7},
         {2, 2},
         {2, 2},
         {9, 7}},  // dragged up and left: the same box
    };
    for (const Case& c : cases) {
        // The count of untouched pixels below holds only if the previous case's box is gone.
        editor.picLyr[0].EmptyPicture();
        Use(c.tool, 10);
        Drag({c.from, c.to});
        // Columns 2 to 9 and rows 2 to 7 make a box of 8 by 6. The corner levels are tested
        // against loose bounds, as a corner need not have the exact end colour.
        EXPECT_EQ(LayerPixels(kTransparent).size(), 32u * 32u - 8u * 6u) << c.tool;
        EXPECT_LT(Grey(Layer(c.startCorner.first, c.startCorner.second)), 40) << c.tool;
        EXPECT_GT(Grey(Layer(c.endCorner.first, c.endCorner.second)), 200) << c.tool;
    }
}

TEST_F(Gradients, DiagonalOnePixelHighIsCoveredFromStartTowardsEnd) {
    Use(kToolGradientBoxNESW, 10);
    Drag({{3, 5}, {8, 5}});
    EXPECT_EQ(LayerPixels(kTransparent).size(), 32u * 32u - 6u);
    EXPECT_EQ(Layer(3, 5), kBlack);
    EXPECT_GT(Grey(Layer(8, 5)), Grey(Layer(5, 5)));
    Use(kToolGradientBoxNWSE, 10);
    Drag({{12, 12}, {12, 12}});
    EXPECT_EQ(Layer(12, 12), kBlack);
}

TEST_F(Gradients, EllipseRingsStepInwardsTowardsTheOtherColour) {
    Use(kToolGradientCircle, 10);
    Drag({{0, 0}, {10, 10}});
    // The box from 0 to 10 has its centre at (5, 5). With radius 5 the step is 255 / 4 rounded to
    // 64, so the fifth ring is already capped at 255.
    const int expected[] = {0, 64, 128, 192, 255, 255};  // radius 5 down to 0
    for (int r = 5; r >= 0; --r) {
        EXPECT_EQ(Grey(Layer(5 + r, 5)), expected[5 - r]) << r;
        EXPECT_EQ(Grey(Layer(5, 5 - r)), expected[5 - r]) << r;
    }
    EXPECT_EQ(Layer(0, 0), kTransparent);
    // The fill style must be transparent again after the rings are drawn.
    EXPECT_EQ(editor.CurrentLayer().FillStyle, FillKind::Transparent);
}

// Unlike a diagonal box one pixel high, which is still painted, a flat ellipse leaves the layer
// untouched.
TEST_F(Gradients, EllipseOfZeroHeightWithoutShiftDrawsNothing) {
    Use(kToolGradientCircle, 10);
    Drag({{0, 3}, {10, 3}});
    EXPECT_EQ(LayerPixels(kTransparent).size(), 32u * 32u);
}

}  // namespace
}  // namespace pictavo
