/*
 * Turns the data of one icon image into a Picture, or into a QImage that keeps its transparency.
 * The leading bytes choose the path: a PNG signature goes through CheckPng and Qt's reader, all
 * else through ReadDibLayout and DecodeDib. On the second path ReadDibLayout does the bounds
 * checking and later steps index the raw bytes without any, so it has to succeed first. Both paths
 * check the sides before pixel memory is allocated, and failures travel back as Result values.
 */
#include "iconfile/icon_decoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <QImage>

#include "iconfile/png_check.h"
#include "picture/byte_order.h"
#include "picture/image_header.h"

namespace pictavo {

namespace {
Failure Refused(FailureKind kind, const char* why) {
    return Failure{kind, QString::fromLatin1(why)};
}

// Each side 1 to kMaxIconSide pixels.
Result<void> CheckSides(int64_t width, int64_t height) {
    // The parameters are 64-bit so that a header's claim is compared as it stands, before it is
    // narrowed to int.
    if (width > kMaxIconSide || height > kMaxIconSide)
        return Refused(FailureKind::TooLarge, "a side of more than 256 pixels");
    if (width < 1 || height < 1) return Refused(FailureKind::Malformed, "a side of no pixels");
    return {};
}

Result<QImage> DecodePngImage(QByteArrayView data) {
    const Result<CheckedPng> png = CheckPng(data);
    if (!png) return png.Error();
    // The sides claimed by the PNG header are checked before Qt decodes, since decoding allocates
    // memory for the whole image.
    if (const Result<void> sides = CheckSides(png->width, png->height); !sides)
        return sides.Error();
    QImage image;
    if (!image.loadFromData(png->stream, "PNG"))
        return Refused(FailureKind::Malformed, "the PNG stream does not decode");
    if (image.width() != png->width || image.height() != png->height)
        return Refused(FailureKind::Malformed, "the PNG stream is not the size its header says");
    return image;
}

Result<Picture> DecodePng(QByteArrayView data) {
    const Result<QImage> image = DecodePngImage(data);
    if (!image) return image.Error();
    return Picture::FromImage(*image);
}

// The fields of the 40-byte header that decoding needs, and where the parts lie.
struct DibLayout {
    int width = 0;
    int height = 0;  // of the image: half the header's height
    int bitCount = 0;
    int64_t paletteCount = 0;
    int64_t colourStride = 0;
    int64_t maskStride = 0;
    int64_t bitsAt = 0;
    int64_t maskAt = 0;
    // False after a successful read only for a 32-bit image whose data ends before a whole mask.
    bool hasMask = false;
};

// On success the palette and the colour bitmap lie inside `data`, and so does the mask when
// hasMask is set. DecodeDib and its helpers rely on this.
Result<DibLayout> ReadDibLayout(QByteArrayView data) {
    if (data.size() < kInfoHeaderSize || U32At(data, 0) != kInfoHeaderSize)
        return Refused(FailureKind::NotRecognised, "no 40-byte image header");
    DibLayout d;
    const int64_t width = I32At(data, 4);
    // The stored height counts colour bitmap and mask together, so 64 gives 32 rows. A negative
    // height stays below 1 after halving and is refused by CheckSides.
    const int64_t height = I32At(data, 8) / 2;
    d.bitCount = U16At(data, kBitCountOffset);
    const uint32_t compression = U32At(data, 16);
    const int64_t coloursUsed = U32At(data, 32);
    const bool knownDepth = d.bitCount == 1 || d.bitCount == 4 || d.bitCount == 8 ||
                            d.bitCount == 16 || d.bitCount == 24 || d.bitCount == 32;
    if (const Result<void> sides = CheckSides(width, height); !sides) return sides.Error();
    // The depth has to be settled here because DecodeColourRow divides 8 by it.
    if (!knownDepth || compression != 0)
        return Refused(FailureKind::NotRecognised, "an image format the decoder does not read");
    d.width = int(width);
    d.height = int(height);
    // Above 8 bits a non-zero `colours used` announces an optional table that is skipped.
    d.paletteCount = d.bitCount <= 8 && coloursUsed == 0 ? int64_t(1) << d.bitCount : coloursUsed;
    // Rounds the row's bits up to whole 4-byte units: 17 pixels of 24 bits are 408 bits, (408 +
    // 31) / 32 = 13 units, 52 bytes.
    d.colourStride = (width * d.bitCount + 31) / 32 * 4;
    d.maskStride = (width + 31) / 32 * 4;
    // The palette count may be any 32-bit number; 64-bit offsets keep the sum from wrapping, so an
    // oversized count fails the size check below.
    d.bitsAt = kInfoHeaderSize + 4 * d.paletteCount;
    d.maskAt = d.bitsAt + d.colourStride * height;
    d.hasMask = d.maskAt + d.maskStride * height <= data.size();
    // A missing mask is accepted at 32 bits alone, where alpha can take its place; with no alpha
    // either, no pixel is masked.
    if (d.maskAt > data.size() || (!d.hasMask && d.bitCount != 32))
        return Refused(FailureKind::Malformed, "the image data ends too soon");
    return d;
}

Colour PaletteColour(QByteArrayView data, int64_t at) {
    return Rgb(uint8_t(data[at + 2]), uint8_t(data[at + 1]), uint8_t(data[at]));
}

// True when some 32-bit pixel has a non-zero alpha byte.
bool HasAlpha(const DibLayout& d, const uint8_t* bits) {
    // One non-zero alpha byte anywhere makes alpha count for the whole image, so the scan stops at
    // the first.
    for (int r = 0; r < d.height; ++r)
        for (int x = 0; x < d.width; ++x)
            if (bits[r * d.colourStride + 4 * x + 3] != 0) return true;
    return false;
}

using Palette = std::array<Colour, 256>;

// The colours of one row of the colour bitmap.
void DecodeColourRow(const DibLayout& d, const uint8_t* row, const Palette& palette, Colour* out) {
    switch (d.bitCount) {
        case 16:
            for (int x = 0; x < d.width; ++x) {
                const int v = row[2 * x] | row[2 * x + 1] << 8;
                // Widens 5 bits to 8 by repeating the top bits at the bottom, so that 0 stays 0,
                // 16 becomes 132 and 31 becomes 255 rather than 248.
                auto five = [](int f) { return (f << 3) | (f >> 2); };
                out[x] = Rgb(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
            }
            return;
        case 24:
            for (int x = 0; x < d.width; ++x)
                out[x] = Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            return;
        case 32:
            for (int x = 0; x < d.width; ++x)
                out[x] = Rgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
            return;
        default: {  // 1, 4 or 8 bits: palette indices, the first pixel in the high bits
            const int perByte = 8 / d.bitCount;
            const int valueMask = (1 << d.bitCount) - 1;
            for (int x = 0; x < d.width; ++x) {
                // At 4 bits, pixel 0 gets shift 4 and pixel 1 shift 0; at 1 bit, pixel 10 is the
                // third in its byte and gets shift 5.
                const int shift = 8 - d.bitCount * (x % perByte + 1);
                out[x] = palette[(row[x / perByte] >> shift) & valueMask];
            }
        }
    }
}

// `alphas`, when given, receives the alpha bytes of a 32-bit image that has alpha and stays
// empty otherwise.
Result<Picture> DecodeDib(QByteArrayView data, std::vector<uint8_t>* alphas = nullptr) {
    const Result<DibLayout> layout = ReadDibLayout(data);
    if (!layout) return layout.Error();
    const DibLayout& d = *layout;
    Palette palette{};  // indices past the palette stay black
    // The cap keeps a count above 2^bits from overrunning the 256-colour array; the surplus
    // entries are still skipped, as bitsAt counts them all.
    const int64_t entries =
        d.bitCount <= 8 ? std::min<int64_t>(d.paletteCount, 1 << d.bitCount) : 0;
    for (int64_t i = 0; i < entries; ++i) palette[i] = PaletteColour(data, kInfoHeaderSize + 4 * i);
    const auto* bits = reinterpret_cast<const uint8_t*>(data.data() + d.bitsAt);
    // Without a whole mask this pointer must not be read; maskRow below is null in that case.
    const auto* mask = reinterpret_cast<const uint8_t*>(data.data() + d.maskAt);
    const bool alpha = d.bitCount == 32 && HasAlpha(d, bits);
    const size_t count = size_t(d.width) * d.height;
    const bool keepAlpha = alphas && alpha;
    if (keepAlpha) alphas->assign(count, 0);
    std::vector<Colour> pixels(count);
    std::vector<bool> masked(count);
    bool anyMasked = false;
    for (int r = 0; r < d.height; ++r) {
        const uint8_t* row = bits + r * d.colourStride;
        const uint8_t* maskRow = d.hasMask ? mask + r * d.maskStride : nullptr;
        // Stored rows run bottom-up and Picture rows top-down: in a 32x32 image, stored row 0
        // fills the pixels from index 31 * 32 = 992.
        const size_t line = size_t(d.height - 1 - r) * d.width;
        DecodeColourRow(d, row, palette, &pixels[line]);
        for (int x = 0; x < d.width; ++x) {
            // With alpha in use the AND mask is ignored, even when present. Otherwise the leftmost
            // pixel is the highest bit: x = 10 tests 0x20 in byte 1.
            const bool m =
                alpha ? row[4 * x + 3] < 128 : maskRow && (maskRow[x / 8] & (0x80 >> (x % 8)));
            masked[line + x] = m;
            anyMasked = anyMasked || m;
            if (keepAlpha) (*alphas)[line + x] = row[4 * x + 3];
        }
    }
    if (!anyMasked) masked.clear();
    return Picture(d.width, d.height, std::move(pixels), std::move(masked));
}
}  // namespace

Result<Picture> DecodeIconImage(QByteArrayView data) {
    return IsPng(data) ? DecodePng(data) : DecodeDib(data);
}

Result<QImage> DecodeIconImageWithAlpha(QByteArrayView data) {
    if (IsPng(data)) {
        const Result<QImage> image = DecodePngImage(data);
        if (!image) return image.Error();
        // ARGB32 is not premultiplied, so a transparent pixel can keep its colour.
        return image->convertToFormat(QImage::Format_ARGB32);
    }
    std::vector<uint8_t> alphas;
    const Result<Picture> decoded = DecodeDib(data, &alphas);
    if (!decoded) return decoded.Error();
    const Picture& picture = *decoded;
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            // A stored alpha of 100 is written as 100 here, although the Picture marks that pixel
            // as masked. `alphas` is indexed top-down like the Picture, as DecodeDib has already
            // turned the rows.
            const int alpha = !alphas.empty()        ? alphas[size_t(y) * picture.Width() + x]
                              : picture.Masked(x, y) ? 0
                                                     : 255;
            const Colour c = picture.Pixel(x, y);
            line[x] = qRgba(RedByte(c), GreenByte(c), BlueByte(c), alpha);
        }
    }
    return image;
}

}  // namespace pictavo
