/*
 * Drives the editor's icon documents and the enlarged canvas: creating and switching documents,
 * compositing layers, zoom, grid and the names shown. The layers in picLyr belong to the current
 * document; RefreshIcon composes them into its picIcon and draws that, enlarged by mZoom, into
 * picEdit. Tests that paint a layer directly therefore call RefreshIcon before they look at either
 * picture. SelectIcon and CreateIconSlot change the current document and with it what picLyr
 * holds.
 */
#include <gtest/gtest.h>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
}  // namespace

using Documents = EditorTest;

TEST_F(Documents, StartsWithOneUntitled32x32DocumentAt1000Percent) {
    const Editor& e = editor;
    ASSERT_EQ(e.icons.size(), 1u);
    EXPECT_EQ(e.icons[0].picIcon.Tag, "untitled");
    EXPECT_EQ(e.icons[0].txtIcon, "无标题\r\n32x32");
    EXPECT_EQ(e.icons[0].iconPos, QPoint(12, 0));
    // The label starts 4 pixels below the 32-pixel picture.
    EXPECT_EQ(e.icons[0].labelPos, QPoint(6, 36));
    EXPECT_EQ(e.picEdit.Width(), 320);
    EXPECT_EQ(e.picLyr[4].Width(), 32);
    // The menu index is the zoom factor itself, so 10 stands for 1000 percent.
    EXPECT_TRUE(e.menus.IsChecked("mnuViewZoomSize(10)"));
    EXPECT_EQ(e.title, "无标题 - Pictavo");
    EXPECT_EQ(e.mColor[1], kBlack);
    EXPECT_EQ(e.mColor[2], kWhite);
    EXPECT_FALSE(e.icons[0].IsModified());
}

TEST_F(Documents, CompositingLetsTransparentPixelsOfUpperLayersThrough) {
    Editor& e = editor;
    e.picLyr[0].FillBox(0, 0, 31, 31, kRed);
    e.picLyr[0].SetPixel(5, 5, kTransparent);  // layer 0's own transparent pixel reaches the icon
    e.picLyr[1].SetPixel(1, 1, kBlue);
    e.picLyr[2].SetPixel(1, 1, kTransparent);  // does not cover layer 1
    RefreshIcon(e);
    // This refers to the document's own surface, so the checks after the second refresh see the
    // new picture without fetching it again.
    const Surface& icon = e.CurrentIcon().picIcon;
    EXPECT_EQ(icon.GetPixel(1, 1), kBlue);
    EXPECT_EQ(icon.GetPixel(2, 2), kRed);
    EXPECT_EQ(icon.GetPixel(5, 5), kTransparent);
    EXPECT_EQ(e.picEdit.GetPixel(15, 15), kBlue);  // cell (1, 1) inside its grid lines

    e.layerVisibility[0] = LayerVisibility::Invisible;
    RefreshIcon(e);
    EXPECT_EQ(icon.GetPixel(2, 2), kTransparent);
    EXPECT_EQ(icon.GetPixel(1, 1), kBlue);
}

TEST_F(Documents, ComposingUpToALayerLeavesTheOnesAboveOut) {
    Editor& e = editor;
    e.picLyr[0].SetPixel(0, 0, kRed);
    e.picLyr[3].SetPixel(0, 0, kBlue);
    // Layer 3's blue lies over the red at the same pixel, so it would win if the limit of 2 were
    // ignored.
    ComposeLayers(e, e.mCurrIcon, 2);
    EXPECT_EQ(e.CurrentIcon().picIcon.GetPixel(0, 0), kRed);
}

TEST_F(Documents, NewDocumentIsCurrentWithEveryWorkingLayerSizedAndEmpty) {
    Editor& e = editor;
    // A layer other than the first is chosen so that the check below can tell a kept choice from
    // one reset to 0.
    e.mLayer = 3;
    e.picLyr[0].SetPixel(0, 0, kRed);
    const int n = CreateIconSlot(e, 48);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(e.mCurrIcon, 1);
    EXPECT_EQ(e.mLayer, 3);
    for (const Surface& layer : e.picLyr) {
        EXPECT_EQ(layer.Width(), 48);
        EXPECT_EQ(layer.GetPixel(0, 0), kTransparent);
    }
    EXPECT_EQ(e.icons[1].picIcon.Tag, "无标题");
    EXPECT_EQ(e.icons[1].txtIcon, "无标题\r\n48x48");
    // Entry 0 takes 28 + 32 + 8 pixels; the 48-pixel picture is centred in its column.
    EXPECT_EQ(e.icons[1].iconPos, QPoint(6, 68));
    // The same 4-pixel gap as in the first entry: 68 + 48 + 4 = 120.
    EXPECT_EQ(e.icons[1].labelPos, QPoint(6, 120));
    // An entry takes 28 + 8 pixels besides its picture: 68 for the first and 84 for the second.
    // The strip keeps room for one more like the last, 236 in all.
    EXPECT_EQ(e.layout.picIconsMove.height(), 68 + 2 * (28 + 48 + 8));
    EXPECT_EQ(e.picEdit.Width(), 480);
}

TEST_F(Documents, SwitchingKeepsEachDocumentsLayers) {
    Editor& e = editor;
    e.picLyr[0].SetPixel(1, 1, kRed);
    CreateIconSlot(e, 16);
    e.picLyr[4].SetPixel(3, 3, kBlue);
    // The second round shows that layers restored once are stored and restored again unharmed.
    for (int round = 0; round < 2; ++round) {
        SelectIcon(e, 0);
        EXPECT_EQ(e.picLyr[0].Width(), 32);
        EXPECT_EQ(e.picLyr[0].GetPixel(1, 1), kRed);
        EXPECT_EQ(e.picLyr[4].GetPixel(3, 3), kTransparent);
        SelectIcon(e, 1);
        EXPECT_EQ(e.picLyr[0].Width(), 16);
        EXPECT_EQ(e.picLyr[4].GetPixel(3, 3), kBlue);
        EXPECT_EQ(e.picLyr[0].GetPixel(1, 1), kTransparent);
    }
    EXPECT_EQ(e.mLayer, 0);
}

// One switch between two documents. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores. shownZoom differs from zoom where the target is too large for
// the zoom chosen.
struct SwitchCase {
    const char* name;
    int target;  // the document clicked in the strip
    int other;   // the document current before the click
    int zoom;    // chosen while `other` is current
    int shownZoom;
};

// GoogleTest finds this through the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchingDocuments : public EditorTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchingDocuments, SizeTheCanvasToTheSelectedIcon) {
    const SwitchCase& c = GetParam();
    Editor& e = editor;
    const int target = CreateIconSlot(e, c.target);
    // The corner is painted and composed while the target is still current, because creating the
    // other document puts that one's layers in picLyr.
    e.picLyr[0].SetPixel(c.target - 1, c.target - 1, kRed);
    RefreshIcon(e);
    CreateIconSlot(e, c.other);
    // The zoom is set on the other document, so the switch itself has to fit it to the target: 20
    // is kept for 16 pixels but drops to 10 for 48.
    Zoom(e, c.zoom);
    SelectIcon(e, target);
    const int side = c.shownZoom * c.target;
    EXPECT_EQ(e.mZoom, c.shownZoom);
    EXPECT_EQ(e.picEdit.Width(), side);
    EXPECT_EQ(e.picEdit.Height(), side);
    EXPECT_TRUE(e.menus.IsChecked(IndexedName("mnuViewZoomSize", c.shownZoom)));
    EXPECT_EQ(e.layout.picEdit.size(), QSize(side, side));
    // The scroll bars reach the whole canvas when it is wider than the room beside the panels.
    const int room =
        e.layout.picBack.width() - MainLayout::kScrollBarSize - MainLayout::kPanelWidth;
    EXPECT_EQ(e.layout.hsEdit.maximum<0, side> room);
    // The middle of the bottom-right cell shows the icon's bottom-right pixel.
    const int middle = side - c.shownZoom / 2 - 1;
    // For a 32-pixel icon at zoom 10 the point is 320 - 5 - 1 = 314. It lies in the cell from 310
    // to 319, clear of the grid lines at its edges.
    EXPECT_EQ(e.picEdit.GetPixel(middle, middle), kRed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchingDocuments,
                         ::testing::Values(SwitchCase{"From16To32", 32, 16, 10, 10},
                                           SwitchCase{"From32To16", 16, 32, 10, 10},
                                           SwitchCase{"From16To48", 48, 16, 10, 10},
                                           SwitchCase{"From16At2000PercentTo48", 48, 16, 20, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Documents, LayerStoreGrowsPastThirtyTwoDocuments) {
    Editor& e = editor;
    for (int i = 0; i < 40; ++i) {
        CreateIconSlot(e, 16);
        e.picLyr[0].SetPixel(0, 0, Rgb(i, 1, 2));
    }
    SelectIcon(e, 33);
    // Document 0 existed before the loop, so pass i made document i + 1, and document 33 was
    // painted in pass 32.
    EXPECT_EQ(e.picLyr[0].GetPixel(0, 0), Rgb(32, 1, 2));
    EXPECT_EQ(e.icons.size(), 41u);
}

TEST(DisplayNames, FileTitleAndShortName) {
    struct Case {
        const char* in;
        const char* title;
    } cases[] = {
        {"C:\\icons\\smile.ico", "smile"},
        {"C:\\a.b\\c.d.ico", "c.d"},
        {"/home/u/smile.ico", "smile"},
        {"untitled", "untitled"},
        {"无标题", "无标题"},
        {"/home/u/README", "README"},
    };
    // Both kinds of slash end a folder, and only the last dot starts the extension: the dots in
    // "a.b" and after "c" are not taken for it.
    for (const Case& c : cases) EXPECT_EQ(FileTitle(c.in), QString(c.title)) << c.in;
    EXPECT_EQ(ShortName("abcdefgh"), "abcdefgh");
    EXPECT_EQ(ShortName("abcdefghi"), "abcdefg...");
    // Nine characters are one too many, so seven and three dots remain. The count is in
    // characters, not in UTF-8 bytes, of which each of these has three.
    EXPECT_EQ(ShortName("一二三四五六七八九"), "一二三四五六七...");
}

using CanvasView = EditorTest;

TEST_F(CanvasView, ZoomCases) {
    Editor& e = editor;
    Zoom(e, 20);
    EXPECT_EQ(e.picEdit.Width(), 640);
    EXPECT_EQ(e.picEdit.Height(), 640);
    CreateIconSlot(e, 48);
    Zoom(e, 20);
    // A 48-pixel icon is not shown at 20, where it would be 960 pixels wide, so the zoom falls
    // back to 10.
    EXPECT_EQ(e.mZoom, 10);
    EXPECT_TRUE(e.menus.IsChecked("mnuViewZoomSize(10)"));
    EXPECT_FALSE(e.menus.IsChecked("mnuViewZoomSize(20)"));
    EXPECT_EQ(e.picEdit.Width(), 480);
}

TEST_F(CanvasView, NoGridAt100Percent) {
    Editor& e = editor;
    Zoom(e, 1);
    // At zoom 1 a cell is a single pixel, and a grid line would hide the picture.
    for (int x = 0; x < 32; ++x) EXPECT_EQ(e.picEdit.GetPixel(x, 0), kTransparent);
}

TEST_F(CanvasView, GridOf16x16At500PercentHasLinesEveryFivePixelsAndAtTheEdge) {
    Editor& e = editor;
    CreateIconSlot(e, 16);
    Zoom(e, 5);
    std::vector<int> columns;
    // Row 2 lies between the horizontal lines at 0 and 5, so the grid pixels found in it belong to
    // vertical lines.
    for (int x = 0; x < e.picEdit.Width(); ++x)
        if (e.picEdit.GetPixel(x, 2) == kGridColour) columns.push_back(x);
    std::vector<int> expected;
    for (int x = 0; x <= 75; x += 5) expected.push_back(x);
    // The closing line would fall on 80, outside the 80-pixel canvas, and is drawn on its last
    // column instead.
    expected.push_back(79);
    EXPECT_EQ(columns, expected);
}

TEST_F(CanvasView, GridToggleRedrawsWithoutGrid) {
    Editor& e = editor;
    EXPECT_EQ(e.picEdit.GetPixel(10, 3), kGridColour);
    ToggleGrid(e);
    EXPECT_FALSE(e.menus.IsChecked("mnuViewGrid"));
    EXPECT_EQ(e.picEdit.GetPixel(10, 3), kTransparent);
    // The grid belongs to the canvas alone and never enters the icon's own pixels.
    EXPECT_EQ(e.CurrentIcon().picIcon.GetPixel(1, 0), kTransparent);
}

TEST_F(CanvasView, ZoomKeepsSelectionOnWholeCells) {
    Editor& e = editor;
    e.shpSel = QRect(20, 30, 50, 40);
    Zoom(e, 5);
    // The selection is in canvas pixels but keeps its cells: column 2, row 3, 5 wide and 4 high,
    // now with 5 pixels to a cell instead of 10.
    EXPECT_EQ(e.shpSel, QRect(10, 15, 25, 20));
    EXPECT_EQ(e.mSelRect, e.shpSel);
}
