/*
 * Turns icon files into pictures and back. Going in, the directory is split into entries whose
 * data are views of the caller's file bytes, so those bytes must outlive the entries. Each view is
 * then told apart by its signature: a PNG stream goes to the PNG codec, and anything else is taken
 * as a BMP-style image, whose sizes are all checked in one function before a pixel is read. Going
 * out, each picture is encoded to its own run of bytes first, and the runs are then joined behind
 * a directory whose offsets come from their lengths. The functions share no state.
 */
#include "codec/ico_format.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "codec/png_codec.h"

namespace pictavo::cli {

namespace {
constexpr int kFileHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(ByteView data) {
    return data.size() >= 8 && std::equal(kPngSignature, kPngSignature + 8, data.begin());
}

int SideOfByte(uint8_t b) {
    return b == 0 ? 256 : b;
}

// Where the parts of a BMP-style image lie, as the editor's decoder finds them.
struct DibLayout {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    // Entries as the header states them, which can be more than the 256 a palette holds.
    int64_t paletteCount = 0;
    int64_t colourStride = 0;
    int64_t maskStride = 0;
    // This and maskAt count bytes from the start of the image header.
    int64_t bitsAt = 0;
    int64_t maskAt = 0;
    bool hasMask = false;
};

// Checks everything DecodeDib relies on: once this returns true, the palette, the colour rows and,
// with hasMask, the mask rows lie within `data`. On false, `d` may be partly filled.
bool ReadDibLayout(ByteView data, DibLayout& d, std::string& error) {
    if (data.size() < kInfoHeaderSize || U32At(data, 0) != kInfoHeaderSize) {
        error = "no 40-byte image header";
        return false;
    }
    const int64_t width = I32At(data, 4);
    // The stored height counts the colour bitmap and the mask together, so 64 means 32 rows. It is
    // read as signed, so a negative height fails the range check below.
    const int64_t height = I32At(data, 8) / 2;
    d.bitCount = U16At(data, 14);
    const int64_t coloursUsed = U32At(data, 32);
    if (width > kMaxIcoSide || height > kMaxIcoSide || width < 1 || height < 1) {
        error = "a side of no pixels or of more than 256";
        return false;
    }
    const bool knownDepth = d.bitCount == 1 || d.bitCount == 4 || d.bitCount == 8 ||
                            d.bitCount == 16 || d.bitCount == 24 || d.bitCount == 32;
    if (!knownDepth || U32At(data, 16) != 0) {
        error = "an image format the decoder does not read";
        return false;
    }
    d.width = int(width);
    d.height = int(height);
    // Above 8 bits a non-zero `colours used` announces an optional table that is skipped.
    d.paletteCount = d.bitCount <= 8 && coloursUsed == 0 ? int64_t(1) << d.bitCount : coloursUsed;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    d.colourStride = (width * d.bitCount + 31) / 32 * 4;
    d.maskStride = (width + 31) / 32 * 4;
    // In 64 bits, since four times a 32-bit palette count would overflow 32.
    d.bitsAt = kInfoHeaderSize + 4 * d.paletteCount;
    d.maskAt = d.bitsAt + d.colourStride * height;
    const int64_t size = int64_t(data.size());
    d.hasMask = d.maskAt + d.maskStride * height <= size;
    // Only a 32-bit image may lack its mask, as its alpha bytes can stand in for it.
    if (d.maskAt > size || (!d.hasMask && d.bitCount != 32)) {
        error = "the image data ends too soon";
        return false;
    }
    return true;
}

using Palette = std::array<Rgba, 256>;

// One pixel of a stored row. At 4 bits, x = 1 gives perByte 2 and shift 0, the low half of byte 0.
Rgba ColourOfRow(const DibLayout& d, const uint8_t* row, const Palette& palette, int x) {
    switch (d.bitCount) {
        case 16: {
            const int v = row[2 * x] | row[2 * x + 1] << 8;
            // Repeating the top three bits below spreads 0..31 over the whole of 0..255: 31
            // becomes 248 | 7 = 255, where a plain shift would stop at 248.
            auto five = [](int f) { return uint8_t((f << 3) | (f >> 2)); };
            return {five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31), 255};
        }
        case 24:
            return {row[3 * x + 2], row[3 * x + 1], row[3 * x], 255};
        case 32:
            return {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
        default: {  // palette indices, the first pixel in the high bits
            const int perByte = 8 / d.bitCount;
            const int shift = 8 - d.bitCount * (x % perByte + 1);
            return palette[(row[x / perByte] >> shift) & ((1 << d.bitCount) - 1)];
        }
    }
}

bool DecodeDib(ByteView data, RgbaImage& image, std::string& error) {
    DibLayout d;
    if (!ReadDibLayout(data, d, error)) return false;
    Palette palette;
    palette.fill({0, 0, 0, 255});  // indices past the palette are black
    // Entries past what an index can reach are not loaded, which also keeps the loop inside the
    // array; bitsAt still counts them, so the pixels are found after the whole table.
    const int64_t entries =
        d.bitCount <= 8 ? std::min<int64_t>(d.paletteCount, 1 << d.bitCount) : 0;
    for (int64_t i = 0; i < entries; ++i) {
        const uint64_t at = kInfoHeaderSize + 4 * uint64_t(i);
        palette[size_t(i)] = {data[at + 2], data[at + 1], data[at], 255};
    }
    const uint8_t* bits = data.data() + d.bitsAt;
    const uint8_t* mask = data.data() + d.maskAt;
    bool alpha = false;  // a 32-bit image whose alpha bytes are all 0 has none
    if (d.bitCount == 32)
        for (int64_t i = 0; i < d.colourStride * d.height && !alpha; i += 4)
            alpha = bits[i + 3] != 0;
    image = RgbaImage(d.width, d.height);
    for (int r = 0; r < d.height; ++r) {
        const uint8_t* row = bits + r * d.colourStride;
        // The mask counts only when no alpha byte is set; without either, every pixel comes out
        // opaque.
        const uint8_t* maskRow = d.hasMask ? mask + r * d.maskStride : nullptr;
        for (int x = 0; x < d.width; ++x) {
            Rgba c = ColourOfRow(d, row, palette, x);
            if (!alpha) c.a = maskRow && (maskRow[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;
            image.At(x, d.height - 1 - r) = c;
        }
    }
    return true;
}

// The header of a BMP-style entry. The image-size field holds colour bitmap and mask, but for
// 24-bit images of 32 and 48 pixels, where ico-pack has always written the colour bitmap alone.
void PutInfoHeader(Bytes& out, int side, int bitCount, uint32_t colourBytes, uint32_t maskBytes) {
    const bool legacy = bitCount == 24 && (side == 32 || side == 48);
    for (uint32_t field : {kInfoHeaderSize, uint32_t(side), uint32_t(2 * side)}) PutU32(out, field);
    PutU16(out, 1);  // planes
    PutU16(out, uint32_t(bitCount));
    PutU32(out, 0);  // compression
    PutU32(out, colourBytes + (legacy ? 0 : maskBytes));
    for (int i = 0; i < 4; ++i) PutU32(out, 0);  // resolutions, colours used and important
}

// The AND mask, rows bottom-up. All 00 when no pixel is clear; else cell j of a row holds
// pixels 8j..8j+7, the first in the high bit, and whole cells past the row are FF, as ico-pack
// has always written it.
void PutMask(Bytes& out, const std::vector<uint8_t>& clear, int side) {
    // `clear` must hold only 0 and 1, since its values are shifted straight into the mask bits.
    const int stride = (side + 31) / 32 * 4;
    if (std::find(clear.begin(), clear.end(), 1) == clear.end()) {
        out.insert(out.end(), size_t(stride) * side, 0);
        return;
    }
    for (int y = side - 1; y >= 0; --y) {
        const uint8_t* row = &clear[size_t(y) * side];
        for (int j = 0; j < stride; ++j) {
            uint8_t cell = 0xFF;
            // With a side of 20 the stride is 4: cell 2 holds pixels 16 to 19 in its high half and
            // zeros below, and cell 3 is FF.
            if (8 * j < side) {
                cell = 0;
                for (int bit = 0; bit < 8 && 8 * j + bit < side; ++bit)
                    cell |= uint8_t(row[8 * j + bit] << (7 - bit));
            }
            out.push_back(cell);
        }
    }
}

// The side is taken from the width alone, so the picture must be square.
Bytes EncodeDib(const RgbaImage& image, int bitCount) {
    const int side = image.width;
    const int bytesPerPixel = bitCount / 8;
    const uint32_t colourStride = (uint32_t(side) * bytesPerPixel + 3) / 4 * 4;
    const uint32_t maskStride = (uint32_t(side) + 31) / 32 * 4;
    Bytes out;
    out.reserve(kInfoHeaderSize + (colourStride + maskStride) * side);
    PutInfoHeader(out, side, bitCount, colourStride * side, maskStride * side);
    std::vector<uint8_t> clear(image.pixels.size());
    for (size_t i = 0; i < clear.size(); ++i)
        clear[i] = bitCount == 32 ? image.pixels[i].a == 0 : image.pixels[i].a < 128;
    for (int y = side - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < side; ++x) {
            const Rgba c = image.At(x, y);
            // Windows combines the colour with the screen by XOR where the mask is set, so
            // anything but black would show there.
            const bool black = bitCount == 24 && clear[size_t(y) * side + x];
            out.push_back(black ? 0 : c.b);
            out.push_back(black ? 0 : c.g);
            out.push_back(black ? 0 : c.r);
            if (bitCount == 32) out.push_back(c.a);
        }
        // The explicit 0 matters: Bytes leaves new elements unset when resized without a value.
        out.resize(rowStart + colourStride, 0);
    }
    PutMask(out, clear, side);
    return out;
}

// Reads depth and colour type at their fixed places in a leading IHDR chunk: 8 bytes of signature,
// 8 of chunk length and type, 8 of width and height, then bytes 24 and 25. Depth 8 with colour
// type 6 gives 32.
int PngBitsPerPixel(ByteView data) {
    if (data.size() < 26) return 0;
    const int depth = data[24];
    switch (data[25]) {
        case 0:  // grey
        case 3:  // palette
            return depth;
        case 2:
            return 3 * depth;
        case 4:
            return 2 * depth;
        case 6:
            return 4 * depth;
        default:
            return 0;
    }
}
}  // namespace

bool HasIcoHeader(ByteView file) {
    return file.size() >= 4 && file[0] == 0 && file[1] == 0 && file[2] == 1 && file[3] == 0;
}

// A file without the icon header is no error: the result is true with `valid` false, so callers
// must look at both. On failure the entries read so far stay in `directory`.
bool ReadIcoDirectory(ByteView file, IcoDirectory& directory, std::string& error) {
    directory = {};
    if (!HasIcoHeader(file)) return true;
    directory.valid = true;
    const int count = file.size() > 4 ? file[4] : 0;
    for (int i = 0; i < count; ++i) {
        const size_t at = kFileHeaderSize + size_t(kEntrySize) * i;
        // Three bytes are enough for an entry; size and offset bytes missing past the end read as
        // 0.
        if (file.size() < at + 3) {
            error = "the directory is cut short";
            return false;
        }
        IcoEntry e;
        e.width = SideOfByte(file[at]);
        e.height = SideOfByte(file[at + 1]);
        e.colourCount = file[at + 2];
        e.bytes = U32At(file, at + 8);
        e.offset = U32At(file, at + 12);
        // Clamping the offset first keeps the subtraction below from wrapping. In a 100-byte file,
        // offset 90 with 50 bytes gives 10 bytes, and offset 200 gives none.
        const size_t start = std::min<size_t>(e.offset, file.size());
        e.data = file.subspan(start, std::min<size_t>(e.bytes, file.size() - start));
        directory.entries.push_back(e);
    }
    return true;
}

IcoImageKind KindOfIcoImage(ByteView data) {
    if (IsPng(data)) return {true, PngBitsPerPixel(data)};
    return {false, data.size() >= 16 ? U16At(data, 14) : 0};
}

bool DecodeIcoImage(ByteView data, RgbaImage& image, std::string& error) {
    return IsPng(data) ? DecodePng(data, kMaxIcoSide, image, error) : DecodeDib(data, image, error);
}

// The layout check suffices for a BMP-style image because DecodeDib refuses nothing beyond it; a
// new refusal there has to be made in ReadDibLayout to keep the two agreeing.
bool IcoImageDecodes(ByteView data) {
    std::string error;
    if (!IsPng(data)) {
        DibLayout layout;
        return ReadDibLayout(data, layout, error);
    }
    RgbaImage image;
    return DecodePng(data, kMaxIcoSide, image, error);
}

Bytes EncodeIcoImage(const RgbaImage& image, IcoForm form) {
    switch (form) {
        case IcoForm::Png:
            return EncodePng(image);
        case IcoForm::Bgra32:
            return EncodeDib(image, 32);
        case IcoForm::Masked24:
            return EncodeDib(image, 24);
    }
    return {};
}

Bytes EncodeIcoFile(const std::vector<IcoImage>& images) {
    // Image data starts right after the directory: for two images the first lies at 6 + 2 * 16 =
    // 38, and if it takes 1000 bytes the second lies at 1038.
    uint32_t offset = kFileHeaderSize + kEntrySize * uint32_t(images.size());
    size_t total = offset;
    for (const IcoImage& image : images) total += image.bytes.size();
    Bytes out;
    out.reserve(total);
    PutU16(out, 0);  // reserved
    PutU16(out, 1);  // type: icon
    PutU16(out, uint32_t(images.size()));
    for (const IcoImage& image : images) {
        out.push_back(uint8_t(image.width & 0xFF));  // 256 is written as 0
        out.push_back(uint8_t(image.height & 0xFF));
        out.push_back(0);  // colour count
        out.push_back(0);  // reserved
        PutU16(out, image.bitCount ? 1 : 0);
        PutU16(out, uint32_t(image.bitCount));
        PutU32(out, uint32_t(image.bytes.size()));
        PutU32(out, offset);
        offset += uint32_t(image.bytes.size());
    }
    // Must follow the same order as the directory loop, with nothing between images, or the
    // offsets written there point wrong.
    for (const IcoImage& image : images)
        out.insert(out.end(), image.bytes.begin(), image.bytes.end());
    return out;
}

// Alpha 0 counts as clear in both of EncodeDib's forms, so pixels changed here end up in the mask
// if this runs before encoding.
void ClearTransparentColour(RgbaImage& image) {
    for (Rgba& c : image.pixels)
        if (c == kTransparentColour) c.a = 0;
}

}  // namespace pictavo::cli
