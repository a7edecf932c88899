/*
 * Builds a whole bitmap file in memory: the sizes are worked out first, since both headers carry
 * them ahead of the pixels, then the padded rows follow.
 */
#include "codec/bmp_writer.h"

namespace pictavo::cli {

namespace {
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kResolution = 3780;  // pixels a metre: 96 a inch
}  // namespace

Bytes EncodeBmp24(const RgbaImage& image) {
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of pixels and a
    // stride of 16.
    const uint32_t stride = (uint32_t(image.width) * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * uint32_t(image.height);
    const uint32_t pixelStart = kFileHeaderSize + kInfoHeaderSize;
    Bytes out{'B', 'M'};
    out.reserve(pixelStart + imageSize);
    for (uint32_t field : {pixelStart + imageSize, 0u, pixelStart, kInfoHeaderSize,
                           uint32_t(image.width), uint32_t(image.height)})
        PutU32(out, field);
    PutU16(out, 1);   // planes
    PutU16(out, 24);  // bits per pixel
    for (uint32_t field : {0u, imageSize, kResolution, kResolution, 0u, 0u}) PutU32(out, field);
    // The positive height in the header means bottom-up, so the last row goes first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            // Alpha is a threshold, not a blend: 127 gives the transparent colour, 128 keeps the
            // pixel's own.
            const Rgba c = p.a < 128 ? kTransparentColour : p;
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        out.resize(out.size() + stride - uint32_t(image.width) * 3, 0);
    }
    return out;
}

}  // namespace pictavo::cli
