/*
 * Drives the pen, picker, fill and line tools through canvas presses, moves and releases, then
 * compares the layer, the composed icon and the zoomed canvas. The pen paints as it moves, while
 * fill and the line tools change the layer on release. Tests that write to a layer directly call
 * RefreshIcon before relying on the icon, since the picker reads the icon and not the layers.
 */
#include "document/icon_documents.h"
#include "tools/drawing_fixture.h"

namespace pictavo {
namespace {

using Freehand = DrawingTest;

// At zoom 20 cell 2 spans canvas pixels 40 to 59, so moves to 41 and 59 stay inside it and must
// not raise the canvas revision. Cell 3 spans 60 to 79, but a cell entered by a move is painted 21
// pixels wide and so reaches 80.
TEST_F(Freehand, PenStaysInItsCellWithoutRefreshAndPaintsZPlusOneSquaresOnNewCells) {
    Use(kToolPen, 20);
    Press(2, 2);
    const uint64_t revision = editor.picEdit.Revision();
    CanvasMouseMove(editor, 1, 0, 41, 41);
    CanvasMouseMove(editor, 1, 0, 59, 59);
    EXPECT_EQ(editor.picEdit.Revision(), revision);
    Move(3, 2);
    EXPECT_GT(editor.picEdit.Revision(), revision);
    EXPECT_EQ(editor.picEdit.GetPixel(80, 45), kBlack);  // one canvas pixel past the cell
    EXPECT_EQ(editor.picEdit.GetPixel(81, 45), kTransparent);
}

// The stroke starts with the right button, so it is white. The jump from 1 to 3 fills pixel 2 as
// well, while the two-button move to 6 and the release there add nothing.
TEST_F(Freehand, PenPaintsWithTheStartingButtonsColour) {
    Use(kToolPen, 10);
    Press(1, 1, 2);
    Move(3, 1, 2);
    Move(6, 1, 1 | 2);  // two buttons: not a pen move
    Release(6, 1, 2);
    EXPECT_EQ(LayerPixels(kWhite), (PixelSet{{1, 1}, {2, 1}, {3, 1}}));
}

// Moves far apart are joined by the line tool's one-pixel line, on the layer, the icon and the
// canvas alike.
TEST_F(Freehand, PenJoinsSuccessiveCellsWithTheLineToolsLine) {
    Use(kToolPen, 10);
    Press(2, 2);
    Move(9, 5);
    Move(9, 1);
    Surface line(32, 32, kTransparent);
    line.DrawLine(2, 2, 9, 5, kBlack);
    line.DrawLine(9, 5, 9, 1, kBlack);
    // The stroke must include the cell it ends in, so that pixel is set explicitly. The corner at
    // (9, 5) needs no such step, being the start of the second line.
    line.SetPixel(9, 1, kBlack);
    PixelSet expected;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (line.GetPixel(x, y) == kBlack) expected.insert({x, y});
    EXPECT_EQ(LayerPixels(kBlack), expected);
    for (const auto& [x, y] : expected) {
        EXPECT_EQ(Icon(x, y), kBlack);
        EXPECT_EQ(editor.picEdit.GetPixel(x * 10 + 5, y * 10 + 5), kBlack);
    }
    // The release must not add to what the moves already painted.
    Release(9, 1);
    EXPECT_EQ(LayerPixels(kBlack), expected);
}

// During the stroke the pen writes straight to the icon, even for an invisible layer. The release
// composes the icon from the visible layers again, so the pixel vanishes there but stays on layer
// 1.
TEST_F(Freehand, HiddenLayerShowsOnTheIconOnlyWhileTheButtonIsHeld) {
    Use(kToolPen, 10);
    editor.layerVisibility[1] = LayerVisibility::Invisible;
    editor.mLayer = 1;
    Press(4, 4);
    EXPECT_EQ(Icon(4, 4), kBlack);
    Release(4, 4);
    EXPECT_EQ(Icon(4, 4), kTransparent);
    EXPECT_EQ(Layer(4, 4), kBlack);
}

TEST_F(Freehand, PickedTransparentColourErasesUpperLayers) {
    const Colour green = Rgb(0, 200, 0);
    const Colour red = Rgb(220, 0, 0);
    editor.picLyr[0].FillBox(0, 0, 31, 31, green);
    editor.picLyr[1].SetPixel(6, 6, red);
    RefreshIcon(editor);
    editor.mLayer = 1;

    Use(kToolPicker, 10);
    Drag({{6, 6}});  // the composed icon, not the current layer
    EXPECT_EQ(editor.mColor[1], red);
    EXPECT_EQ(editor.picClr[1], red);  // swatch, read-outs and both bars follow
    // The read-out is hexadecimal with red first: 220 is DC.
    EXPECT_EQ(editor.txtClr[3], "DC0000");
    EXPECT_EQ(editor.picClrSel[1].GetPixel(0, 0), kBlack);
    EXPECT_EQ(editor.picClrSel[2].GetPixel(0, 0), red);
    // Layer 1 is already empty at (0, 0), so clearing layer 0 there leaves the icon transparent
    // and gives the right button that "colour" to pick.
    editor.picLyr[0].SetPixel(0, 0, kTransparent);
    RefreshIcon(editor);
    Drag({{0, 0}}, 2);
    EXPECT_EQ(editor.mColor[2], kTransparent);

    Use(kToolPen, 10);
    Drag({{6, 6}}, 2);
    // Painting with transparent removes the red pixel from layer 1, which lets the green of layer
    // 0 show on the icon.
    EXPECT_EQ(Layer(6, 6), kTransparent);
    EXPECT_EQ(Icon(6, 6), green);
}

TEST_F(Freehand, PickerMoveOutsideThePictureKeepsTheColour) {
    Use(kToolPicker, 10);
    editor.picLyr[0].SetPixel(1, 1, kWhite);
    RefreshIcon(editor);
    Press(1, 1);
    // At zoom 10 the picture is 320 canvas pixels wide, so x = 400 lies outside. The white picked
    // by the press must remain; the left colour was black before it.
    CanvasMouseMove(editor, 1, 0, 400, 5);
    EXPECT_EQ(editor.mColor[1], kWhite);
}

TEST_F(Freehand, FillUsesTheReleasePointAndTheLayersOwnPixels) {
    Use(kToolFill, 10);
    // The box separates (0, 0) from (5, 5), so the result tells whether the fill began at the
    // press or at the release.
    editor.picLyr[0].DrawBox(2, 2, 8, 8, kWhite);
    RefreshIcon(editor);
    Press(0, 0);
    Move(5, 5);
    Release(5, 5);
    EXPECT_EQ(Layer(5, 5), kBlack);
    EXPECT_EQ(Layer(0, 0), kTransparent);
    EXPECT_EQ(Icon(5, 5), kBlack);

    editor.mLayer = 1;  // transparent where clicked: the whole layer fills
    Drag({{5, 5}}, 2);
    EXPECT_EQ(LayerPixels(kWhite).size(), 32u * 32u);
    EXPECT_EQ(Layer(2, 2, 0), kWhite);
}

// One drag with the pixels it must paint black and those it must leave transparent. The name
// becomes part of the test name, so it has to be unique and free of spaces.
struct LineCase {
    const char* name;
    ToolType tool;
    std::pair<int, int> from, to;
    std::vector<std::pair<int, int>> on, off;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineTools : public DrawingTest, public ::testing::WithParamInterface<LineCase> {};

// The direction is measured between the cell corners described at the cases. From (2, 8) to (5, 5)
// that is 4 cells across and 2 up, so shallow, with the copy below; from (5, 5) to (2, 8) it is 2
// across and 4 down, so steep, with the copy to the right.
TEST_P(LineTools, ExtraCopiesFollowTheShallowOrSteepRule) {
    const LineCase& c = GetParam();
    Use(c.tool, 20);
    Drag({c.from, c.to});
    for (auto [x, y] : c.on) EXPECT_EQ(Layer(x, y), kBlack) << x << "," << y;
    for (auto [x, y] : c.off) EXPECT_EQ(Layer(x, y), kTransparent) << x << "," << y;
    EXPECT_EQ(Icon(c.to.first, c.to.second), kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineTools,
    ::testing::Values(
        LineCase{
            "PlainLineIncludesItsEnd", kToolLine, {2, 2}, {10, 4}, {{2, 2}, {10, 4}}, {{10, 5}}},
        LineCase{"ThickShallowCopyBelow",
                 kToolThickLine,
                 {2, 2},
                 {10, 4},
                 {{2, 3}, {10, 5}},
                 {{2, 1}, {11, 4}}},
        LineCase{"ThickSteepCopyRight",
                 kToolThickLine,
                 {2, 2},
                 {4, 10},
                 {{3, 2}, {5, 10}},
                 {{1, 2}, {4, 11}}},
        LineCase{"ThickerSteepBothSides",
                 kToolThickerLine,
                 {2, 2},
                 {4, 10},
                 {{1, 2}, {3, 2}, {3, 10}, {5, 10}},
                 {{4, 11}}},
        // Corners are the start cell's top-left and the end cell's bottom-right, so a 45 degree
        // line going right and up counts as shallow and one going left and down as steep.
        LineCase{"RightUpDiagonalIsShallow", kToolThickLine, {2, 8}, {5, 5}, {{5, 6}}, {{6, 5}}},
        LineCase{"LeftDownDiagonalIsSteep", kToolThickLine, {5, 5}, {2, 8}, {{3, 8}}, {{2, 9}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A single cell measures 1 by 1, and the tie goes to steep: the extra copies stand left and right,
// not above and below.
TEST_F(Freehand, ThickerLineInOneCellCountsAsSteep) {
    Use(kToolThickerLine, 20);
    Drag({{5, 5}});
    EXPECT_EQ(LayerPixels(kBlack), (PixelSet{{4, 5}, {5, 5}, {6, 5}}));
}

TEST_F(Freehand, LineReleasedWithoutAMoveDrawsThePressedPixel) {
    Use(kToolLine, 10);
    // This line leaves an end point behind. The next one goes to the empty layer 1, where a reused
    // (20, 20) would show up as extra pixels.
    Drag({{1, 1}, {20, 20}});
    editor.mLayer = 1;
    Press(7, 3);
    Release(7, 3);
    EXPECT_EQ(LayerPixels(kBlack), (PixelSet{{7, 3}}));
}

TEST_F(Freehand, ReleaseAfterTheDragEndedDrawsNoStrayLine) {
    Use(kToolLine, 10);
    Press(3, 3, 1);
    Press(6, 6, 2);  // the right press takes the drag over
    // With two buttons held the move does not extend the line, so the release at (8, 6) still
    // draws only the pressed pixel. The later left release finds no drag to finish.
    Move(8, 6, 1 | 2);
    Release(8, 6, 2);
    Release(8, 6, 1);
    EXPECT_EQ(LayerPixels(kBlack), PixelSet{});
    EXPECT_EQ(LayerPixels(kWhite), (PixelSet{{6, 6}}));
}

}  // namespace
}  // namespace pictavo
