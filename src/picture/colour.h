#pragma once

#include <cstdint>

#include <QRgb>

namespace pictavo {

// A colour is 0x00BBGGRR everywhere in the model (red in the low byte).
using Colour = uint32_t;

// Background of every icon, layer and scratch surface; layer pixels of this colour let the
// layers below show through, and become mask bits in a saved icon.
inline constexpr Colour kTransparent = 0x00808000;
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kGrey = 0x00808080;

inline constexpr Colour Rgb(int r, int g, int b) {
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}
// The bytes of a colour, masked: what lies above 0x00FFFFFF is ignored. For pixels and the
// conversions at the edge; SplitRgb below is the arithmetic split of the behaviour.
inline constexpr int RedByte(Colour c) {
    return c & 0xFF;
}
inline constexpr int GreenByte(Colour c) {
    return (c >> 8) & 0xFF;
}
inline constexpr int BlueByte(Colour c) {
    return (c >> 16) & 0xFF;
}

struct RgbParts {
    int32_t red;
    int32_t green;
    int32_t blue;
};

// SplitRgb, the floor rule: blue = floor(c / 65536), green = floor((c - 65536 blue) / 256),
// red = c - 65536 blue - 256 green. For a colour 0x00BBGGRR these are its bytes; for other
// numbers the rule goes on (-1, "no pixel", gives red 255, green 255, blue -1; a value above
// 0x00FFFFFF gives a blue above 255). Defined for -2^31 <= c < 2^32.
inline constexpr RgbParts SplitRgb(int64_t c) {
    const int64_t blue = c >= 0 ? c / 65536 : -((-c + 65535) / 65536);
    const int64_t rest = c - 65536 * blue;  // 0..65535
    const int64_t green = rest / 256;
    return {int32_t(rest - 256 * green), int32_t(green), int32_t(blue)};
}

inline constexpr QRgb ToQRgb(Colour c) {
    return qRgb(RedByte(c), GreenByte(c), BlueByte(c));
}
inline constexpr Colour FromQRgb(QRgb q) {
    return Rgb(qRed(q), qGreen(q), qBlue(q));
}

}  // namespace pictavo
