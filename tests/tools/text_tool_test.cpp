/*
 * Checks that text printed through SetFont or the text form lands on the exact pixels expected.
 * The expected pixels come from printing the same line on a separate surface, so the tests hold
 * whatever glyph shapes the installed font has. SetFont takes column, row, font, size and text; it
 * saves an undo copy of the layer, prints there and composes the icon. The form gathers the same
 * values, shows them in a preview and prints on Ok. The position, size and font lists offered to
 * the user are checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QFontDatabase>
#include <QSet>

#include "colour/colour_state.h"
#include "document/icon_documents.h"
#include "support/editor_fixture.h"
#include "tools/text_tool.h"

using namespace pictavo;

namespace {

const QString kFont = QStringLiteral("DejaVu Sans");
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr int kMargin = 40;

using PixelSet = std::set<std::pair<int, int>>;

// The pixels of one line printed by the surface itself with its top at row `top`, in icon
// coordinates: drawn on a large surface with room around it, then shifted back.
PixelSet LinePixels(const QString& text, int size, int left, int top) {
    // The margin of 40 keeps glyph parts that lie left of column 0 or above row 0, such as a line
    // whose top is at -3; they come back as negative coordinates, which Within can drop.
    Surface s(200, 200, kTransparent);
    s.Font.name = kFont;
    s.Font.size = size;
    s.ForeColor = kRed;
    s.CurrentX = left + kMargin;
    s.CurrentY = top + kMargin;
    s.PrintText(text);
    PixelSet out;
    // Only exact matches count, so a blended edge pixel would be missing from the set.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) == kRed) out.insert({x - kMargin, y - kMargin});
    return out;
}

// The height of one text line of the font, as the surface advances after printing.
int LineHeight(int size) {
    // A new surface prints from row 0, so CurrentY afterwards is the height itself. The surface
    // may be small because no pixel is read.
    Surface s(10, 10);
    s.Font.name = kFont;
    s.Font.size = size;
    s.PrintText(QStringLiteral("A"));
    return s.CurrentY;
}

// Cuts a set down to what an icon of this side can show, since LinePixels also returns pixels
// outside it.
PixelSet Within(const PixelSet& pixels, int side) {
    PixelSet out;
    for (const auto& [x, y] : pixels)
        if (x >= 0 && y >= 0 && x < side && y < side) out.insert({x, y});
    return out;
}

PixelSet PixelsOf(const Surface& s, Colour c) {
    PixelSet out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) == c) out.insert({x, y});
    return out;
}

class TextTool : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Red is neither the black nor the white used elsewhere, so a red pixel can only come from
        // printed text.
        TakePickedColour(editor, 1, kRed);
    }
    const Surface& Layer() const { return editor.picLyr[editor.mLayer]; }
    // Layers and their undo copies share one array; the copy of layer n is at n + kLayers.
    const Surface& UndoCopy() const { return editor.picLyr[editor.mLayer + Editor::kLayers]; }
};

TEST_F(TextTool, ListsSkipFifteenAndFontsAreSorted) {
    const QStringList positions = TextPositions();
    // 1 to 32 without 15 makes 31 entries, so index 13 holds 14 and index 14 already holds 16.
    // Sizes 8 to 24 lose 15 too: 17 - 1 = 16.
    ASSERT_EQ(positions.size(), 31);
    EXPECT_EQ(positions.first(), "1");
    EXPECT_EQ(positions[13], "14");
    EXPECT_EQ(positions[14], "16");
    EXPECT_EQ(positions.last(), "32");
    const QStringList sizes = TextSizes();
    ASSERT_EQ(sizes.size(), 16);
    EXPECT_EQ(sizes.first(), "8");
    EXPECT_FALSE(sizes.contains("15"));
    EXPECT_EQ(sizes.last(), "24");
    const QStringList fonts = InstalledFonts();
    // The other tests print with this font, so it has to be installed where they run.
    ASSERT_TRUE(fonts.contains(kFont));
    for (int i = 1; i < fonts.size(); ++i)
        EXPECT_LE(fonts[i - 1].compare(fonts[i], Qt::CaseInsensitive), 0);
}

// Families that several foundries supply ("Nimbus Sans [URW ]", "Nimbus Sans [UKWN]") are
// listed once by their plain name; the aliases "Monospace", "Sans Serif", "Serif" not at all.
TEST_F(TextTool, FontListNamesEachFamilyOnceWithoutFoundriesOrAliases) {
    const QStringList fonts = InstalledFonts();
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(QSet<QString>(fonts.begin(), fonts.end()).size(), fonts.size());
    for (const QString& font : fonts) {
        EXPECT_FALSE(font.endsWith(QLatin1Char(']'))) << font.toStdString();
        EXPECT_FALSE(font == "Monospace" || font == "Sans Serif" || font == "Serif")
            << font.toStdString();
    }
    // The reverse check: a list that simply left families out would pass the loop above. The
    // section call keeps what stands before " [", so "Nimbus Sans [URW ]" becomes "Nimbus Sans".
    for (QString family : QFontDatabase::families()) {
        family = family.section(QStringLiteral(" ["), 0, 0);
        if (family != "Monospace" && family != "Sans Serif" && family != "Serif") {
            EXPECT_TRUE(fonts.contains(family)) << family.toStdString();
        }
    }
}

TEST_F(TextTool, DefaultPlacementPutsTheLineTopThreeRowsAboveTheIcon) {
    SetFont(editor, 1, 1, kFont, 8, QStringLiteral("Hj"));
    // Column 1 is pixel 0, and row 1 puts the line top at 1 - 4 = -3, so the upper rows of the
    // line are cut off.
    const PixelSet expected = Within(LinePixels(QStringLiteral("Hj"), 8, 0, -3), 32);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(PixelsOf(Layer(), kRed), expected);
    // Printed into the layer, composed into the icon, and the document is modified.
    EXPECT_EQ(PixelsOf(editor.CurrentIcon().picIcon, kRed), expected);
    EXPECT_TRUE(editor.CurrentIcon().mModified);
}

TEST_F(TextTool, TwoLinesAreOneFontLinePlusSizeOverFiveMinusFiveApart) {
    SetFont(editor, 3, 5, kFont, 16, QStringLiteral("H\r\nH"));
    const int h = LineHeight(16);
    // Column 3 and row 5 give left 2 and top 1. With h = 19 the second top is 1 + 19 + 3.2 - 5 =
    // 18.2, rounded to 18, where a full line would give 20.
    const int second = int(std::nearbyint(1 + h + 16 / 5.0 - 5));
    PixelSet expected = LinePixels(QStringLiteral("H"), 16, 2, 1);
    const PixelSet lower = LinePixels(QStringLiteral("H"), 16, 2, second);
    expected.insert(lower.begin(), lower.end());
    EXPECT_EQ(PixelsOf(Layer(), kRed), Within(expected, 32));
    // Not one full line apart: the gap of -1.8 pixels moves the second line up.
    EXPECT_NE(second, 1 + h);
}

TEST_F(TextTool, EmptyTextStillTakesTheSnapshotAndEmptyFontDoesNothing) {
    editor.CurrentLayer().SetPixel(4, 4, kWhite);
    SetFont(editor, 1, 1, QString(), 8, QStringLiteral("H"));
    // An empty font returns before the snapshot, so the undo copy lacks the white pixel that the
    // layer already has.
    EXPECT_EQ(UndoCopy().GetPixel(4, 4), kTransparent);
    EXPECT_FALSE(editor.CurrentIcon().mModified);
    EXPECT_EQ(Layer().GetPixel(4, 4), kWhite);

    SetFont(editor, 1, 1, kFont, 8, QString());
    // With a font, empty text still runs the whole path: the layer is saved, nothing is printed,
    // and composing carries the white pixel into the icon.
    EXPECT_EQ(UndoCopy().GetPixel(4, 4), kWhite);
    EXPECT_TRUE(PixelsOf(Layer(), kRed).empty());
    EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(4, 4), kWhite);
}

TEST_F(TextTool, PrintsInTheLeftButtonColourAfterARightButtonChoice) {
    TakePickedColour(editor, 2, Rgb(0, 0, 255));
    SetFont(editor, 4, 8, kFont, 12, QStringLiteral("W"));
    EXPECT_FALSE(PixelsOf(Layer(), kRed).empty());
    EXPECT_TRUE(PixelsOf(Layer(), Rgb(0, 0, 255)).empty());
    // Only glyph pixels change.
    EXPECT_EQ(PixelsOf(Layer(), kRed).size() + PixelsOf(Layer(), kTransparent).size(), 32u * 32u);
}

TEST_F(TextTool, TextAtColumn32OfA16x16IconChangesNothingVisible) {
    CreateIconSlot(editor, 16);
    // Column 32 starts at pixel 31, past the last column, 15, so the whole text is clipped.
    SetFont(editor, 32, 1, kFont, 8, QStringLiteral("WWW"));
    EXPECT_EQ(PixelsOf(Layer(), kTransparent).size(), 16u * 16u);
    EXPECT_EQ(PixelsOf(editor.CurrentIcon().picIcon, kTransparent).size(), 16u * 16u);
}

TEST_F(TextTool, FormStartsWithTheFirstEntriesAndThePlainIconCopy) {
    editor.CurrentIcon().picIcon.SetPixel(2, 2, kWhite);
    // Committed, the pixel belongs to the picture that the form copies, rather than being a
    // temporary drawing.
    editor.CurrentIcon().picIcon.Commit();
    TextForm form(editor);
    EXPECT_EQ(form.fontName, InstalledFonts().first());
    EXPECT_EQ(form.x, 1);
    EXPECT_EQ(form.y, 1);
    EXPECT_EQ(form.size, 8);
    EXPECT_TRUE(form.text.isEmpty());
    EXPECT_EQ(form.picTemp.GetPixel(2, 2), kWhite);
    EXPECT_TRUE(PixelsOf(form.picTemp, kRed).empty());
}

TEST_F(TextTool, PreviewMatchesWhatOkPrintsAndShowsTheTopLeftOfA48x48Icon) {
    CreateIconSlot(editor, 48);
    Surface& icon = editor.CurrentIcon().picIcon;
    icon.SetPixel(31, 31, kWhite);
    icon.SetPixel(40, 40, kWhite);
    icon.Commit();
    TextForm form(editor);
    EXPECT_EQ(form.picTemp.Width(), 32);
    // Pixel (31, 31) is the last one the preview can hold and (40, 40) lies outside. A scaled copy
    // would have moved the first one.
    EXPECT_EQ(PixelsOf(form.picTemp, kWhite), (PixelSet{{31, 31}}));

    ASSERT_TRUE(form.ChooseFont(kFont));
    form.ChooseSize("14");
    form.ChooseX("3");
    form.ChooseY("6");
    form.ChangeText(QStringLiteral("Ab\r\ncd"));
    // An empty choice is refused and must leave both the font and the preview as they were.
    EXPECT_FALSE(form.ChooseFont(QString()));
    EXPECT_EQ(form.fontName, kFont);
    const PixelSet preview = PixelsOf(form.picTemp, kRed);
    ASSERT_FALSE(preview.empty());
    form.Ok();
    // The layer is 48 wide and may hold text beyond the preview, so only its top left 32 by 32 is
    // compared.
    EXPECT_EQ(Within(PixelsOf(Layer(), kRed), 32), preview);
    EXPECT_EQ(editor.mToolType, kToolPen);
}

}  // namespace
