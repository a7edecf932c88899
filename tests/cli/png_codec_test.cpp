// The PNG encoder's forms: each gives every pixel and alpha back exactly to Qt and ImageMagick.

#include <gtest/gtest.h>

#include <QFile>

#include "cli_fixture.h"
#include "codec/png_codec.h"

using namespace pictavo::cli;
using namespace pictavo::test;

namespace {
// The colour type byte of a PNG stream's header.
int ColourType(const Bytes& png) {
    // In a PNG stream the 8-byte signature, the header chunk's length and type, the width, the
    // height and the bit depth fill bytes 0 to 24, so the colour type is byte 25. A shorter stream
    // gives -1, which matches no case.
    return png.size() > 25 ? png[25] : -1;
}

// The pixel rule is a plain function pointer, so a lambda passed here can capture nothing and must
// work from x and y alone.
RgbaImage Generated(int width, int height, Rgba (*pixel)(int x, int y)) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.At(x, y) = pixel(x, y);
    return image;
}
}  // namespace

TEST(PngCodec, EveryFormReadsBackExactly) {
    struct Case {
        const char* name;
        RgbaImage image;
        int colourType;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    } const cases[] = {
        {"grey, 4 bits",
         Generated(9, 5,
                   [](int x, int) {
                       // The greys are multiples of 17 from 0 to 136, exactly the values that
                       // 4-bit samples widen to; nine to a row leave the last byte half used.
                       return Rgba{uint8_t(17 * x), uint8_t(17 * x), uint8_t(17 * x), 255};
                   }),
         0},
        {"grey keyed",
         Generated(20, 20,
                   [](int x, int y) {
                       // The values run from 2 to 19 * 12 + 2 + 2 = 232, so the cast never wraps
                       // round to 0.
                       const uint8_t v = uint8_t(x * 12 + y % 2 * 2 + 2);  // never black, the key
                       return (x + y) % 3 ? Rgba{v, v, v, 255} : Rgba{0, 0, 0, 0};
                   }),
         0},
        {"palette with alpha",
         Generated(17, 17,
                   [](int x, int y) {
                       // Four reds, three blues and two alphas make 24 different pixels, well
                       // within the 256 entries a palette can have.
                       return Rgba{uint8_t(x % 4 * 60), 10, uint8_t(y % 3 * 90),
                                   uint8_t((x + y) % 2 ? 255 : 77)};
                   }),
         3},
        {"RGB keyed, the key hiding colours",
         Generated(32, 32,
                   [](int x, int y) {
                       // The 729 opaque pixels all differ, too many for a palette. Their reds are
                       // multiples of 8, so none equals the hidden colour 1, 2, 3.
                       return (x * y) % 7
                                  ? Rgba{uint8_t(8 * x), uint8_t(8 * y), uint8_t(x ^ y), 255}
                                  : Rgba{1, 2, 3, 0};
                   }),
         2},
        {"RGBA, transparent colours kept",
         Generated(32, 32,
                   [](int x, int y) {
                       // Column 0 has alpha 0 but a different colour in each row, so an encoder
                       // that blanked hidden colours would fail here.
                       return Rgba{uint8_t(8 * x), uint8_t(8 * y), uint8_t(x + y), uint8_t(x * 8)};
                   }),
         6},
        {"grey and alpha",
         Generated(32, 32,
                   [](int x, int y) {
                       const uint8_t v = uint8_t(x * 8 + y % 8);
                       return Rgba{v, v, v, uint8_t(y * 8)};
                   }),
         4},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const Bytes png = EncodePng(c.image);
        EXPECT_EQ(ColourType(png), c.colourType) << c.name;
        const QString path = dir.filePath(QStringLiteral("a.png"));
        // The cases share one path: WriteOnly truncates the file, so a shorter stream keeps no
        // tail of the one before.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(png.data()), qsizetype(png.size()));
        // Closing flushes the write buffer; the readers below get just the path and could
        // otherwise meet a cut-off file.
        file.close();
        EXPECT_EQ(ReadWithQt(path).pixels, c.image.pixels) << c.name;
        EXPECT_EQ(ReadWithImageMagick(path, c.image.width, c.image.height).pixels, c.image.pixels)
            << c.name;
        RgbaImage decoded;
        std::string error;
        ASSERT_TRUE(DecodePng(png, 256, decoded, error)) << c.name << ": " << error;
        EXPECT_EQ(decoded.pixels, c.image.pixels) << c.name;
    }
}
