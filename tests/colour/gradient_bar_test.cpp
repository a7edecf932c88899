/*
 * Draws gradient bars of several widths and compares single pixels with worked-out values. A
 * channel's step per column is its difference divided by the width or by 255, whichever is
 * smaller, so a bar narrower than 256 columns stops short of its end colour.
 */
#include <gtest/gtest.h>

#include "colour/gradient_bar.h"
#include "picture/surface.h"

using namespace pictavo;

namespace {
int Red(const Surface& bar, int x) {
    return RedByte(Colour(bar.GetPixel(x, 0)));
}
}  // namespace

TEST(GradientBar, WideBarReachesEndColourAtColumn255AndHoldsIt) {
    Surface bar(300, 16);
    DrawGradientBar(bar, kBlack, kWhite);
    for (int x : {0, 1, 128, 254, 255, 256, 299}) {
        const int grey = std::min(x, 255);
        EXPECT_EQ(bar.GetPixel(x, 0), Rgb(grey, grey, grey)) << "x = " << x;
        EXPECT_EQ(bar.GetPixel(x, 15), bar.GetPixel(x, 0)) << "whole column, x = " << x;
    }
}

// Steps are single precision: 2.55 added ten times lands just below 25.5.
TEST(GradientBar, NarrowBarFollowsSinglePrecisionSteps) {
    Surface bar(100, 4);
    DrawGradientBar(bar, kBlack, kWhite);
    // Exact sums would be 25.5 at column 10 and 178.5 at column 70, rounding to the even 26 and
    // 178. The accumulated error makes them 25 and 179.
    const std::pair<int, int> expected[] = {{0, 0}, {1, 3}, {10, 25}, {70, 179}, {99, 252}};
    for (auto [x, grey] : expected) EXPECT_EQ(bar.GetPixel(x, 2), Rgb(grey, grey, grey)) << x;
}

TEST(GradientBar, HalvesRoundToEven) {
    Surface bar(4, 2);
    DrawGradientBar(bar, kBlack, Rgb(2, 0, 0));  // 0, 0.5, 1, 1.5
    EXPECT_EQ(Red(bar, 0), 0);
    EXPECT_EQ(Red(bar, 1), 0);
    EXPECT_EQ(Red(bar, 2), 1);
    EXPECT_EQ(Red(bar, 3), 2);
}

TEST(GradientBar, ChannelsRunIndependentlyInBothDirections) {
    Surface bar(256, 1);
    DrawGradientBar(bar, Rgb(255, 0, 100), Rgb(0, 255, 100));
    EXPECT_EQ(bar.GetPixel(0, 0), Rgb(255, 0, 100));
    EXPECT_EQ(bar.GetPixel(255, 0), Rgb(0, 255, 100));
    // One step per column: red falls to 255 - 100, green rises to 100 and blue stays.
    EXPECT_EQ(bar.GetPixel(100, 0), Rgb(155, 100, 100));
}
