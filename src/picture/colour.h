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
inline constexpr int RedOf(Colour c) {
    return c & 0xFF;
}
inline constexpr int GreenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
inline constexpr int BlueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

inline constexpr QRgb ToQRgb(Colour c) {
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}
inline constexpr Colour FromQRgb(QRgb q) {
    return Rgb(qRed(q), qGreen(q), qBlue(q));
}

}  // namespace pictavo
