/*
 * Checks the colour picker's drawn cells and the colours read back from them, then the palettes
 * taken from pictures and from icon data, and the form that shows a palette. A picker is filled
 * with colours, drawn by ShowColors and then asked through Pick, which answers from the drawn
 * pixels and not from the list. The tests therefore depend on that order, and a list changed
 * without drawing does not change what is picked.
 */
#include <gtest/gtest.h>

#include "colour/color_picker.h"
#include "colour/palette.h"

using namespace pictavo;

namespace {
constexpr Colour kLightGrey = 0x00E0E0E0;

// cp as the colour bar holds it: 225x33, light grey, two rows of 14 cells.
ColorPicker ColourBarPicker() {
    // Cells repeat every 16 pixels and share their borders, so 14 columns and 2 rows need 14 * 16
    // + 1 = 225 by 2 * 16 + 1 = 33 pixels.
    ColorPicker cp(225, 33, kLightGrey);
    FillDefaultPalette(cp);
    return cp;
}
}  // namespace

TEST(ColorPicker, DefaultPaletteFillsTwoRowsOfFourteenInOrder) {
    const ColorPicker cp = ColourBarPicker();
    ASSERT_EQ(cp.ColorCount(), 28);
    for (int k = 0; k < 28; ++k) {
        // The + 8 aims at the middle of a cell: colour 15 is column 1, row 1, so the point is (24,
        // 24).
        const auto picked = cp.Pick(1, 16 * (k % 14) + 8, 16 * (k / 14) + 8);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->colour, DefaultPalette()[k]) << k;
    }
    // Red is the low byte, so this is red 1, green 128, blue 128.
    EXPECT_EQ(DefaultPalette()[5], 0x00808001u);
    EXPECT_EQ(DefaultPalette()[27], Rgb(255, 128, 64));
}

TEST(ColorPicker, CellsHaveASunkenBorderSharedWithTheNextCell) {
    ColorPicker cp(64, 40, kLightGrey);
    cp.AddColor(Rgb(255, 0, 0));
    cp.AddColor(Rgb(0, 0, 255));
    cp.ShowColors();
    const Surface& s = cp.surface;
    // Each entry is x, y and the colour expected there. From the outside in, a cell's top and left
    // edges are black then grey, its right and bottom edges white then 192 grey.
    const std::vector<std::tuple<int, int, Colour>> expected = {
        {0, 0, kBlack},
        {5, 0, kBlack},
        {0, 9, kBlack},
        {5, 1, kGrey},
        {1, 7, kGrey},
        {4, 4, Rgb(255, 0, 0)},
        {15, 7, Rgb(192, 192, 192)},
        {7, 15, Rgb(192, 192, 192)},
        {7, 16, kWhite},
        {16, 0, kBlack},  // the second cell's left edge covers the first one's right edge
        {32, 5, kWhite},
        {32, 16, kWhite},
        {33, 5, kLightGrey},
        {20, 20, kLightGrey}};
    for (const auto& [x, y, c] : expected) EXPECT_EQ(s.GetPixel(x, y), c) << x << "," << y;
}

TEST(ColorPicker, PickReadsFourPixelsInsideTheCellUnderThePointer) {
    const ColorPicker cp = ColourBarPicker();
    // The pointer on the second cell's black border still picks the cell's grey.
    EXPECT_EQ(cp.surface.GetPixel(16, 16), kBlack);
    // The pointer at (16, 16) is in column 1, row 1, so the pixel read is (20, 20) and the colour
    // 14 + 1 = 15.
    EXPECT_EQ(cp.Pick(2, 16, 16)->colour, DefaultPalette()[15]);
    EXPECT_EQ(cp.Pick(2, 16, 16)->button, 2);
    // (31, 31) is the last point of the same cell. Counting four pixels from the pointer instead
    // of the cell's corner would land in the next one.
    EXPECT_EQ(cp.Pick(1, 31, 31)->colour, DefaultPalette()[15]);
    // Only the left and right buttons act; outside the control the colour is -1.
    EXPECT_FALSE(cp.Pick(4, 8, 8));
    // 3 is left and right held together, which counts as neither.
    EXPECT_FALSE(cp.Pick(3, 8, 8));
    // A point outside still returns a pick, with colour -1, while a wrong button returns none. At
    // 225 by 33, x = 225 and y = 33 are the first points outside.
    EXPECT_EQ(cp.Pick(1, -1, 8)->colour, -1);
    EXPECT_EQ(cp.Pick(1, 8, 33)->colour, -1);
    EXPECT_EQ(cp.Pick(1, 225, 8)->colour, -1);
}

TEST(ColorPicker, EmptyPartOfTheLastRowPicksTheBackground) {
    ColorPicker cp(225, 33, kLightGrey);
    for (Colour c : {kBlack, kWhite, kGrey}) cp.AddColor(c);
    cp.ShowColors();
    // (100, 20) is column 6, row 1, but three colours fill just columns 0 to 2 of row 0.
    EXPECT_EQ(cp.Pick(1, 100, 20)->colour, kLightGrey);
    EXPECT_EQ(cp.Pick(1, 40, 5)->colour, kGrey);
}

TEST(ColorPicker, ShowColorsWithAnEmptyListDrawsNothingAndClearsNothing) {
    ColorPicker cp(225, 33, kLightGrey);
    cp.ShowColors();
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 225; ++x) ASSERT_EQ(cp.surface.GetPixel(x, y), kLightGrey);
    FillDefaultPalette(cp);
    cp.ClearColors();
    cp.ShowColors();
    EXPECT_EQ(cp.ColorCount(), 0);
    // x = 216 lies in column 13, whose old colour is still found although the list is empty.
    EXPECT_EQ(cp.Pick(1, 8 + 16 * 14 - 16, 8)->colour, DefaultPalette()[13]);
}

TEST(Palette, CollectedColoursStartWithBlackAndSkipTransparentAndRepeats) {
    Surface icon(4, 2, kTransparent);
    icon.SetPixel(2, 0, kWhite);
    icon.SetPixel(1, 1, Rgb(1, 2, 3));
    icon.SetPixel(3, 0, kWhite);
    icon.SetPixel(0, 1, kBlack);
    // Rows are scanned from the top: white in row 0 comes before the colour at (1, 1), which a
    // scan by columns would meet first.
    EXPECT_EQ(CollectColours(icon), (std::vector<Colour>{kBlack, kWhite, Rgb(1, 2, 3)}));
    EXPECT_EQ(CollectColours(Surface(16, 16, kTransparent)), std::vector<Colour>{kBlack});
}

TEST(Palette, CollectionStopsAtEntry256WhichIsBlack) {
    Surface icon(48, 48, kTransparent);
    for (int i = 0; i < 300; ++i) icon.SetPixel(i % 48, i / 48, Rgb(i % 256, i / 256 + 1, 9));
    const std::vector<Colour> colours = CollectColours(icon);
    // Entry 0 is the leading black, so the colour of pixel i lands at i + 1. Entry 255 holds pixel
    // 254's, and the colours from pixel 255 on are left out.
    ASSERT_EQ(colours.size(), 257u);
    EXPECT_EQ(colours[1], Rgb(0, 1, 9));
    EXPECT_EQ(colours[255], Rgb(254, 1, 9));
    EXPECT_EQ(colours[256], kBlack);
}

TEST(Palette, ImagePaletteFollowsTheBitCount) {
    // Builds a 40-byte bitmap header with the bit count at offset 14, then entries of four bytes
    // in the order blue, green, red, unused. Entry 200 thus reads as Rgb(3, 2, 200).
    const auto image = [](int bitCount, int entries) {
        QByteArray data(40, '\0');
        data[14] = char(bitCount);
        for (int i = 0; i < entries; ++i)
            data.append(char(i)).append(char(2)).append(char(3)).append('\0');
        return data;
    };
    const auto eight = ImagePalette(image(8, 256));
    ASSERT_TRUE(eight);
    ASSERT_EQ(eight->size(), 256u);
    EXPECT_EQ((*eight)[200], Rgb(3, 2, 200));
    EXPECT_EQ(ImagePalette(image(4, 16))->size(), 16u);
    // Empty and absent differ: 32 and 1 bits give a palette without entries, 24 bits give no
    // palette.
    EXPECT_TRUE(ImagePalette(image(32, 0))->empty());
    EXPECT_TRUE(ImagePalette(image(1, 2))->empty());
    EXPECT_FALSE(ImagePalette(image(24, 0)));
    // A palette cut short by the end of the data shows the entries it holds.
    EXPECT_EQ(ImagePalette(image(8, 10))->size(), 10u);
    // Ten bytes end before the bit count at offset 14, and the result is an empty palette, not an
    // absent one.
    EXPECT_TRUE(ImagePalette(QByteArray(10, '\0'))->empty());
}

TEST(Palette, FormDrawsSixteenColoursARowAndPressPicksThePreview) {
    std::vector<Colour> colours;
    for (int i = 0; i < 256; ++i) colours.push_back(Rgb(i, 255 - i, 7));
    PaletteForm form(colours);
    for (int i : {0, 15, 16, 100, 255})
        EXPECT_EQ(form.picPal.GetPixel(16 * (i % 16) + 8, 16 * (i / 16) + 8), colours[i]) << i;
    EXPECT_EQ(form.picClr, kBlack);
    // (50, 82) is column 3, row 5, so the colour picked is number 83.
    form.Press(16 * 3 + 2, 16 * 5 + 2);
    EXPECT_EQ(form.picClr, colours[5 * 16 + 3]);

    PaletteForm empty({});
    EXPECT_EQ(empty.picPal.GetPixel(8, 8), kButtonFace);
}
