#pragma once

// Windows icon files for the command line, in the standard layout (all numbers
// little-endian):
//   header, 6 bytes:  reserved 0, type 1, count (2 bytes each)
//   directory:        16 bytes an entry: width, height (one byte each, 0 for 256), colour
//                     count, reserved, planes (2), bit count (2), bytes (4), offset (4)
//   image data:       a BMP-style image (40-byte header whose height is doubled, palette,
//                     colour bitmap, 1-bit AND mask, rows bottom-up and padded to 4 bytes)
//                     or a PNG stream.
// Read as the editor reads them (sync: src/iconfile/icon_reader.cpp and icon_decoder.cpp):
// the count is the byte at offset 4, an entry's data is cut at the end of the file, each side
// is 1 to 256 pixels, and what the editor refuses to decode is refused here too. Unlike the
// editor's decoder, this one keeps alpha whole.

#include <string>
#include <vector>

#include "codec/bytes.h"
#include "codec/rgba_image.h"

namespace pictavo::cli {

inline constexpr int kMaxIcoSide = 256;
inline constexpr int kMaxIcoEntries = 64;  // the most ico-pack writes into one file
inline constexpr uint64_t kMaxIcoFileBytes = uint64_t(64) << 20;

struct IcoEntry {
    int width = 0;  // the directory's bytes, 0 read as 256
    int height = 0;
    int colourCount = 0;
    uint32_t bytes = 0;
    uint32_t offset = 0;
    ByteView data;  // the image data, cut at the end of the file
};

struct IcoDirectory {
    bool valid = false;  // the file begins with the icon header
    std::vector<IcoEntry> entries;
};

// True when the file begins with the icon header (a cursor's differs).
bool HasIcoHeader(ByteView file);

// The directory of an icon file held in `file`, whose bytes its entries' data point into.
// False ("the directory is cut short") when the file ends before an entry's first three bytes.
bool ReadIcoDirectory(ByteView file, IcoDirectory& directory, std::string& error);

// What an entry's data holds, from its headers alone.
struct IcoImageKind {
    bool png = false;
    int bitsPerPixel = 0;  // the image header's bit count, or a PNG's bits per pixel; 0: unknown
};
IcoImageKind KindOfIcoImage(ByteView data);

// Decodes one entry's image: a 32-bit image's alpha when it has any (not all 0), else opaque
// pixels and the AND mask's ones at alpha 0, keeping their colour; a PNG stream with its alpha.
bool DecodeIcoImage(ByteView data, RgbaImage& image, std::string& error);

// Whether DecodeIcoImage would take the data: a BMP-style image's headers and sizes are
// checked, a PNG stream is decoded.
bool IcoImageDecodes(ByteView data);

// How EncodeIcoImage writes an entry.
enum class IcoForm {
    Png,       // a PNG stream
    Bgra32,    // 32 bits with alpha; the AND mask set where alpha is 0
    Masked24,  // 24 bits; the AND mask set where alpha is below 128, those pixels black
};
Bytes EncodeIcoImage(const RgbaImage& image, IcoForm form);

// A whole file of the images, in order, each with the width and height its directory names.
struct IcoImage {
    int width = 0;
    int height = 0;
    // The directory's bit count, with planes 1; 0 leaves both 0, as ico-pack has always
    // written its 24-bit entries.
    int bitCount = 0;
    Bytes bytes;
};
Bytes EncodeIcoFile(const std::vector<IcoImage>& images);

}  // namespace pictavo::cli
