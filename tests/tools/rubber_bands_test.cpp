#include "tools/rubber_bands.h"
#include "tools/drawing_fixture.h"

namespace pictavo {
namespace {

class RubberBands : public DrawingTest {
protected:
    // Moves to icon pixel (px, py) and tells whether canvas pixel (x, y) is the inverse of the
    // committed canvas, which every band starts from.
    bool MoveInverts(int px, int py, int x, int y) {
        const Picture before = editor.picEdit.GetPicture();
        Move(px, py);
        return editor.picEdit.GetPixel(x, y) == (~before.Pixel(x, y) & 0x00FFFFFF);
    }
};

TEST_F(RubberBands, EachBandReplacesThePreviousOneInInvertMode) {
    Use(kToolLine, 10);
    Press(1, 1);
    const Picture committed = editor.picEdit.Snapshot();
    EXPECT_TRUE(MoveInverts(1, 8, 15, 41));
    EXPECT_EQ(editor.mX2, 19);
    EXPECT_EQ(editor.mY2, 89);
    EXPECT_TRUE(MoveInverts(8, 1, 41, 15));
    EXPECT_EQ(editor.picEdit.GetPixel(15, 41), committed.Pixel(15, 41));
    EXPECT_EQ(editor.picEdit.DrawMode, PenMode::CopyPen);
    EXPECT_EQ(LayerPixels(kBlack), PixelSet{});  // bands never reach the layer
    Release(8, 1);
    EXPECT_EQ(LayerPixels(kBlack).size(), 8u);
}

TEST_F(RubberBands, BoxBandSquaresWithShiftAndShowsTheGradientAxis) {
    struct Case {
        ToolType tool;
        bool shift;
        std::pair<int, int> covered;  // a canvas pixel the band must invert
    };
    const Case cases[] = {
        {kToolBox, false, {55, 59}},  // bottom edge of a box from cell (1, 1) to cell (5, 5)
        {kToolBox, true, {59, 45}},   // squared although the pointer is in row 9
        {kToolGradientBoxEW, false, {33, 34}},    // EW: horizontal middle line
        {kToolGradientBoxNS, false, {34, 33}},    // NS: vertical middle line
        {kToolGradientBoxNESW, false, {33, 33}},  // NESW: top-left to bottom-right
        {kToolGradientBoxNWSE, false, {33, 36}},  // NWSE: top-right to bottom-left
    };
    for (const Case& c : cases) {
        Use(c.tool, 10);
        Press(1, 1);
        if (c.shift) CanvasKeyDown(editor, 16, 1);
        EXPECT_TRUE(MoveInverts(5, c.shift ? 9 : 5, c.covered.first, c.covered.second)) << c.tool;
        EXPECT_TRUE(editor.mDragged);
        EXPECT_EQ(editor.mY2, 59) << c.tool;
        CanvasKeyUp(editor, 16, 1);
        Release(5, 5);
    }
}

TEST_F(RubberBands, EllipseBandShowsItsRectangleOnlyWithoutShift) {
    Use(kToolCircle, 10);
    Press(0, 0);
    EXPECT_TRUE(MoveInverts(9, 3, 99, 39));
    CanvasKeyDown(editor, 16, 1);
    EXPECT_FALSE(MoveInverts(9, 3, 99, 39));
}

TEST_F(RubberBands, NoBandWhileNoDragIsOn) {
    Use(kToolCircle, 10);
    editor.mX1 = -1;
    const uint64_t revision = editor.picEdit.Revision();
    DrawEllipseBand(editor, 50, 50);
    DrawBoxBand(editor, 50, 50, kBandOutline, false);
    EXPECT_EQ(editor.picEdit.Revision(), revision);
}

}  // namespace
}  // namespace pictavo
