#pragma once

// PNG streams through libpng, for the command line's icon entries and extracted pictures.
//
// The encoder picks the smallest form that gives every pixel and alpha back exactly: grey
// where red, green and blue agree, a palette of 1 to 8 bits where at most 256 colours occur,
// else RGB; alpha as a tRNS colour key where one colour (black, for grey) marks every
// transparent pixel and no other, else as an alpha channel (or tRNS palette entries). Palettes and
// packed grey go unfiltered, other forms through libpng's adaptive filters, all at zlib's best
// compression: icon pictures are small, so the strongest settings cost little time.

#include <string>

#include "codec/bytes.h"
#include "codec/rgba_image.h"

namespace pictavo::cli {

Bytes EncodePng(const RgbaImage& image);

// The stream as RGBA; false with `error` when libpng refuses it. Sides beyond `maxSide` are
// refused before any pixel is decoded.
bool DecodePng(ByteView data, int maxSide, RgbaImage& image, std::string& error);

}  // namespace pictavo::cli
