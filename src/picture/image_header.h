#pragma once

// The 40-byte image header that begins each image of an icon file and follows a BMP file's own
// header: its size and the fields that more than one reader looks at.

#include <cstdint>

namespace pictavo {

inline constexpr uint32_t kInfoHeaderSize = 40;
// The bits per pixel, two bytes.
inline constexpr int kBitCountOffset = 14;

}  // namespace pictavo
