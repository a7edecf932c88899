/*
 * Checks flips, mirrors and rotations on two levels: on bare surfaces, pixel by pixel, and through
 * the editor's menu commands, where the layers, the strip picture, the zoomed canvas and the undo
 * history have to agree. The fixture fills a layer with colours computed from the coordinates, so
 * a result pixel tells which source pixel it came from. For a rotation the answer is queued in the
 * host first, then the command runs, and ExpectLayer compares the layer with a mapping from target
 * to source coordinates.
 */
#include <gtest/gtest.h>

#include <optional>

#include "document/history.h"
#include "document/icon_documents.h"
#include "imageops/flip_mirror.h"
#include "imageops/rotate.h"
#include "support/editor_fixture.h"
#include "tools/pointer_handlers.h"

using namespace pictavo;

namespace {
// A different opaque colour for every pixel, none of them the transparent colour.
Colour Marked(int x, int y) {
    // The colours stay distinct while both coordinates are below 32: 31 gives 249, but 32 would
    // give 257, which no longer fits a byte.
    return Rgb(x * 8 + 1, y * 8 + 1, 7);
}

void Mark(Surface& s) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, Marked(x, y));
}

class ImageOpsTest : public EditorTest {
protected:
    // A 16x16 document whose current layer has every pixel marked.
    void MarkedSixteen() {
        // The slot has to exist before its layer can be marked, and the refresh comes last so that
        // the strip picture is composed from the marked pixels.
        CreateIconSlot(editor, 16);
        Mark(editor.CurrentLayer());
        RefreshIcon(editor);
    }
    // The command asks for its angle while it runs, so the answer must be queued beforehand; an
    // empty optional plays the cancelled prompt. A failed ASSERT_TRUE leaves just this helper, and
    // the calling test goes on.
    void Rotate(const std::optional<QString>& answer) {
        host.inputs.push_back(answer);
        ASSERT_TRUE(editor.RunCommand(QStringLiteral("mnuImageRotate")));
    }
    // Expects the current layer to hold source pixel `from`(x, y) at every (x, y), or the
    // transparent colour where `from` gives nothing.
    template <typename F>
    void ExpectLayer(F from) {
        const Surface& layer = editor.CurrentLayer();
        for (int y = 0; y < layer.Height(); ++y)
            for (int x = 0; x < layer.Width(); ++x) {
                const std::optional<QPoint> s = from(x, y);
                // A source position outside 0 to 15 counts as nothing too, so a mapping may run
                // off the picture. The fixed 16 ties this helper to documents made by
                // MarkedSixteen.
                const int64_t want = s && s->x() >= 0 && s->y() >= 0 && s->x() < 16 && s->y() < 16
                                         ? int64_t(Marked(s->x(), s->y()))
                                         : int64_t(kTransparent);
                // Stops at the first wrong pixel; a wrong turn would otherwise report up to 256 of
                // them.
                ASSERT_EQ(layer.GetPixel(x, y), want) << "at " << x << "," << y;
            }
    }
};
}  // namespace

TEST(FlipMirror, ReverseRowsOrColumnsExactlyAndTwiceRestores) {
    // Unequal sides expose a mix-up of width and height, and odd ones have a middle row and column
    // that must stay in place.
    Surface s(5, 3);
    Mark(s);
    Surface flipped = s;
    IconFlip(flipped);
    Surface mirrored = s;
    IconMirror(mirrored);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(flipped.GetPixel(x, y), Marked(x, 2 - y));
            EXPECT_EQ(mirrored.GetPixel(x, y), Marked(4 - x, y));
        }
    // The second call works on the already reversed surfaces, so row y goes to 2 - y and back to
    // y.
    IconFlip(flipped);
    IconMirror(mirrored);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(flipped.GetPixel(x, y), Marked(x, y));
            EXPECT_EQ(mirrored.GetPixel(x, y), Marked(x, y));
        }
}

TEST_F(ImageOpsTest, FlipMirrorsEveryLayerSoTheFlipStaysThroughTheNextStroke) {
    struct Case {
        const char* command;
        // Horizontally 15 - 1 = 14 and the row stays 2; vertically 15 - 2 = 13 and the column
        // stays 1.
        int mirroredX;  // where the pixel at (1, 2) lands
        int mirroredY;
    } cases[] = {{"mnuImageFlipHo", 14, 2}, {"mnuImageFlipVert", 1, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CreateIconSlot(editor, 16);
        // Both layers are painted at the same spot, so the white of layer 3 covers the black of
        // layer 0 in the composed picture, and layer 0 has to be checked by itself.
        editor.picLyr[0].SetPixel(1, 2, kBlack);
        editor.picLyr[3].SetPixel(1, 2, kWhite);
        editor.mLayer = 3;
        RefreshIcon(editor);
        ASSERT_TRUE(editor.RunCommand(c.command));
        // A reference, so the checks after the stroke read the recomposed picture and not a copy
        // from before it.
        const Surface& strip = editor.CurrentIcon().picIcon;
        EXPECT_EQ(strip.GetPixel(c.mirroredX, c.mirroredY), kWhite);
        EXPECT_EQ(strip.GetPixel(1, 2), kTransparent);
        EXPECT_EQ(strip.GetPicture().Pixel(c.mirroredX, c.mirroredY), kWhite);
        const int z = editor.mZoom;
        // Icon pixel x starts at x * z on the canvas, where the grid line lies; adding 2 reaches
        // the inside of the cell.
        EXPECT_EQ(editor.picEdit.GetPixel(c.mirroredX * z + 2, c.mirroredY * z + 2), kWhite);
        for (int l : {0, 3}) {
            EXPECT_EQ(editor.picLyr[l].GetPixel(1, 2), kTransparent) << l;
            EXPECT_EQ(editor.picLyr[l].GetPixel(c.mirroredX, c.mirroredY), l ? kWhite : kBlack);
        }
        EXPECT_TRUE(editor.CurrentIcon().IsModified());

        // The next stroke recomposes the layers, still flipped.
        CanvasMouseDown(editor, 1, 0, 10 * z, 10 * z);
        CanvasMouseUp(editor, 1, 0, 10 * z, 10 * z);
        EXPECT_EQ(strip.GetPixel(1, 2), kTransparent);
        EXPECT_EQ(strip.GetPixel(c.mirroredX, c.mirroredY), kWhite);
        // Canvas position 10 * z is icon pixel 10, and the dot there proves that the stroke was
        // drawn.
        EXPECT_EQ(strip.GetPixel(10, 10), kBlack);
    }
}

TEST_F(ImageOpsTest, RotateAnswersThatAreNoRotationChangeNothing) {
    MarkedSixteen();
    // Taken once before the loop, so each answer is compared with the untouched layer and not with
    // what the previous answer left.
    const uint64_t layerRevision = editor.CurrentLayer().Revision();
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(""), std::optional<QString>("abc"),
          std::optional<QString>("-5"), std::optional<QString>("361"),
          std::optional<QString>("360.6"), std::optional<QString>("99999"),
          std::optional<QString>("nan"), std::optional<QString>("1e300")}) {
        SCOPED_TRACE(answer.value_or("(cancel)").toStdString());
        Rotate(answer);
        EXPECT_EQ(editor.CurrentLayer().Revision(), layerRevision);
        EXPECT_FALSE(editor.CurrentIcon().history->canUndo());
        EXPECT_FALSE(editor.CurrentIcon().IsModified());
    }
    // back() on an empty container is undefined, hence the assertion before the prompt is read.
    ASSERT_FALSE(host.prompts.empty());
    EXPECT_EQ(host.prompts.back().kind, "input");
    EXPECT_EQ(host.prompts.back().text, "Enter degree, 0 - 360");
    EXPECT_EQ(host.prompts.back().title, "Rotate Image");
}

TEST(RotationDegrees, RoundsHalfToEvenBeforeTheRangeCheck) {
    // A tie goes to the even neighbour: 360.5 becomes 360 and is still in range, 0.5 becomes 0 and
    // 1.5 becomes 2. Since rounding comes first, -0.4 is accepted as 0.
    const std::pair<const char*, int> cases[] = {{"360.4", 360}, {"360.5", 360}, {"0.5", 0},
                                                 {"1.5", 2},     {" 90 ", 90},   {"-0.4", 0},
                                                 {"45", 45},     {"2.5e1", 25}};
    for (const auto& [answer, degrees] : cases)
        EXPECT_EQ(RotationDegrees(answer), degrees) << answer;
}

// Quarter turns move every pixel, clockwise on the screen, and lose none.
TEST_F(ImageOpsTest, QuarterTurnsPermuteThePixelsExactly) {
    struct Case {
        const char* answer;
        // For 90 degrees the target (0, 0) takes the source (0, 15): the bottom left pixel moves
        // to the top left, which is a clockwise turn.
        QPoint (*source)(int x, int y);  // the source pixel that lands at (x, y)
    } cases[] = {
        {"0", [](int x, int y) { return QPoint(x, y); }},
        {"90", [](int x, int y) { return QPoint(y, 15 - x); }},
        {"180", [](int x, int y) { return QPoint(15 - x, 15 - y); }},
        {"270", [](int x, int y) { return QPoint(15 - y, x); }},
        {"360.4", [](int x, int y) { return QPoint(x, y); }},
    };
    // Each round marks a new document, so the turns do not add up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        MarkedSixteen();
        Rotate(c.answer);
        ExpectLayer([&](int x, int y) { return std::optional<QPoint>(c.source(x, y)); });
        const QPoint corner = c.source(0, 0);
        EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(0, 0), Marked(corner.x(), corner.y()));
    }
}

// A corner lies about 10.6 pixels from the centre. Turned by 45 degrees it falls on an axis, past
// the 8 pixels the picture reaches there, so no source pixel exists for it.
TEST_F(ImageOpsTest, RotateByFortyFiveLeavesTheCornersTransparent) {
    MarkedSixteen();
    Rotate("45");
    const Surface& layer = editor.CurrentLayer();
    for (const auto& [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}})
        EXPECT_EQ(layer.GetPixel(x, y), kTransparent) << x << "," << y;
    EXPECT_EQ(layer.GetPixel(8, 8), Marked(8, 8));
}

TEST_F(ImageOpsTest, RotateMarksModifiedLetsEventsThroughAndUndoes) {
    MarkedSixteen();
    editor.mLayer = 0;
    // Reset after the document is set up, so that the count covers the rotation alone.
    host.processEventsCalls = 0;
    Rotate("45");
    EXPECT_TRUE(editor.CurrentIcon().IsModified());
    EXPECT_EQ(host.processEventsCalls, 9 * 9);  // one per sample of the 9 x 9 quarter square
    // A turn by 45 degrees loses the corner pixels, so turning back could not restore them; the
    // undo has to bring back stored pixels.
    Undo(editor);
    ExpectLayer([](int x, int y) { return std::optional<QPoint>(QPoint(x, y)); });
    EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(15, 15), Marked(15, 15));
}
