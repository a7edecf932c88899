/*
 * Turns the bytes of a picture file into a Picture, with its own decoder for uncompressed bitmaps
 * and Qt for the rest. DecodeBmp has ReadLayout check the header and fill a Layout, then checks
 * that the pixel rows lie within the bytes, and only then walks them, since the helpers that fetch
 * numbers check no bounds. A refusal at any step comes back as the empty picture, which is also
 * what sends DecodePicture on to Qt.
 */
#include "picture/bmp_reader.h"

#include <bit>
#include <cstdint>

#include <QImage>

#include "picture/whole_file.h"

namespace pictavo {

namespace {
constexpr qsizetype kFileHeader = 14;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitfields = 3;
constexpr uint32_t kAlphaBitfields = 6;
constexpr int64_t kMaxPixels = int64_t(1) << 26;

// The casts through uint8_t matter where char is signed: a byte of 0xFF would otherwise widen to
// 0xFFFFFFFF and spoil the bytes above it. The caller makes sure that at + 3 is inside the bytes.
uint32_t U32(QByteArrayView b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(QByteArrayView b, qsizetype at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// One colour channel: where its bits lie in a pixel and how to widen them to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    explicit Channel(uint32_t m = 0) : mask(m) {
        // A zero mask would give a shift of 32, which is undefined for a 32-bit number.
        if (!m) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    // Masks must be runs of bits.
    bool Valid() const { return !mask || (max & (max + 1)) == 0; }
    // Scales to 0..255, adding half of max to round. With mask 0x7C00, shift is 10 and max 31, so
    // 31 gives 255 and 16 gives 4095 / 31 = 132. The product is 64-bit because a wide mask would
    // overflow 32 bits.
    int Value(uint32_t pixel, int absent) const {
        if (!mask) return absent;
        return int((uint64_t((pixel & mask) >> shift) * 255 + max / 2) / max);
    }
};

struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bpp = 0;
    qsizetype pixelStart = 0;
    Channel red, green, blue, alpha;
};

// Returns true so that ReadLayout can pass the result on. Alpha keeps its zero mask, so the top
// bit of a 16-bit pixel and the top byte of a 32-bit one are ignored.
bool DefaultMasks(Layout& l) {
    if (l.bpp == 16) {
        l.red = Channel(0x7C00), l.green = Channel(0x03E0), l.blue = Channel(0x001F);
    } else {
        l.red = Channel(0xFF0000), l.green = Channel(0x00FF00), l.blue = Channel(0x0000FF);
    }
    return true;
}

bool ReadMasks(QByteArrayView b, uint32_t headerSize, uint32_t compression, Layout& l) {
    // A 40-byte header keeps its masks right after it; larger headers hold them inside.
    const qsizetype at = kFileHeader + 40;
    const bool withAlpha = headerSize >= 56 || compression == kAlphaBitfields;
    // ReadLayout has checked only the first 54 bytes; the masks need 66, or 70 with alpha.
    if (b.size() < at + (withAlpha ? 16 : 12)) return false;
    l.red = Channel(U32(b, at));
    l.green = Channel(U32(b, at + 4));
    l.blue = Channel(U32(b, at + 8));
    if (withAlpha) l.alpha = Channel(U32(b, at + 12));
    return l.red.Valid() && l.green.Valid() && l.blue.Valid() && l.alpha.Valid();
}

bool ReadLayout(QByteArrayView b, Layout& l) {
    if (b.size() < kFileHeader + 40 || b[0] != 'B' || b[1] != 'M') return false;
    const uint32_t headerSize = U32(b, kFileHeader);
    if (headerSize < 40 || headerSize > 1024) return false;
    const int32_t width = int32_t(U32(b, kFileHeader + 4));
    const int32_t height = int32_t(U32(b, kFileHeader + 8));
    l.bpp = U16(b, kFileHeader + 14);
    const uint32_t compression = U32(b, kFileHeader + 16);
    // INT32_MIN has no positive counterpart, so negating it below would overflow.
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    l.width = width;
    l.topDown = height < 0;
    l.height = l.topDown ? -height : height;
    if (int64_t(l.width) * l.height > kMaxPixels) return false;
    if (l.bpp != 16 && l.bpp != 24 && l.bpp != 32) return false;
    l.pixelStart = U32(b, 10);
    if (compression == kRgb) return DefaultMasks(l);
    if ((compression == kBitfields || compression == kAlphaBitfields) && l.bpp != 24)
        return ReadMasks(b, headerSize, compression, l);
    return false;
}

uint32_t PixelAt(QByteArrayView row, int x, int bpp) {
    const qsizetype at = qsizetype(x) * (bpp / 8);
    if (bpp == 16) return U16(row, at);
    if (bpp == 24)
        return uint32_t(uint8_t(row[at])) | uint32_t(uint8_t(row[at + 1])) << 8 |
               uint32_t(uint8_t(row[at + 2])) << 16;
    return U32(row, at);
}
}  // namespace

Picture DecodeBmp(QByteArrayView bytes) {
    Layout l;
    if (!ReadLayout(bytes, l)) return {};
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, which take 3 units,
    // 12 bytes.
    const qsizetype stride = ((qsizetype(l.width) * l.bpp + 31) / 32) * 4;
    // pixelStart is still as the file gave it; sliced() below relies on this check.
    if (l.pixelStart < kFileHeader + 40 || l.pixelStart + stride * l.height > bytes.size())
        return {};
    const size_t count = size_t(l.width) * l.height;
    std::vector<Colour> pixels(count);
    std::vector<uint8_t> alphas(l.alpha.mask ? count : 0);
    bool anyAlpha = false;
    for (int y = 0; y < l.height; ++y) {
        const int fileRow = l.topDown ? y : l.height - 1 - y;
        const QByteArrayView row = bytes.sliced(l.pixelStart + stride * fileRow, stride);
        for (int x = 0; x < l.width; ++x) {
            const uint32_t p = PixelAt(row, x, l.bpp);
            const size_t i = size_t(y) * l.width + x;
            pixels[i] = Rgb(l.red.Value(p, 0), l.green.Value(p, 0), l.blue.Value(p, 0));
            if (alphas.empty()) continue;
            alphas[i] = uint8_t(l.alpha.Value(p, 255));
            anyAlpha |= alphas[i] != 0;
        }
    }
    std::vector<bool> mask;
    if (anyAlpha) {
        mask.resize(count);
        for (size_t i = 0; i < count; ++i) mask[i] = alphas[i] < 128;
    }
    return Picture(l.width, l.height, std::move(pixels), std::move(mask));
}

Picture DecodePicture(const QByteArray& bytes) {
    // Our decoder goes first for the bitmaps it knows: Qt widens 5- and 6-bit channels by a
    // plain shift, so its white of a 16-bit bitmap is not white.
    Picture picture = DecodeBmp(bytes);
    // A bitmap that DecodeBmp found damaged also goes to Qt for a second try.
    return picture.IsEmpty() ? Picture::FromImage(QImage::fromData(bytes)) : picture;
}

Picture ReadPictureFile(const QString& path) {
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    return bytes ? DecodePicture(*bytes) : Picture();
}

}  // namespace pictavo
