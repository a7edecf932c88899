/*
 * Paints a left-to-right blend of two colours into a surface. The start colour is split into float
 * channels, and after each column a fixed step per channel is added, so rounding to whole values
 * affects only what is drawn and never builds up.
 */
#include "colour/gradient_bar.h"

#include <algorithm>
#include <cmath>

#include "picture/surface.h"

namespace pictavo {

namespace {
// Single precision on purpose: the columns land where float steps put them.
struct Channels {
    float red;
    float green;
    float blue;
};

Channels ToChannels(Colour c) {
    const RgbParts parts = SplitRgb(c);
    return {float(parts.red), float(parts.green), float(parts.blue)};
}

int RoundHalfEven(float v) {
    return int(std::nearbyint(v));
}
}  // namespace

void DrawGradientBar(Surface& bar, Colour from, Colour to) {
    Channels value = ToChannels(from);
    const Channels end = ToChannels(to);
    const int w = bar.Width();
    // From 256 columns on, black to white steps by exactly 1 a column; a bar 100 wide steps by
    // 2.55.
    const float n = float(w < 256 ? w : 255);
    // An empty bar would divide by zero below.
    if (n <= 0) return;
    const Channels step = {(end.red - value.red) / n, (end.green - value.green) / n,
                           (end.blue - value.blue) / n};
    for (int x = 0; x <= w; ++x) {
        value.red = std::clamp(value.red, 0.0f, 255.0f);
        value.green = std::clamp(value.green, 0.0f, 255.0f);
        value.blue = std::clamp(value.blue, 0.0f, 255.0f);
        const Colour c =
            Rgb(RoundHalfEven(value.red), RoundHalfEven(value.green), RoundHalfEven(value.blue));
        bar.FillBox(x, 0, x, bar.Height(), c);
        value.red += step.red;
        value.green += step.green;
        value.blue += step.blue;
    }
    bar.Refresh();
}

}  // namespace pictavo
