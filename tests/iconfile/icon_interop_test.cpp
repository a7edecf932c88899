// Icon files made by other tools (icotool, ImageMagick) read as ImageMagick reads them, and
// files we write read correctly in those tools.

#include <gtest/gtest.h>

#include "icon_fixtures.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "picture/surface.h"

using namespace pictavo;
using namespace pictavo::test;

namespace {
// Has icotool and ImageMagick make icons from PNGs of known patterns, reads them with ReadIconFile
// and compares the pictures with ImageMagick's decoding. Where the source pixels are known, they
// are compared too, so that an error shared with ImageMagick would still show. The last test goes
// the other way and lets both tools read a file we wrote. Both programs must be installed, because
// a tool that cannot start fails the test.
bool Corner(int x, int y) {
    return x < 5 && y < 4;
}
bool Stripe(int x, int y) {
    return (x + y) % 7 == 0;
}
// Needs a side of at least 22 to mask anything: the first such pixel in the top row is x = 21.
bool Diagonal(int x, int y) {
    return x > y + 20;
}

// An alpha ramp across the picture: every level from 0 to 255 on the way.
std::vector<uint8_t> AlphaRamp(int w, int h) {
    // Needs at least two pixels, or the division is by zero. At 32x32, pixel 513 gets 127 and
    // pixel 514 gets 128, so the masked part ends inside row 16, at x = 2.
    std::vector<uint8_t> alpha(size_t(w) * h);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = uint8_t(i * 255 / (alpha.size() - 1));
    return alpha;
}

QString IcotoolList(const QString& path) {
    const ToolResult r = RunTool(QStringLiteral("icotool"), {QStringLiteral("-l"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QString::fromUtf8(r.out);
}

// A given `alpha` replaces the pattern's own mask, with levels below 128 masked. Colours under
// masked pixels are not compared, as an icon need not keep them. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void ExpectSameAsPattern(const Picture& decoded, const Picture& pattern,
                         const std::vector<uint8_t>& alpha) {
    ASSERT_EQ(decoded.Width(), pattern.Width());
    ASSERT_EQ(decoded.Height(), pattern.Height());
    for (int y = 0; y < pattern.Height(); ++y)
        for (int x = 0; x < pattern.Width(); ++x) {
            const bool masked =
                alpha.empty() ? pattern.Masked(x, y) : alpha[size_t(y) * pattern.Width() + x] < 128;
            ASSERT_EQ(decoded.Masked(x, y), masked) << x << "," << y;
            if (!masked) {
                ASSERT_EQ(decoded.Pixel(x, y), pattern.Pixel(x, y)) << x << "," << y;
            }
        }
}

// Lets a test make sure that some pixels are masked, as comparing masks proves little when nothing
// is.
int MaskedCount(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) n += p.Masked(x, y);
    return n;
}

// `colours` must fit the depth: 2 for 1 bit, up to 16 for 4 bits and up to 256 for 8. With
// `alphaRamp` the mask comes from the ramp, so `clear` may be null.
struct DepthCase {
    int bits;
    int side;
    int colours;
    bool (*clear)(int, int);
    bool alphaRamp;
};

class OtherToolsIcons : public IconFileTest, public testing::WithParamInterface<DepthCase> {};
}  // namespace

TEST_P(OtherToolsIcons, DecodeAsImageMagickDoes) {
    const DepthCase c = GetParam();
    const Picture pattern = Pattern(c.side, c.side, c.colours, c.clear);
    const std::vector<uint8_t> alpha =
        c.alphaRamp ? AlphaRamp(c.side, c.side) : std::vector<uint8_t>();
    const QString png = Path(QStringLiteral("in.png"));
    const QString ico = Path(QStringLiteral("in.ico"));
    SavePng(pattern, png, alpha);
    const ToolResult made = RunTool(QStringLiteral("icotool"),
                                    {QStringLiteral("-c"), QStringLiteral("-b"),
                                     QString::number(c.bits), QStringLiteral("-o"), ico, png});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // Makes sure icotool used the depth asked for, or the case would test another one unnoticed.
    // The space after the number keeps a depth of 1 from matching 16.
    ASSERT_TRUE(IcotoolList(ico).contains(QStringLiteral("--bit-depth=%1 ").arg(c.bits)))
        << IcotoolList(ico).toStdString();

    const auto info = ReadIconFile(ico);
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 1);
    EXPECT_EQ(info->Entries[0].Width, c.side);
    const Picture& decoded = info->Pictures[0];
    EXPECT_GT(MaskedCount(decoded), 0);
    ExpectSameAsImageMagick(decoded, ico, 0);
    ExpectSameAsPattern(decoded, pattern, alpha);
}
// Mask rows of sides 16 and 48 take 2 and 6 bytes and are padded to 4 and 8, while side 32 needs
// no padding. 32 bits come twice, once with graded alpha and once with a plain mask.
INSTANTIATE_TEST_SUITE_P(
    Depths, OtherToolsIcons,
    testing::Values(DepthCase{1, 32, 2, Stripe, false}, DepthCase{4, 16, 12, Corner, false},
                    DepthCase{8, 48, 200, Diagonal, false}, DepthCase{24, 32, 97, Corner, false},
                    DepthCase{32, 32, 97, nullptr, true}, DepthCase{32, 48, 13, Stripe, false}),
    [](const auto& info) {
        // Names are built from depth and side alone, so two cases with the same pair would clash.
        return QStringLiteral("Bits%1Side%2")
            .arg(info.param.bits)
            .arg(info.param.side)
            .toStdString();
    });

TEST_F(IconFileTest, PngCompressed256ImageDecodesAsImageMagickDoes) {
    const Picture pattern = Pattern(256, 256, 50, nullptr);
    const std::vector<uint8_t> alpha = AlphaRamp(256, 256);
    const QString png = Path(QStringLiteral("big.png"));
    const QString ico = Path(QStringLiteral("big.ico"));
    SavePng(pattern, png, alpha);
    const ToolResult made =
        RunTool(QStringLiteral("icotool"),
                {QStringLiteral("-c"), QStringLiteral("-o"), ico, QStringLiteral("-r"), png});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    const auto info = ReadIconFile(ico);
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 1);
    // A directory entry has one byte for each side and stores 256 as 0, so the reader must turn
    // that back into 256.
    EXPECT_EQ(info->Entries[0].Width, 256);
    EXPECT_EQ(info->Entries[0].Height, 256);
    EXPECT_TRUE(info->Entries[0].ImageData().startsWith("\x89PNG"));
    ExpectSameAsImageMagick(info->Pictures[0], ico, 0);
    ExpectSameAsPattern(info->Pictures[0], pattern, alpha);
}

TEST_F(IconFileTest, MultiImageFileOfIcotoolDecodesEveryImage) {
    QStringList arguments{QStringLiteral("-c"), QStringLiteral("-o"),
                          Path(QStringLiteral("m.ico"))};
    std::vector<Picture> patterns;
    for (int side : {16, 32, 48}) {
        patterns.push_back(Pattern(side, side, side / 2, Corner));
        arguments << Path(QStringLiteral("%1.png").arg(side));
        // Saves to the path just appended, so the order of the arguments, and with it the order of
        // the images in the file, matches `patterns`.
        SavePng(patterns.back(), arguments.back());
    }
    ASSERT_EQ(RunTool(QStringLiteral("icotool"), arguments).exitCode, 0);
    const auto info = ReadIconFile(Path(QStringLiteral("m.ico")));
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(info->Entries[i].Width, patterns[i].Width());
        ExpectSameAsImageMagick(info->Pictures[i], Path(QStringLiteral("m.ico")), i);
        ExpectSameAsPattern(info->Pictures[i], patterns[i], {});
    }
}

TEST_F(IconFileTest, IconsWrittenByImageMagickDecodeAsImageMagickDoes) {
    const QString png = Path(QStringLiteral("in.png"));
    const QString ico = Path(QStringLiteral("im.ico"));
    SavePng(Pattern(48, 48, 30, Diagonal), png, {});
    const ToolResult made =
        RunTool(QStringLiteral("convert"),
                {png, QStringLiteral("-define"), QStringLiteral("icon:auto-resize=48,32,16"), ico});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const auto info = ReadIconFile(ico);
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 3);
    // ImageMagick scales the 32 and 16 pixel images itself, so there are no known source pixels
    // and its own decoding is the only reference.
    for (int i = 0; i < 3; ++i) ExpectSameAsImageMagick(info->Pictures[i], ico, i);
}

TEST_F(IconFileTest, OurFilesAreListedByIcotoolAndDecodeInImageMagickToOurPixels) {
    std::vector<Surface> surfaces;
    std::vector<IconImage> images;
    for (int side : {16, 32, 48}) {
        Surface s(side, side, kTransparent);
        // The box, the diagonal and the single white corner are not symmetric, so a mirrored or
        // upside-down image would not match.
        s.FillBox(1, 2, side - 4, side - 2, Rgb(250, 130, 7));
        s.DrawLine(0, 0, side, side, kBlack);
        s.SetPixel(side - 1, 0, kWhite);
        images.push_back({side, side, EncodeIconImage(s)});
        surfaces.push_back(s);
    }
    const QString path = Path(QStringLiteral("ours.ico"));
    WriteBytes(path, EncodeIconSet(images));
    // The whole listing is compared, which fixes the order, the sizes, the depth of 24 bits and
    // the absence of a palette for all three images.
    EXPECT_EQ(IcotoolList(path),
              "--icon --index=1 --width=16 --height=16 --bit-depth=24 --palette-size=0\n"
              "--icon --index=2 --width=32 --height=32 --bit-depth=24 --palette-size=0\n"
              "--icon --index=3 --width=48 --height=48 --bit-depth=24 --palette-size=0\n");
    for (int i = 0; i < 3; ++i) {
        // The surface as a picture whose transparent pixels are masked.
        const Picture snapshot = surfaces[i].Snapshot();
        std::vector<bool> mask;
        // The snapshot holds transparency as the colour kTransparent, whereas the comparison
        // expects a mask, so one is derived from the other.
        for (Colour c : snapshot.Pixels()) mask.push_back(c == kTransparent);
        const Picture ours(snapshot.Width(), snapshot.Height(), snapshot.Pixels(), mask);
        EXPECT_GT(MaskedCount(ours), 0);
        ExpectSameAsImageMagick(ours, path, i);
    }
}
