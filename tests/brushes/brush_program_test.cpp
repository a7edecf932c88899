#include <gtest/gtest.h>

#include "brushes/brush_program.h"
#include "tools/drawing_fixture.h"
#include "tools/tool_set.h"

namespace pictavo {
namespace {

// Brushes drawn through the real canvas handlers at 2000 %, on the started 32 x 32 document.
class BrushProgram : public DrawingTest {
protected:
    void Brush(int type, const char* program) {
        Use(kToolCustomBrush);
        editor.mBrushType = type;
        editor.mBrushData = QString::fromUtf8(program);
    }
    void Pen(const char* program) { Brush(kBrushPen, program); }
    void Box(const char* program) { Brush(kBrushBox, program); }
    PixelSet Outline(int x1, int y1, int x2, int y2) const {
        PixelSet out;
        for (int x = x1; x <= x2; ++x) out.insert({{x, y1}, {x, y2}});
        for (int y = y1; y <= y2; ++y) out.insert({{x1, y}, {x2, y}});
        return out;
    }
};

TEST_F(BrushProgram, PenDotPaintsUnderEachMoveInTheButtonsColourLeavingGaps) {
    Pen("draw\r\ndot x2,y2\r\n");
    Press(2, 2, 2);
    EXPECT_EQ(Icon(2, 2), kWhite);  // shown at once on the icon and the canvas
    EXPECT_EQ(editor.picEdit.GetPixel(2 * 20 + 10, 2 * 20 + 10), kWhite);
    Move(3, 2, 2);
    Move(6, 2, 2);
    Release(6, 2, 2);
    EXPECT_EQ(LayerPixels(kWhite), (PixelSet{{2, 2}, {3, 2}, {6, 2}}));
    EXPECT_TRUE(editor.CurrentIcon().mModified);
}

TEST_F(BrushProgram, PenLineFromThePressPointLeavesAFan) {
    Pen("line x1,y1,x2,y2");
    Drag({{2, 2}, {5, 2}, {5, 5}});
    EXPECT_EQ(LayerPixels(kBlack),
              (PixelSet{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {3, 3}, {4, 4}, {5, 5}}));
}

TEST_F(BrushProgram, BoxRunsOnlyAtTheReleaseWithABandWhileDragging) {
    Box("box\r\nbox x1,y1,x2,y2");
    Press(2, 3);
    Move(10, 7);
    EXPECT_TRUE(editor.mDragged);
    EXPECT_TRUE(LayerPixels(kBlack).empty());
    // The band's right edge, inverted over the canvas.
    EXPECT_NE(editor.picEdit.GetPixel(10 * 20 + 19, 5 * 20 + 5), kTransparent);
    Release(10, 7);
    EXPECT_EQ(LayerPixels(kBlack), Outline(2, 3, 10, 7));
}

TEST_F(BrushProgram, FilledBoxInItsOwnColourWhateverTheButton) {
    Box("filledbox x1,y1,x2,y2,rgb(255|0|0)");
    Drag({{10, 7}, {2, 3}}, 2);
    EXPECT_EQ(LayerPixels(Rgb(255, 0, 0)).size(), 9u * 5u);
    EXPECT_EQ(Layer(2, 3), Rgb(255, 0, 0));
    EXPECT_EQ(Layer(10, 7), Rgb(255, 0, 0));
}

TEST_F(BrushProgram, ClickWithoutMoveRunsABoxWithTheEndOnTheStart) {
    Box("dot x2,y2\r\ndot x1+w+1,y1+h");
    Press(4, 6);
    Release(4, 6);
    EXPECT_EQ(LayerPixels(kBlack), (PixelSet{{4, 6}, {5, 6}}));
}

// Centre and radius are rounded once each, halves to even; the circle then fills the square of
// side 2r + 1 around the centre, whatever fractions they had.
TEST_F(BrushProgram, CircleWithHalvesIsAsWideAsItIsTall) {
    const std::pair<const char*, QRect> cases[] = {{"circle 7,6,2.5", {5, 4, 5, 5}},
                                                   {"circle 7.5,5.5,1.5", {6, 4, 5, 5}},
                                                   {"circle 6.5,6,3.5", {2, 2, 9, 9}}};
    for (const auto& [program, square] : cases) {
        editor.picLyr[0].FillBox(0, 0, 31, 31, kTransparent);
        Box(program);
        Drag({{1, 1}, {2, 2}});
        QRect bounds;
        for (const auto& [x, y] : LayerPixels(kBlack)) bounds |= QRect(x, y, 1, 1);
        EXPECT_EQ(bounds, square) << program;
    }
}

TEST_F(BrushProgram, CircleOfRadiusFourAroundTheMiddleOfTheDrag) {
    Box("circle x1+w/2,y1+h/2,w/2");
    Drag({{2, 2}, {10, 10}});
    Surface expected(32, 32, kTransparent);
    expected.DrawEllipse(6, 6, 4, kBlack);
    PixelSet want;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (expected.GetPixel(x, y) == kBlack) want.insert({x, y});
    EXPECT_EQ(LayerPixels(kBlack), want);
    EXPECT_TRUE(want.count({2, 6}) && want.count({10, 6}) && want.count({6, 2}));
    EXPECT_FALSE(want.count({6, 6}));  // an outline: the surfaces' fill style is transparent
}

// With w = -2, "x1+w", "x1-w" and "x1*w" all give x1 - 2: only the last of two operator
// characters counts.
TEST_F(BrushProgram, NegativeWidthMeetsTheOperatorRule) {
    Box("dot x1+w,0\r\ndot x1-w,1\r\ndot x1*w,2\r\ndot x2,3");
    Drag({{10, 5}, {8, 5}});
    EXPECT_EQ(LayerPixels(kBlack), (PixelSet{{8, 0}, {8, 1}, {8, 2}, {8, 3}}));
}

TEST_F(BrushProgram, WhichLinesAreCommands) {
    // The longest line a program may hold is 1024 characters.
    const std::string longest = "dot 4,4" + std::string(1017, ' ');
    const std::string tooLong = "dot 6,6" + std::string(1018, ' ');
    struct Case {
        const char* program;
        PixelSet drawn;
    } const cases[] = {
        {"LINE 0,0,2,2", {{0, 0}, {1, 1}, {2, 2}}},
        {"Dot 1,1", {{1, 1}}},
        {"line X1,0,5,5", {}},          // upper-case variables stay words
        {" dot 1,1", {}},               // an empty command word
        {"dot\t1,1", {}},               // a tab is no blank
        {"draw\r\ndot 3,0", {{3, 0}}},  // the kind line holds no blank
        {"dots 1,1\r\nfill 1,1", {}},
        {"dot 3,4\r\ndot 1/0,1\r\ndot 2,2", {{3, 4}, {2, 2}}},  // a failure stops only its line
        {"dot ,", {{0, 0}}},                                    // missing coordinates are 0
        {"dot 5,5, ", {{5, 5}}},  // one blank is an expression: 0, black
        {longest.c_str(), {{4, 4}}},
        {tooLong.c_str(), {}},
    };
    for (const Case& c : cases) {
        editor.picLyr[0].FillBox(0, 0, 31, 31, kTransparent);
        Box(c.program);
        editor.mColor[2] = Rgb(0, 0, 200);
        Drag({{8, 8}, {9, 9}}, 2);
        const PixelSet all = [&] {
            PixelSet out;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (Layer(x, y) != kTransparent) out.insert({x, y});
            return out;
        }();
        EXPECT_EQ(all, c.drawn) << c.program;
        // An empty colour is the button's; one blank is black.
        for (const auto& [x, y] : c.drawn)
            EXPECT_EQ(Layer(x, y), QByteArray(c.program).endsWith(", ") ? kBlack : Rgb(0, 0, 200))
                << c.program;
    }
}

TEST_F(BrushProgram, ColoursAreRoundedAndHeldInsideTheColourRange) {
    Box("dot 0,0,-5\r\ndot 1,0,99999999\r\ndot 2,0,2.5\r\ndot 3,0,3.5");
    Drag({{5, 5}, {6, 6}});
    EXPECT_EQ(Layer(0, 0), kBlack);
    EXPECT_EQ(Layer(1, 0), kWhite);
    EXPECT_EQ(Layer(2, 0), Colour(2));
    EXPECT_EQ(Layer(3, 0), Colour(4));
}

// A fractional coordinate becomes the nearest pixel, halves to even, as every fraction on a
// surface does.
TEST_F(BrushProgram, FractionalCoordinatesRoundHalvesToEven) {
    Box("dot 2.5,3.5\r\ndot 0.5,9.4999\r\ndot x1+w/2,y1+h/2");
    Drag({{10, 10}, {15, 13}});  // the middle is (12.5, 11.5)
    EXPECT_EQ(LayerPixels(kBlack), (PixelSet{{2, 4}, {0, 9}, {12, 12}}));
}

TEST_F(BrushProgram, HugeOrNegativeCoordinatesDrawExactlyWhatFallsOnThePicture) {
    Box("line -100000,5,100000,5\r\n"
        "line 0,1,100000000,1\r\n"
        "line -1e30,-1e30,1e30,1e30\r\n"
        "box -3,-3,100000,40\r\n"
        "dot 1e30,0\r\n"
        "dot 0,-16777217\r\n"
        "filledbox -20000000,9,3,1e38\r\n"
        "circle 4294967296,16,4294967296\r\n"  // its leftmost points: column 0
        "circle 0,0,-1000\r\n"
        "dot 1e39,2");  // beyond single precision: no value
    Drag({{1, 1}, {2, 2}});
    PixelSet want;
    for (int x = 0; x < 32; ++x) want.insert({{x, 5}, {x, 1}, {x, x}, {0, x}});
    for (int y = 9; y < 32; ++y)
        for (int x = 0; x <= 3; ++x) want.insert({x, y});
    EXPECT_EQ(LayerPixels(kBlack), want);
}

TEST_F(BrushProgram, OtherBrushTypesRunNothing) {
    Brush(-1, "dot x2,y2");
    Drag({{1, 1}, {2, 2}});
    Brush(0, "dot x2,y2");
    Drag({{1, 1}, {2, 2}});
    EXPECT_TRUE(LayerPixels(kBlack).empty());
}

TEST_F(BrushProgram, PenOnAHiddenLayerShowsUntilTheRelease) {
    editor.mLayer = 2;
    editor.layerVisibility[2] = LayerVisibility::Invisible;
    Pen("dot x2,y2");
    Press(3, 3);
    EXPECT_EQ(Icon(3, 3), kBlack);
    Release(3, 3);
    EXPECT_EQ(Layer(3, 3), kBlack);
    EXPECT_EQ(Icon(3, 3), kTransparent);
}

}  // namespace
}  // namespace pictavo
