/*
 * Pins the exact bytes of encoded icons: an image is a 40-byte header, 24-bit colours from the
 * bottom row up and a one-bit mask, and a file puts a directory in front of one or more images.
 * Expected values are written as hex so that a mistake shared by writer and reader cannot hide.
 * Transparency comes from a surface's BackColor or, for a Picture, from its mask and the
 * transparent colour. The last suite joins both directions by writing, reading back and encoding
 * again.
 */
#include <gtest/gtest.h>

#include "icon_fixtures.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "picture/byte_order.h"
#include "picture/surface.h"

using namespace pictavo;
using namespace pictavo::test;

namespace {
// fromHex skips characters that are not hex digits, so a typing slip shortens the expected bytes
// instead of failing here.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// The mask part of an encoded image of side w.
QByteArray MaskOf(const QByteArray& image, int w) {
    // Colour rows need no padding, because 3 * w is a multiple of 4 for the widths 16, 32 and 48.
    // For 16 the mask starts at 40 + 768 = 808 and has 4 * 16 = 64 bytes.
    return image.mid(40 + 3 * w * w, MaskStride(w) * w);
}

// Box corners are inclusive, hence w - 1. BackColor stays kTransparent, so the filling counts as
// opaque for any other colour.
Surface Filled(int w, Colour c) {
    Surface s(w, w, kTransparent);
    s.FillBox(0, 0, w - 1, w - 1, c);
    return s;
}
}  // namespace

TEST(IconWriter, MaskStrideByWidth) {
    // Mask rows are padded to 4 bytes: 16 pixels need 2 bytes and take 4, 48 need 6 and take 8.
    // Negative widths and widths above 48 give 0, while width 0 still gives 4.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 4},  {1, 4},  {16, 4}, {32, 4},
                                         {33, 8}, {48, 8}, {49, 0}, {256, 0}};
    for (auto [width, stride] : cases) EXPECT_EQ(MaskStride(width), stride) << width;
}

TEST(IconWriter, AllTransparent16HasZeroColoursAndFullMaskRows) {
    const QByteArray image = EncodeIconImage(Surface(16, 16, kTransparent));
    ASSERT_EQ(image.size(), 872);
    // Transparent pixels are stored as zero colour bytes, whatever value kTransparent has; the
    // mask alone carries the transparency.
    EXPECT_EQ(image.mid(40, 768), QByteArray(768, '\0'));
    EXPECT_EQ(MaskOf(image, 16), Hex("FFFFFFFF").repeated(16));
}

TEST(IconWriter, HeaderFieldsFor16) {
    const QByteArray image = EncodeIconImage(Surface(16, 16));
    // The height field is 32 for 16 rows because it counts the colour and mask parts together. 832
    // is 768 colour bytes plus 64 mask bytes.
    EXPECT_EQ(image.left(40), Hex("28000000"
                                  "10000000"
                                  "20000000"
                                  "0100"
                                  "1800"
                                  "00000000"
                                  "40030000"  // 832
                                  "00000000000000000000000000000000"));
}

// One row of expected numbers per size. The image size field includes the mask for 16 (768 + 64 =
// 832) but not for 32 (3072) and 48 (6912), so it cannot be computed by one formula. fileBytes is
// imageBytes plus 22, and bytesInRes is imageBytes as little-endian hex: 872 is 0x368, written
// 68030000.
struct SizeCase {
    int w;
    uint32_t imageSizeField;
    int imageBytes;
    int fileBytes;
    const char* bytesInRes;
};
class IconWriterSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(IconWriterSizes, FieldsAndLengthsFollowTheTable) {
    const SizeCase c = GetParam();
    const Surface opaque = Filled(c.w, kBlack);
    const QByteArray image = EncodeIconImage(opaque);
    EXPECT_EQ(image.size(), c.imageBytes);
    EXPECT_EQ(U32At(image, 4), uint32_t(c.w));
    EXPECT_EQ(U32At(image, 8), uint32_t(2 * c.w));
    EXPECT_EQ(U32At(image, 20), c.imageSizeField);
    // With no transparent pixel the padding bytes of the mask rows are zero as well. Once a single
    // pixel is transparent they are FF in every row, as the tests for 16 and 48 below expect.
    EXPECT_EQ(MaskOf(image, c.w), QByteArray(MaskStride(c.w) * c.w, '\0'));
    const QByteArray file = EncodeIcon(opaque);
    ASSERT_EQ(file.size(), c.fileBytes);
    // After width and height come six zero bytes: the directory leaves colour count, planes and
    // bit depth unset, although the image header states 24 bits.
    EXPECT_EQ(file.left(14), Hex("000001000100") + QByteArray(1, char(c.w)) +
                                 QByteArray(1, char(c.w)) + Hex("000000000000"));
    EXPECT_EQ(file.mid(14, 8), Hex(c.bytesInRes) + Hex("16000000"));
    EXPECT_EQ(file.mid(22), image);
}
INSTANTIATE_TEST_SUITE_P(Sizes, IconWriterSizes,
                         testing::Values(SizeCase{16, 832, 872, 894, "68030000"},
                                         SizeCase{32, 3072, 3240, 3262, "A80C0000"},
                                         SizeCase{48, 6912, 7336, 7358, "A81C0000"}));

TEST(IconWriter, BlackIsNotTransparent) {
    Surface s = Filled(16, Rgb(1, 2, 3));
    s.SetPixel(0, 15, kBlack);        // first pixel written: bottom row, left
    s.SetPixel(1, 15, kTransparent);  // the surface's BackColor
    const QByteArray image = EncodeIconImage(s);
    // Black and transparent both give 00 00 00, and the third pixel Rgb(1, 2, 3) follows as 03 02
    // 01. Only the mask tells the first two apart: 0x40 sets the second bit from the left, for x =
    // 1.
    EXPECT_EQ(image.mid(40, 9), Hex("000000000000030201"));
    EXPECT_EQ(MaskOf(image, 16).left(4), Hex("4000FFFF"));
    EXPECT_EQ(MaskOf(image, 16).mid(4, 4), Hex("0000FFFF"));
}

TEST(IconWriter, ColourBitmapRunsFromTheBottomRowUpInBlueGreenRed) {
    Surface s = Filled(32, kWhite);
    s.SetPixel(31, 31, Rgb(0x10, 0x20, 0x30));
    s.SetPixel(0, 0, Rgb(0xA0, 0xB0, 0xC0));
    const QByteArray image = EncodeIconImage(s);
    // Pixel (31,31) ends the first stored row, 31 * 3 bytes after the header. Pixel (0,0) starts
    // the last one, after 31 rows of 96 bytes.
    EXPECT_EQ(image.mid(40 + 31 * 3, 3), Hex("302010"));
    EXPECT_EQ(image.mid(40 + 31 * 32 * 3, 3), Hex("C0B0A0"));
}

TEST(IconWriter, Mask48WithLeftmostBottomPixelTransparent) {
    Surface s = Filled(48, kWhite);
    s.SetPixel(0, 47, kTransparent);
    const QByteArray mask = MaskOf(EncodeIconImage(s), 48);
    // Six mask bytes cover 48 pixels and two bytes pad the row. The highest bit of the first byte
    // is the leftmost pixel, hence 80.
    EXPECT_EQ(mask.left(8), Hex("800000000000FFFF"));
    EXPECT_EQ(mask.mid(8), Hex("000000000000FFFF").repeated(47));
}

TEST(IconWriter, SurfaceBackColorDecidesTransparency) {
    Surface s(16, 16, kWhite);  // all white: every pixel equals BackColor
    const QByteArray image = EncodeIconImage(s);
    EXPECT_EQ(image.mid(40, 768), QByteArray(768, '\0'));
    EXPECT_EQ(MaskOf(image, 16), Hex("FFFFFFFF").repeated(16));
}

TEST(IconWriter, PictureMaskAndTransparentColourBothBecomeMaskBits) {
    std::vector<Colour> pixels(16 * 16, kWhite);
    std::vector<bool> mask(pixels.size());
    mask[15 * 16 + 0] = true;            // bottom row, first pixel: masked
    // A Picture has no BackColor, so kTransparent is the colour that counts as transparent. Pixel
    // 9 falls in the second mask byte, where it is the second bit: 40.
    pixels[15 * 16 + 9] = kTransparent;  // bottom row, tenth pixel: the transparent colour
    const QByteArray mask16 = MaskOf(EncodeIconImage(Picture(16, 16, pixels, mask)), 16);
    EXPECT_EQ(mask16.left(4), Hex("8040FFFF"));
}

TEST(IconWriter, SetOffsetsFollowTheImages) {
    const QByteArray a = EncodeIconImage(Surface(16, 16));
    const QByteArray b = EncodeIconImage(Surface(32, 32));
    const QByteArray file = EncodeIconSet({{16, 16, a}, {32, 32, b}});
    EXPECT_EQ(file.left(6), Hex("000001000200"));
    EXPECT_EQ(U32At(file, 6 + 8), uint32_t(a.size()));
    // Two entries end at 6 + 2 * 16 = 38, where the first image starts. It has 872 bytes, so the
    // second starts at 910.
    EXPECT_EQ(U32At(file, 6 + 12), 38u);
    EXPECT_EQ(U32At(file, 22 + 8), uint32_t(b.size()));
    EXPECT_EQ(U32At(file, 22 + 12), 910u);
    EXPECT_EQ(file.mid(38), a + b);
    EXPECT_EQ(EncodeIconSet({}), Hex("000001000000"));
}

class UnsupportedSizes : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(UnsupportedSizes, RaiseError10001) {
    const auto [w, h] = GetParam();
    const Surface s(w, h);
    // The plus sign turns each lambda into a plain function pointer, which gives the three one
    // type for the list. They cover both EncodeIcon overloads and the image encoder.
    for (auto encode : {+[](const Surface& s) { return EncodeIcon(s); },
                        +[](const Surface& s) { return EncodeIconImage(s); },
                        +[](const Surface& s) { return EncodeIcon(s.Snapshot()); }}) {
        try {
            encode(s);
            // Reached when encoding did not throw. An exception of another type passes the handler
            // and fails the test through the framework.
            ADD_FAILURE() << w << "x" << h << " was encoded";
        } catch (const UnsupportedIconSize& e) {
            EXPECT_EQ(e.Number(), 10001);
            EXPECT_STREQ(e.what(), "Unsupported Icon Size");
        }
    }
}
// 16x32 and 48x16 use sides that are valid on their own; an icon also has to be square.
INSTANTIATE_TEST_SUITE_P(Sizes, UnsupportedSizes,
                         testing::Values(std::pair{0, 0}, std::pair{15, 15}, std::pair{17, 17},
                                         std::pair{24, 24}, std::pair{64, 64}, std::pair{256, 256},
                                         std::pair{16, 32}, std::pair{48, 16}));

// IconFileTest already supplies the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second one.
class IconRoundTrip : public IconFileTest, public testing::WithParamInterface<int> {};

TEST_P(IconRoundTrip, WrittenFileReadsBackWithItsMask) {
    const int w = GetParam();
    Surface s(w, w, kTransparent);
    // The box leaves a transparent border, and the black line crosses both. Black and transparent
    // pixels have equal colour bytes, so a lost mask would show.
    s.FillBox(2, 1, w - 3, w - 2, Rgb(200, 100, 50));
    s.DrawLine(0, w - 1, w, 0, kBlack);
    s.SetPixel(w - 1, 0, kWhite);
    const QString path = Path(QStringLiteral("round.ico"));
    WriteBytes(path, EncodeIcon(s));
    const auto info = ReadIconFile(path);
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 1);
    EXPECT_EQ(info->Entries[0].Width, w);
    EXPECT_EQ(PeekIconWidth(path).ValueOr(0), w);
    // The same BackColor as the source turns masked pixels back into kTransparent, which makes the
    // two snapshots comparable pixel by pixel.
    Surface back(w, w, kTransparent);
    back.SetPicture(info->Pictures[0]);
    EXPECT_EQ(back.Snapshot().Pixels(), s.Snapshot().Pixels());
    EXPECT_EQ(EncodeIcon(back), EncodeIcon(s));
}
INSTANTIATE_TEST_SUITE_P(Sizes, IconRoundTrip, testing::Values(16, 32, 48));
