/*
 * Checks what the box and circle tools leave on the layer after a mouse drag. A test picks a tool
 * and a cell size with Use, then sends press, move and release to the editor, with shift state or
 * a key-down in between where a square or circle is wanted. The outcome is read back as pixels,
 * along with the editor's drag fields and the modified flag.
 */
#include "tools/drawing_fixture.h"

namespace pictavo {
namespace {

using Shapes = DrawingTest;

TEST_F(Shapes, BoxWithoutAMoveDrawsNothingAndKeepsTheDrag) {
    Use(kToolBox, 20);
    Press(4, 4);
    Release(4, 4);
    EXPECT_EQ(LayerPixels(kBlack), PixelSet{});
    EXPECT_FALSE(editor.CurrentIcon().mModified);
    EXPECT_EQ(editor.mButtonSlot, 1);
    // 4 * 20 = 80: with no move the start is still in canvas units, not yet turned into pixel 4.
    EXPECT_EQ(editor.mX1, 80);
}

TEST_F(Shapes, BoxOutlineIncludesBothCornersWhicheverWayItIsDragged) {
    Use(kToolBox, 20);
    Drag({{2, 3}, {6, 1}});
    PixelSet expected;
    for (int x = 2; x <= 6; ++x) expected.insert({{x, 1}, {x, 3}});
    // The box covers rows 1 to 3, so the sides add only row 2.
    expected.insert({{2, 2}, {6, 2}});
    EXPECT_EQ(LayerPixels(kBlack), expected);
    EXPECT_EQ(Icon(6, 3), kBlack);
    EXPECT_EQ(editor.mX2, 6);  // the corners are left as pixels
    EXPECT_TRUE(editor.CurrentIcon().mModified);
}

TEST_F(Shapes, ShiftSquaresTheBoxDownwards) {
    Use(kToolFilledBox, 10);
    Press(2, 2);
    CanvasKeyDown(editor, 16, 1);
    Move(5, 9);
    Release(5, 9);
    // The width, columns 2 to 5, sets the side: 4 * 4 = 16 pixels, ending at row 5 although the
    // pointer went to row 9.
    EXPECT_EQ(LayerPixels(kBlack).size(), 16u);
    EXPECT_EQ(Layer(5, 5), kBlack);
    EXPECT_EQ(Layer(5, 6), kTransparent);
}

// Shift held since before the press sends no key-down in the drag; the press and the moves
// carry it, and that squares the box too.
TEST_F(Shapes, ShiftHeldBeforeThePressSquaresTheBox) {
    Use(kToolFilledBox, 10);
    CanvasMouseDown(editor, 1, 1, Mid(2), Mid(2));
    CanvasMouseMove(editor, 1, 1, Mid(5), Mid(9));
    CanvasMouseUp(editor, 1, 1, Mid(5), Mid(9));
    EXPECT_EQ(LayerPixels(kBlack).size(), 16u);
    EXPECT_EQ(Layer(5, 5), kBlack);
    EXPECT_EQ(Layer(5, 6), kTransparent);
}

TEST_F(Shapes, FilledBoxWithBorderTakesTheOtherButtonsColourForTheOutline) {
    for (int button : {1, 2}) {
        Use(kToolBorderedBox, 10);
        editor.mLayer = button;
        Drag({{1, 1}, {5, 4}}, button);
        const Colour fill = button == 1 ? kBlack : kWhite;
        const Colour border = button == 1 ? kWhite : kBlack;
        EXPECT_EQ(Layer(3, 2), fill) << button;
        EXPECT_EQ(Layer(1, 1), border) << button;
        EXPECT_EQ(Layer(5, 3), border) << button;
        // The box is 5 by 4, and a border one pixel wide leaves 3 by 2 for the fill.
        EXPECT_EQ(LayerPixels(fill).size(), 3u * 2u) << button;
    }
}

TEST_F(Shapes, EllipseIsInscribedBetweenTheCornerPixels) {
    Use(kToolCircle, 10);
    Drag({{0, 0}, {10, 4}});
    // Centre (5, 2) with radii 5 and 2 gives these four extremes.
    for (auto [x, y] : {std::pair{0, 2}, {10, 2}, {5, 0}, {5, 4}})
        EXPECT_EQ(Layer(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(Layer(5, 2), kTransparent);
    EXPECT_EQ(Layer(5, 5), kTransparent);
}

TEST_F(Shapes, ShiftMakesACircleOfTheLargerRadiusAroundTheSameCentre) {
    Use(kToolFilledCircle, 10);
    Press(0, 0);
    Move(10, 4);
    CanvasKeyDown(editor, 16, 1);
    Release(10, 4);
    for (auto [x, y] : {std::pair{0, 2}, {10, 2}, {5, 7}, {5, 2}})
        EXPECT_EQ(Layer(x, y), kBlack) << x << "," << y;
    // Radius 5 around (5, 2) ends at row 7.
    EXPECT_EQ(Layer(5, 8), kTransparent);
}

TEST_F(Shapes, EllipseOfZeroWidthNeedsShift) {
    Use(kToolCircle, 10);
    Drag({{3, 0}, {3, 4}});
    EXPECT_EQ(LayerPixels(kBlack), PixelSet{});
    // The drag counts as a change even though no pixel was set.
    EXPECT_TRUE(editor.CurrentIcon().mModified);
    Press(3, 0);
    CanvasKeyDown(editor, 16, 1);
    Move(3, 4);
    Release(3, 4);
    // Rows 0 to 4 give radius 2 around (3, 2).
    EXPECT_EQ(Layer(3, 0), kBlack);
    EXPECT_EQ(Layer(1, 2), kBlack);
}

TEST_F(Shapes, FilledEllipseWithBorderAndSurfacesGetTheirFillBack) {
    Use(kToolBorderedCircle, 10);
    Drag({{0, 0}, {8, 8}}, 2);
    EXPECT_EQ(Layer(4, 4), kWhite);
    EXPECT_EQ(Layer(0, 4), kBlack);
    // A fill style left behind would fill outlines drawn later on the same surface.
    EXPECT_EQ(editor.CurrentLayer().FillStyle, FillKind::Transparent);
    EXPECT_EQ(editor.CurrentIcon().picIcon.FillStyle, FillKind::Transparent);
}

}  // namespace
}  // namespace pictavo
