#include "iconfile/icon_writer.h"

#include <algorithm>

#include "document/icon_size.h"
#include "picture/byte_order.h"
#include "picture/image_header.h"

namespace pictavo {

namespace {
constexpr int kFileHeaderSize = 6;
constexpr int kEntrySize = 16;

// The header's image-size field as the editor has always written it: colour bitmap and mask
// for 16 pixels, the colour bitmap alone for 32 and 48 (832, 3072, 6912). Readers do not rely
// on it for uncompressed images.
uint32_t ImageSizeField(int w) {
    return 3 * w * w + (w == 16 ? MaskStride(w) * w : 0);
}

// sync: icon_decoder.cpp reads this header, bitmap and mask layout.
QByteArray EncodeImage(const Picture& p, Colour back) {
    const int w = p.Width();
    const int h = p.Height();
    if (h != w || !IsIconSize(w)) throw UnsupportedIconSize();
    const int stride = MaskStride(w);

    QByteArray out;
    out.reserve(kInfoHeaderSize + 3 * w * h + stride * h);
    for (uint32_t field : {uint32_t(kInfoHeaderSize), uint32_t(w), uint32_t(2 * w)})
        AppendU32(out, field);
    AppendU16(out, 1);   // planes
    AppendU16(out, 24);  // bits per pixel
    AppendU32(out, 0);   // compression
    AppendU32(out, ImageSizeField(w));
    for (int i = 0; i < 4; ++i) AppendU32(out, 0);  // resolutions, colours used and important
    out.resize(kInfoHeaderSize + 3 * w * h + stride * h);
    auto* o = reinterpret_cast<uint8_t*>(out.data()) + kInfoHeaderSize;

    // Colour bitmap, rows from the bottom up; transparent pixels are written black.
    const std::vector<Colour>& pixels = p.Pixels();
    const bool hasMask = p.HasMask();
    std::vector<uint8_t> clear(pixels.size());
    bool anyClear = false;
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            clear[i] = (hasMask && p.Masked(x, y)) || pixels[i] == back;
            anyClear = anyClear || clear[i];
            const Colour c = clear[i] ? kBlack : pixels[i];
            *o++ = uint8_t(BlueByte(c));
            *o++ = uint8_t(GreenByte(c));
            *o++ = uint8_t(RedByte(c));
        }
    }
    // Mask: all 00 without a transparent pixel. Else cell j of a row holds pixels 8j..8j+7,
    // the first in the most significant bit, and the cells past the row's pixels are padding,
    // written FF.
    if (!anyClear) {
        std::fill_n(o, stride * h, 0);
        return out;
    }
    for (int y = h - 1; y >= 0; --y) {
        const uint8_t* row = &clear[size_t(y) * w];
        for (int j = 0; j < stride; ++j) {
            uint8_t cell = 0xFF;
            if (8 * j < w) {
                cell = 0;
                for (int bit = 0; bit < 8 && 8 * j + bit < w; ++bit)
                    cell |= uint8_t(row[8 * j + bit] << (7 - bit));
            }
            *o++ = cell;
        }
    }
    return out;
}
}  // namespace

int MaskStride(int width) {
    if (width >= 0 && width <= 32) return 4;
    if (width >= 33 && width <= 48) return 8;
    return 0;
}

QByteArray EncodeIconImage(const Surface& surface) {
    return EncodeImage(surface.Snapshot(), surface.BackColor());
}

QByteArray EncodeIconImage(const Picture& picture) {
    return EncodeImage(picture, kTransparent);
}

QByteArray EncodeIcon(const Surface& surface) {
    return EncodeIconSet({{surface.Width(), surface.Height(), EncodeIconImage(surface)}});
}

QByteArray EncodeIcon(const Picture& picture) {
    return EncodeIconSet({{picture.Width(), picture.Height(), EncodeIconImage(picture)}});
}

// sync: icon_reader.h describes the header and directory that this writes.
QByteArray EncodeIconSet(const std::vector<IconImage>& images) {
    const int n = int(images.size());
    QByteArray out;
    AppendU16(out, 0);  // reserved
    AppendU16(out, 1);  // type: icon
    AppendU16(out, uint32_t(n));
    uint32_t offset = kFileHeaderSize + kEntrySize * n;
    for (const IconImage& image : images) {
        // A side of 256 is written as byte 0, as the icon format names it.
        out.append(char(image.Width & 0xFF)).append(char(image.Height & 0xFF));
        out.append(QByteArray(6, '\0'));  // colour count, reserved, planes, bit count
        AppendU32(out, uint32_t(image.Bytes.size()));
        AppendU32(out, offset);
        offset += uint32_t(image.Bytes.size());
    }
    for (const IconImage& image : images) out.append(image.Bytes);
    return out;
}

}  // namespace pictavo
