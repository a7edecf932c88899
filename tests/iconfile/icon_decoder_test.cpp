// Decoding of BMP-style images that other tools rarely make: hand-made, byte by byte.

#include <gtest/gtest.h>

#include "icon_fixtures.h"
#include "iconfile/icon_decoder.h"

using namespace pictavo;
using namespace pictavo::test;

namespace {
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}
// A 4-byte mask row per image row, for images up to 32 pixels wide.
QByteArray MaskRows(const char* rowHex, int rows) {
    return Hex(rowHex).repeated(rows);
}
}  // namespace

// The header height counts the image and the mask together, so a height of 4 means two rows of
// picture. Rows are padded to four bytes and stored from the bottom, so the first row of bits is y
// = 1.
TEST(IconDecoder, OneBitRowsRunBottomUpWithMostSignificantBitFirst) {
    Dib d;
    d.width = 8;
    d.height = 4;
    d.bitCount = 1;
    // Palette entries are stored blue, green, red and a spare byte, so FF804000 reads as Rgb(0x40,
    // 0x80, 0xFF).
    d.palette =
        Hex("00000000"
            "FF804000");  // black, then red 0x40 green 0x80 blue 0xFF
    d.bits =
        Hex("80000000"
            "01000000");  // bottom row: first pixel; top row: last pixel
    d.mask =
        Hex("40000000"
            "00000000");  // bottom row: second pixel masked
    // A failed decode becomes an empty picture here, and the size checks then stop the test before
    // a pixel is read.
    const Picture p = DecodeIconImage(d.Bytes()).ValueOr({});
    ASSERT_EQ(p.Width(), 8);
    ASSERT_EQ(p.Height(), 2);
    EXPECT_EQ(p.Pixel(0, 1), Rgb(0x40, 0x80, 0xFF));
    EXPECT_EQ(p.Pixel(1, 1), kBlack);
    EXPECT_TRUE(p.Masked(1, 1));
    EXPECT_EQ(p.Pixel(7, 0), Rgb(0x40, 0x80, 0xFF));
    EXPECT_EQ(p.Pixel(6, 0), kBlack);
    EXPECT_FALSE(p.Masked(0, 0));
}

TEST(IconDecoder, IndicesPastAShortPaletteAreBlack) {
    Dib d;
    d.width = 2;
    d.height = 2;
    d.bitCount = 4;
    d.coloursUsed = 1;
    d.palette = Hex("0000FF00");  // red only
    // The high half of a byte is the left pixel: 0F gives index 0, then 15, and the palette has
    // one entry.
    d.bits = Hex("0F000000");     // index 0, then index 15
    d.mask = MaskRows("00000000", 1);
    const Picture p = DecodeIconImage(d.Bytes()).ValueOr({});
    ASSERT_FALSE(p.IsEmpty());
    EXPECT_EQ(p.Pixel(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(p.Pixel(1, 0), kBlack);
    EXPECT_FALSE(p.HasMask());
}

TEST(IconDecoder, SixteenBitPixelsAreFiveFiveFive) {
    Dib d;
    d.width = 2;
    d.height = 2;
    d.bitCount = 16;
    // Low byte first, 007C is 0x7C00: the top five colour bits are 31, which must widen to 255 and
    // not to 248.
    d.bits =
        Hex("007C"
            "FF7F");  // red 31; white
    d.mask = MaskRows("00000000", 1);
    const Picture p = DecodeIconImage(d.Bytes()).ValueOr({});
    ASSERT_FALSE(p.IsEmpty());
    EXPECT_EQ(p.Pixel(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(p.Pixel(1, 0), kWhite);
}

TEST(IconDecoder, TableAnnouncedAboveEightBitsIsSkipped) {
    Dib d;
    d.width = 1;
    d.height = 2;
    d.bitCount = 24;
    d.coloursUsed = 2;
    // Eight bytes that lie before the pixels. A decoder that didn't step over them would read 0x11
    // for every channel.
    d.palette = Hex("1111111122222222");
    d.bits = Hex("03020100");  // blue 3, green 2, red 1, padding
    d.mask = MaskRows("00000000", 1);
    EXPECT_EQ(DecodeIconImage(d.Bytes()).ValueOr({}).Pixel(0, 0), Rgb(1, 2, 3));
}

TEST(IconDecoder, ThirtyTwoBitAlphaBelow128IsMaskedAndOtherPixelsKeepTheirColour) {
    Dib d;
    d.width = 4;
    d.height = 2;
    d.bitCount = 32;
    // The fourth byte is alpha: 7F is 127 and masked, 80 is 128 and kept.
    d.bits =
        Hex("10203000"
            "1020307F"
            "10203080"
            "102030FF");
    // F0 sets the mask bits of the four pixels, so pixels 2 and 3 show whether it was used.
    d.mask = MaskRows("F0000000", 1);  // ignored: the image has alpha
    const Picture p = DecodeIconImage(d.Bytes()).ValueOr({});
    ASSERT_FALSE(p.IsEmpty());
    EXPECT_TRUE(p.Masked(0, 0));
    EXPECT_TRUE(p.Masked(1, 0));
    EXPECT_FALSE(p.Masked(2, 0));
    EXPECT_FALSE(p.Masked(3, 0));
    EXPECT_EQ(p.Pixel(2, 0), Rgb(0x30, 0x20, 0x10));
}

TEST(IconDecoder, ThirtyTwoBitWithoutAnyAlphaUsesTheMask) {
    Dib d;
    d.width = 2;
    d.height = 2;
    d.bitCount = 32;
    // With alpha 0 throughout, going by alpha would mask both pixels. The mask byte 40 marks just
    // the second.
    d.bits =
        Hex("10203000"
            "40506000");
    d.mask = MaskRows("40000000", 1);
    const Picture p = DecodeIconImage(d.Bytes()).ValueOr({});
    ASSERT_FALSE(p.IsEmpty());
    EXPECT_FALSE(p.Masked(0, 0));
    EXPECT_TRUE(p.Masked(1, 0));
    d.mask.clear();  // and without a mask no pixel is masked
    EXPECT_FALSE(DecodeIconImage(d.Bytes()).ValueOr({}).HasMask());
}

TEST(IconDecoder, OddHeaderHeightTakesTheWholeHalf) {
    Dib d;
    d.width = 1;
    // Half of 3 rounds down to one row.
    d.height = 3;
    d.bits = Hex("01020300");
    d.mask = MaskRows("00000000", 1);
    EXPECT_EQ(DecodeIconImage(d.Bytes()).ValueOr({}).Height(), 1);
}

TEST(IconDecoder, LargestImageIs256Square) {
    Dib d;
    d.width = 256;
    d.height = 512;
    d.bitCount = 1;
    d.palette = Hex("00000000FFFFFF00");
    // At one bit each, 256 pixels take 32 bytes a row. AA is 10101010, so white and black
    // alternate from the left.
    d.bits = QByteArray(32 * 256, '\xAA');
    d.mask = QByteArray(32 * 256, '\0');
    const Picture p = DecodeIconImage(d.Bytes()).ValueOr({});
    ASSERT_EQ(p.Width(), 256);
    EXPECT_EQ(p.Pixel(0, 0), kWhite);
    EXPECT_EQ(p.Pixel(1, 0), kBlack);
    d.width = 257;
    // A row of 257 pixels needs 33 bytes, padded to 36. The data fits the header, so the width
    // alone is the reason for refusal.
    d.bits = QByteArray(36 * 256, '\xAA');
    d.mask = QByteArray(36 * 256, '\0');
    EXPECT_TRUE(DecodeIconImage(d.Bytes()).ValueOr({}).IsEmpty());
}
