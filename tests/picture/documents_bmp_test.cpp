/*
 * Feeds pictures to the decoders and checks size, colours and mask, or that a broken or oversized
 * one is refused. Most inputs are built byte by byte: Pack turns a colour into a pixel value, and
 * BuildBmp and PaletteBmp put whole files together from 16-bit and 32-bit fields. They are then
 * decoded from memory or read back from a temporary file. Several broken inputs are good bitmaps
 * with a few header bytes changed, so their offsets depend on the order in which BuildBmp writes
 * its fields.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "picture/bmp_codec.h"

using namespace pictavo;

namespace {
// Low byte first, as bitmaps and GIFs store numbers: 0x1234 becomes 34 12. Higher bits are
// dropped.
void Put16(QByteArray& b, uint32_t v) {
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
void Put32(QByteArray& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// Colour masks of zero mean the default layout for the bit depth; an alpha mask of zero means that
// the format has no alpha.
struct Format {
    const char* name;
    uint32_t headerSize;
    int bpp;
    uint32_t compression;
    uint32_t masks[4];  // red, green, blue, alpha
    bool topDown;
};

// A 3x2 bitmap: red, green, blue / white, black, a half-transparent grey when alpha is kept.
constexpr uint8_t kPixels[6][4] = {{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                                   {255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 0}};

// Scales each channel to the width of its mask and shifts it into place. For 128 and the mask
// 0x07E0 the shift is 5 and the maximum 63, so (128 * 63 + 127) / 255 = 32 is stored as 0x0400.
// The bits of a mask must be adjacent.
uint32_t Pack(const uint8_t px[4], const uint32_t masks[4], int bpp) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        uint32_t mask = masks[c];
        if (!mask && c == 3) continue;
        // The default for green at 16 bits is 0x7C00 >> 5 = 0x03E0, and at 24 or 32 bits 0xFF0000
        // >> 8 = 0xFF00.
        if (!mask) mask = bpp == 16 ? (0x7C00u >> (5 * c)) : (0xFF0000u >> (8 * c));
        const int shift = std::countr_zero(mask);
        const uint32_t max = mask >> shift;
        // Adding 127 before the division rounds to the nearest step instead of down.
        out |= ((px[c] * max + 127) / 255) << shift;
    }
    return out;
}

QByteArray BuildBmp(const Format& f) {
    const int w = 3;
    const int h = 2;
    // Rows are padded to a multiple of four bytes: three 24-bit pixels are 72 bits, (72 + 31) / 32
    // = 3 words, so 12 bytes for 9 bytes of colour.
    const int stride = ((w * f.bpp + 31) / 32) * 4;
    // A 40-byte header has no room for masks, so three of them follow it and move the pixels by 12
    // bytes, to 14 + 40 + 12 = 66. Longer headers hold the masks inside.
    const bool masksAfter = f.headerSize == 40 && f.compression == 3;
    const uint32_t offset = 14 + f.headerSize + (masksAfter ? 12 : 0);
    QByteArray b = "BM";
    Put32(b, offset + stride * h);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, f.headerSize);
    Put32(b, w);
    // A negative height says that the rows run from top to bottom.
    Put32(b, uint32_t(f.topDown ? -h : h));
    Put16(b, 1);
    Put16(b, f.bpp);
    Put32(b, f.compression);
    Put32(b, stride * h);
    // Writes 2835 for both resolutions, then zero for the two palette counts.
    for (int i = 0; i < 4; ++i) Put32(b, 2835 * (i < 2));
    // The alpha mask is written from a header size of 56 on. The rest of a longer header is filled
    // with zeros up to the pixel offset.
    if (f.headerSize > 40 || masksAfter)
        for (int i = 0; i < (f.headerSize >= 56 ? 4 : 3); ++i) Put32(b, f.masks[i]);
    while (b.size() < qsizetype(offset)) b.append('\0');
    for (int row = 0; row < h; ++row) {
        // Without the top-down mark the file starts with the lowest row: at height 2, row 0 takes
        // y = 1.
        const int y = f.topDown ? row : h - 1 - row;
        QByteArray line;
        for (int x = 0; x < w; ++x) {
            const uint32_t v = Pack(kPixels[y * w + x], f.masks, f.bpp);
            // The lowest byte goes first, so a 24-bit pixel comes out as blue, green, red.
            for (int byte = 0; byte < f.bpp / 8; ++byte)
                line.append(char((v >> (8 * byte)) & 0xFF));
        }
        line.append(QByteArray(stride - line.size(), '\0'));
        b += line;
    }
    return b;
}

const Format kFormats[] = {
    {"rgb24-40", 40, 24, 0, {}, false},
    {"rgb32-40-topdown", 40, 32, 0, {}, true},
    {"bitfields16-565-40", 40, 16, 3, {0xF800, 0x07E0, 0x001F, 0}, false},
    {"bitfields16-555-108", 108, 16, 3, {0x7C00, 0x03E0, 0x001F, 0}, false},
    {"bitfields32-56-alpha", 56, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, false},
    {"bitfields32-108-alpha", 108, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, false},
    {"bitfields32-124-bgr-order", 124, 32, 3, {0xFF, 0xFF00, 0xFF0000, 0}, false},
};

class BmpFormats : public ::testing::TestWithParam<Format> {};
}  // namespace

TEST_P(BmpFormats, CommonWritersBitmapsReadExactly) {
    const Format f = GetParam();
    const QByteArray bytes = BuildBmp(f);
    QTemporaryDir dir;
    const QString path = dir.filePath("image.bmp");
    {
        // The enclosing block closes the file, so all its bytes are written before ReadPictureFile
        // opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Memory and file have to give the same picture. A failed decode becomes an empty picture and
    // is caught by the width check.
    for (const Picture& p : {DecodeBmp(bytes).ValueOr({}), ReadPictureFile(path).ValueOr({})}) {
        ASSERT_EQ(p.Width(), 3);
        ASSERT_EQ(p.Height(), 2);
        for (int i = 0; i < 6; ++i) {
            const int x = i % 3;
            const int y = i / 3;
            // The last pixel has alpha 0, but this counts just where the format has an alpha mask.
            // A masked pixel's colour is not compared.
            const bool transparent = f.masks[3] && kPixels[i][3] == 0;
            EXPECT_EQ(p.Masked(x, y), transparent) << x << "," << y;
            if (transparent) continue;
            // In five bits 128 is stored as 16, which widens to 132, so the tolerance of 4 is
            // fully used.
            const Colour c = p.Pixel(x, y);
            // 5- and 6-bit channels widen to the nearest 8-bit value.
            EXPECT_NEAR(RedByte(c), kPixels[i][0], 4) << x << "," << y;
            EXPECT_NEAR(GreenByte(c), kPixels[i][1], 4) << x << "," << y;
            EXPECT_NEAR(BlueByte(c), kPixels[i][2], 4) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, BmpFormats, ::testing::ValuesIn(kFormats),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may hold letters, digits and underscores, so the hyphens
                             // are replaced.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(DocumentsBmp, AllZeroAlphaMeansAnUnusedChannel) {
    Format f{"x", 56, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, false};
    QByteArray bytes = BuildBmp(f);
    // The last 24 bytes are the six pixels. Alpha is the highest byte of each, the fourth in the
    // file, so the loop starts 3 bytes in and moves by 4.
    for (qsizetype at = bytes.size() - 4 * 3 * 2 + 3; at < bytes.size(); at += 4) bytes[at] = 0;
    const Picture p = DecodeBmp(bytes).ValueOr({});
    ASSERT_FALSE(p.IsEmpty());
    // Taken literally, alpha 0 everywhere would hide the whole picture; it has to come out opaque
    // instead.
    EXPECT_FALSE(p.HasMask());
}

TEST(DocumentsBmp, BrokenBitmapsAreRefused) {
    const QByteArray good = BuildBmp({"x", 40, 24, 0, {}, false});
    QByteArray zeroWidth = good;
    // The width starts at byte 18, after 14 bytes of file header and the 4-byte header size. Byte
    // 18 is its low byte, so a width of 3 becomes 0, and byte 21 is its high byte.
    zeroWidth[18] = 0;
    QByteArray huge = good;
    huge[21] = char(0x7F);
    QByteArray rle = good;
    // Byte 30 is the low byte of the compression field; 1 means run-length coding, which does not
    // go with 24-bit pixels.
    rle[30] = 1;
    // The red mask 0xF0F000 has a gap in its bits and overlaps the green mask.
    QByteArray badMask = BuildBmp({"x", 56, 32, 3, {0xF0F000, 0xFF00, 0xFF, 0}, false});
    for (const QByteArray& bytes : {QByteArray(), QByteArray("BM"), good.left(good.size() - 1),
                                    zeroWidth, huge, rle, badMask})
        EXPECT_TRUE(DecodeBmp(bytes).ValueOr({}).IsEmpty());
}

TEST(DocumentsBmp, ImageMagickBitmapsOpen) {
    QTemporaryDir dir;
    struct Case {
        const char* format;
        QStringList options;
    };
    const Case cases[] = {
        {"BMP3", {}},
        {"BMP", {"-define", "bmp:subtype=RGB565"}},
        {"BMP", {"-alpha", "set", "-channel", "A", "-fx", "i==2&&j==1?0:1"}},
    };
    for (const Case& c : cases) {
        // The number of options names the file, so the cases need lists of different lengths: 0, 2
        // and 6 here.
        const QString path = dir.filePath(QString("im-%1.bmp").arg(c.options.size()));
        QProcess convert;
        convert.start("convert", QStringList{"-size", "3x2", "xc:red"} + c.options +
                                     QStringList{QString(c.format) + ":" + path});
        // Skips the test where the tool is absent or fails. GTEST_SKIP returns from the test, so
        // the remaining cases are skipped as well.
        if (!convert.waitForFinished() || convert.exitCode() != 0) GTEST_SKIP() << "no convert";
        const Picture p = ReadPictureFile(path).ValueOr({});
        ASSERT_EQ(p.Width(), 3) << path.toStdString();
        EXPECT_EQ(p.Pixel(0, 0), Rgb(255, 0, 0));
        // The expression sets alpha to 0 at column 2, row 1 alone, so this pixel is masked in the
        // third case and (0, 0) stays opaque.
        EXPECT_EQ(p.Masked(2, 1), c.options.contains("-alpha"));
        EXPECT_FALSE(p.Masked(0, 0));
    }
}

namespace {
// A palette bitmap of `w` x `h` with the given compression and only `pixelBytes` of pixels.
QByteArray PaletteBmp(int w, int h, uint32_t compression, const QByteArray& pixelBytes) {
    QByteArray b("BM");
    // File header, info header and two palette entries of 4 bytes: the pixels start at byte 62.
    const uint32_t pixelStart = 14 + 40 + 2 * 4;
    Put32(b, pixelStart + pixelBytes.size());
    Put32(b, 0);
    Put32(b, pixelStart);
    for (uint32_t v : {40u, uint32_t(w), uint32_t(h)}) Put32(b, v);
    Put16(b, 1);
    Put16(b, 8);
    for (uint32_t v : {compression, uint32_t(pixelBytes.size()), 0u, 0u, 2u, 0u}) Put32(b, v);
    // Index 0 is black and index 1 red: 0xFF0000 is written low byte first as 00 00 FF 00, which
    // is blue, green, red and an unused byte.
    for (uint32_t colour : {0x000000u, 0xFF0000u}) Put32(b, colour);
    return b + pixelBytes;
}

// The size claimed is that of the screen, while the image inside is a single pixel, so a larger
// screen adds no bytes.
QByteArray GifOfScreen(int w, int h) {
    QByteArray b("GIF89a");
    Put16(b, w);
    Put16(b, h);
    // The lengths are given because the data contains zero bytes, at which append would otherwise
    // stop.
    b.append("\x80\0\0", 3);              // a two-colour global table
    b.append("\0\0\0\xFF\xFF\xFF", 6);    // black, white
    b.append(",\0\0\0\0\1\0\1\0\0", 10);  // one 1x1 image at the origin
    b.append("\2\2\x44\1\0;", 6);
    return b;
}
}  // namespace

// Qt's readers fill in whatever a file lacks; a few bytes must not buy a huge picture.
TEST(DocumentsBmp, PicturesClaimingMoreThanTheirBytesOrTheLimitsAreRefused) {
    // Each group is a run of 255 pixels of index 1 and an end of line; after ten of them comes the
    // end of the bitmap. This covers a tiny part of the claimed 8000 x 3000.
    const QByteArray rleRows = QByteArray("\xFF\1\0\0", 4).repeated(10) + QByteArray("\0\1", 2);
    struct Case {
        const char* name;
        QByteArray bytes;
        FailureKind kind;
    };
    QByteArray wide = BuildBmp({"x", 40, 24, 0, {}, false});
    // 100000 is 0x0186A0, stored low byte first from byte 18 on.
    wide[18] = char(0xA0), wide[19] = char(0x86), wide[20] = 1;  // 100000 pixels wide
    const Case cases[] = {
        {"palette rows past the end", PaletteBmp(4000, 2000, 0, QByteArray(64, '\1')),
         FailureKind::Malformed},
        {"run-length rows past the end", PaletteBmp(8000, 3000, 1, rleRows),
         FailureKind::Malformed},
        {"more than 8192 a side", wide, FailureKind::TooLarge},
        {"run-length 6000 x 6000", PaletteBmp(6000, 6000, 1, rleRows), FailureKind::TooLarge},
        {"GIF screen 9000 x 10", GifOfScreen(9000, 10), FailureKind::TooLarge},
        {"GIF screen 8000 x 4000 in 30 bytes", GifOfScreen(8000, 4000), FailureKind::Malformed},
        {"XBM text claiming 8000 x 4000",
         "#define a_width 8000\n#define a_height 4000\nstatic char a_bits[] = {0x00,",
         FailureKind::NotRecognised},
    };
    for (const Case& c : cases) {
        const Result<Picture> p = DecodePicture(c.bytes);
        // The message reads the picture just when the assertion fails, which is when there is one.
        ASSERT_FALSE(p) << c.name << ": " << p->Width() << "x" << p->Height();
        EXPECT_EQ(p.Error().kind, c.kind) << c.name;
    }
}

TEST(DocumentsBmp, RunLengthAndGifPicturesWithinTheirBytesStillDecode) {
    // Two rows of four: index 1 (red), then index 0 (black).
    const QByteArray rle("\4\1\0\0\4\0\0\1", 8);
    const Picture bitmap = DecodePicture(PaletteBmp(4, 2, 1, rle)).ValueOr({});
    ASSERT_EQ(bitmap.Width(), 4);
    // Rows are stored from the bottom up, so the first run, of red, is at y = 1 and the black one
    // at y = 0.
    EXPECT_EQ(bitmap.Pixel(3, 1), Rgb(255, 0, 0));
    EXPECT_EQ(bitmap.Pixel(0, 0), Rgb(0, 0, 0));
    // The picture has the width of the GIF's screen, 40, not that of the 1x1 image in it.
    EXPECT_EQ(DecodePicture(GifOfScreen(40, 30)).ValueOr({}).Width(), 40);
}

TEST(DocumentsBmp, AJpegCutShortOfItsClaimedSizeIsRefused) {
    QImage image(2000, 1500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    // The complete file has to decode first; otherwise the refusal below might have another cause
    // than the cut.
    ASSERT_EQ(DecodePicture(buffer.data()).ValueOr({}).Width(), 2000);
    const Result<Picture> cut = DecodePicture(buffer.data().left(1000));
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.Error().kind, FailureKind::Malformed);
}

TEST(DocumentsBmp, AClippedJpegDecodesOnlyTheKeptCorner) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.jpg");
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(path, "JPEG"));
    const Picture whole = ReadPictureFile(path).ValueOr({});
    // The whole picture has 307200 pixels and the corner 1024. Counting the stored pixels shows
    // that the corner does not carry the rest along.
    EXPECT_EQ(whole.Pixels().size(), 640u * 480u);
    const Picture corner = ReadPictureFile(path, QRect(0, 0, 32, 32)).ValueOr({});
    EXPECT_EQ(corner.Pixels().size(), 32u * 32u);
}
