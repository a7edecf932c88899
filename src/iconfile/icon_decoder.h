#pragma once

// The icon image decoder: turns the image data of one directory entry into a picture whose
// masked pixels carry the mask, so that put into a surface they take its BackColor.
//
// Accepted, everything else refused (a failure that names why):
// - BMP-style images: a 40-byte header (width; height twice the image's, colour bitmap and
//   mask stacked; bit count 1, 4, 8, 16, 24 or 32; compression 0), a palette of 4-byte
//   entries (blue, green, red, 0) for 1, 4 and 8 bits (`colours used` entries, or 2^bits when
//   0), the colour bitmap and the 1-bit AND mask (1 = masked), rows bottom-up, each padded to
//   a multiple of 4 bytes. sync: icon_writer.cpp writes this layout. Palette, colour bitmap
//   and (below 32 bits) mask must lie wholly inside the data. Palette indices past the
//   palette are black. 16-bit pixels are 5-5-5. A 32-bit pixel is masked when its alpha is
//   below 128; when every alpha byte is 0 the image has no alpha and the AND mask decides.
// - PNG streams, checked chunk by chunk first (png_check.h), decoded by Qt's PNG reader;
//   pixels with alpha below 128 are masked.
// Either way, each side is 1 to kMaxIconSide pixels. That bounds what a hostile file can
// make the decoder allocate, whatever its headers claim.

#include <QByteArrayView>
#include <QImage>

#include "picture/picture.h"
#include "picture/result.h"

namespace pictavo {

// The largest side of an icon image: the most an icon directory can name (its byte 0).
inline constexpr int kMaxIconSide = 256;

Result<Picture> DecodeIconImage(QByteArrayView data);

// The same image with its transparency, for writing it out as PNG: a PNG stream as it is; a
// BMP-style image with its alpha bytes when it has them, else its masked pixels fully
// transparent and the others opaque. The colour of a transparent pixel is kept. Refused where
// DecodeIconImage refuses.
Result<QImage> DecodeIconImageWithAlpha(QByteArrayView data);

}  // namespace pictavo
