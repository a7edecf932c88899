// Pictures brought to icon sizes: area averaging in premultiplied alpha, fitting and enlarging.

#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "codec/resample.h"

using namespace pictavo::cli;
using pictavo::test::Image;

namespace {
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kNone{0, 0, 0, 0};
}  // namespace

TEST(AreaAverage, AOnePixelLineKeepsItsShareOfEveryPixelItCrosses) {
    // A black column in white, 3 pixels to 2: each target pixel covers 1.5 source columns,
    // a third of them the line's: 255 * 2/3 = 170.
    const RgbaImage line =
        Image(3, 3, {kWhite, kBlack, kWhite, kWhite, kBlack, kWhite, kWhite, kBlack, kWhite});
    const RgbaImage two = ResizeToSquare(line, 2);
    for (const Rgba& c : two.pixels) EXPECT_EQ(c, (Rgba{170, 170, 170, 255}));
    // 4 pixels to 2, the line in the left half: (255 + 0) / 2, rounded up.
    const RgbaImage wide = Image(4, 4,
                                 {kWhite, kBlack, kWhite, kWhite, kWhite, kBlack, kWhite, kWhite,
                                  kWhite, kBlack, kWhite, kWhite, kWhite, kBlack, kWhite, kWhite});
    EXPECT_EQ(ResizeToSquare(wide, 2).pixels,
              (std::vector<Rgba>{{128, 128, 128, 255}, kWhite, {128, 128, 128, 255}, kWhite}));
}

TEST(AreaAverage, TransparentPixelsLendNoColourToAnEdge) {
    // Red beside pixels of the transparent colour, counted as alpha 0: the edge is half as
    // opaque and as red as ever, neither darker nor tinted.
    RgbaImage edge = Image(2, 2, {kRed, kTransparentColour, kRed, kTransparentColour});
    ClearTransparentColour(edge);
    EXPECT_EQ(ResizeToSquare(edge, 1).At(0, 0), (Rgba{255, 0, 0, 128}));
    // Soft alpha weighs the colours: 3/4 of the alpha is blue's, so 3/4 of the colour.
    const RgbaImage soft = Image(2, 1, {{0, 0, 255, 192}, {255, 0, 0, 64}});
    EXPECT_EQ(ResizeToSquare(soft, 1).At(0, 0), (Rgba{64, 0, 191, 64}));
    // Wholly transparent stays so, black at alpha 0.
    EXPECT_EQ(ResizeToSquare(Image(2, 2, std::vector<Rgba>(4, {9, 9, 9, 0})), 1).At(0, 0), kNone);
}

TEST(AreaAverage, ANonSquarePictureIsCentredOnTransparent) {
    const RgbaImage flat = ResizeToSquare(RgbaImage(4, 2, kRed), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(flat.At(x, y), y == 1 || y == 2 ? kRed : kNone) << x << ',' << y;
    // Halved: the middle rows' red covers half of each target pixel.
    EXPECT_EQ(ResizeToSquare(RgbaImage(4, 2, kRed), 2).At(1, 1), (Rgba{255, 0, 0, 128}));
}

TEST(AreaAverage, LargerSizesRepeatPixels) {
    const RgbaImage two = Image(2, 2, {kRed, kBlack, kWhite, kNone});
    const RgbaImage five = ResizeToSquare(two, 5);
    ASSERT_EQ(five.width, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(five.At(x, y), two.At(x * 2 / 5, y * 2 / 5)) << x << ',' << y;
    EXPECT_EQ(ResizeToSquare(two, 2).pixels, two.pixels);
}
