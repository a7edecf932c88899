#pragma once

// Bitmaps as the editor saves them: 24 bits, bottom-up, a 40-byte header (sync:
// EncodeBmp in src/picture/bmp_codec.cpp). Pixels of alpha below 128, masked in the editor's
// eyes, are written in the transparent colour.

#include "codec/bytes.h"
#include "codec/rgba_image.h"

namespace pictavo::cli {

Bytes EncodeBmp24(const RgbaImage& image);

}  // namespace pictavo::cli
