#include "picture/bmp_codec.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <optional>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "picture/atomic_write.h"
#include "picture/byte_order.h"
#include "picture/image_header.h"
#include "picture/whole_file.h"

namespace pictavo {

namespace {
constexpr qsizetype kFileHeader = 14;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitfields = 3;
constexpr uint32_t kAlphaBitfields = 6;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kCoreHeader = 12;
// Pixels per metre of the pictures the editor writes, 96 dots per inch.
constexpr uint32_t kResolution = 3780;

Failure NotRead(const char* why) {
    return Failure{FailureKind::NotRecognised, QString::fromLatin1(why)};
}

// One colour channel: where its bits lie in a pixel and how to widen them to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    explicit Channel(uint32_t m = 0) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    // Masks must be runs of bits.
    bool Valid() const { return !mask || (max & (max + 1)) == 0; }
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

void DefaultMasks(Layout& l) {
    if (l.bpp == 16) {
        l.red = Channel(0x7C00), l.green = Channel(0x03E0), l.blue = Channel(0x001F);
    } else {
        l.red = Channel(0xFF0000), l.green = Channel(0x00FF00), l.blue = Channel(0x0000FF);
    }
}

bool ReadMasks(QByteArrayView b, uint32_t headerSize, uint32_t compression, Layout& l) {
    // A 40-byte header keeps its masks right after it; larger headers hold them inside.
    const qsizetype at = kFileHeader + kInfoHeaderSize;
    const bool withAlpha = headerSize >= 56 || compression == kAlphaBitfields;
    if (b.size() < at + (withAlpha ? 16 : 12)) return false;
    l.red = Channel(U32At(b, at));
    l.green = Channel(U32At(b, at + 4));
    l.blue = Channel(U32At(b, at + 8));
    if (withAlpha) l.alpha = Channel(U32At(b, at + 12));
    return l.red.Valid() && l.green.Valid() && l.blue.Valid() && l.alpha.Valid();
}

// sync: EncodeBmp writes this file header and info header.
Result<Layout> ReadLayout(QByteArrayView b) {
    if (b.size() < kFileHeader + kInfoHeaderSize || b[0] != 'B' || b[1] != 'M')
        return NotRead("not a bitmap");
    Layout l;
    const uint32_t headerSize = U32At(b, kFileHeader);
    if (headerSize < kInfoHeaderSize || headerSize > 1024) return NotRead("unknown bitmap header");
    const int32_t width = I32At(b, kFileHeader + 4);
    const int32_t height = I32At(b, kFileHeader + 8);
    l.bpp = U16At(b, kFileHeader + kBitCountOffset);
    const uint32_t compression = U32At(b, kFileHeader + 16);
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return Failure{FailureKind::Malformed, QStringLiteral("no bitmap size")};
    l.width = width;
    l.topDown = height < 0;
    l.height = l.topDown ? -height : height;
    if (!PictureSizeAllowed(l.width, l.height))
        return Failure{FailureKind::TooLarge, QStringLiteral("too many pixels")};
    if (l.bpp != 16 && l.bpp != 24 && l.bpp != 32) return NotRead("not a true-colour bitmap");
    l.pixelStart = U32At(b, 10);
    if (compression == kRgb) {
        DefaultMasks(l);
        return l;
    }
    if ((compression == kBitfields || compression == kAlphaBitfields) && l.bpp != 24) {
        if (ReadMasks(b, headerSize, compression, l)) return l;
        return Failure{FailureKind::Malformed, QStringLiteral("unusable colour masks")};
    }
    return NotRead("compressed bitmap");
}

// The fewest bytes in which a bitmap of this size can hold its pixels: its rows as stored or,
// run-length coded, one two-byte run per 255 pixels of a row. Nothing when the header is too
// short to say.
std::optional<int64_t> LeastPixelBytes(QByteArrayView b, int64_t width, int64_t height) {
    if (b.size() < kFileHeader + 4) return std::nullopt;
    const uint32_t headerSize = U32At(b, kFileHeader);
    int bpp = 0;
    uint32_t compression = kRgb;
    if (headerSize == kCoreHeader && b.size() >= kFileHeader + kCoreHeader) {
        bpp = U16At(b, kFileHeader + 10);
    } else if (headerSize >= kInfoHeaderSize && b.size() >= kFileHeader + kInfoHeaderSize) {
        bpp = U16At(b, kFileHeader + kBitCountOffset);
        compression = U32At(b, kFileHeader + 16);
    } else {
        return std::nullopt;
    }
    if (compression == kRle8 || compression == kRle4) return (width + 254) / 255 * 2 * height;
    return (width * std::max(bpp, 1) + 31) / 32 * 4 * height;
}

// Qt's readers fill in what a file lacks, so a few bytes could claim a picture of gigabytes:
// the size they report is checked before anything is decoded, against the limits and against
// the fewest bytes in which the format could hold that many pixels.
// The formats the editor opens, and PNG, which the command line packs into icons. Qt knows
// others (XBM, XPM, PPM...) whose few bytes of text can claim a huge picture that it then
// fills in slowly; the editor has no use for them.
bool KnownFormat(const QByteArray& format) {
    static const QByteArray kFormats[] = {"bmp", "ico", "cur", "jpeg", "jpg", "gif", "png"};
    return std::find(std::begin(kFormats), std::end(kFormats), format) != std::end(kFormats);
}

Result<void> CheckReportedSize(QImageReader& reader, QByteArrayView bytes) {
    if (!KnownFormat(reader.format())) return NotRead("no picture the readers know");
    QSize size = reader.size();
    // Qt reports a GIF's first frame, but paints its frames on the whole logical screen.
    if (reader.format() == "gif" && bytes.size() >= 10)
        size = size.expandedTo(QSize(U16At(bytes, 6), U16At(bytes, 8)));
    if (!size.isValid() || size.isEmpty()) return NotRead("no picture the readers know");
    if (!PictureSizeAllowed(size.width(), size.height()))
        return Failure{FailureKind::TooLarge, QStringLiteral("too many pixels")};
    const int64_t pixels = int64_t(size.width()) * size.height();
    std::optional<int64_t> least = 0;
    if (reader.format() == "bmp") {
        least = LeastPixelBytes(bytes, size.width(), size.height());
    } else if (reader.format() == "jpeg" || reader.format() == "jpg") {
        // Even a blank picture costs a JPEG a few bits per 8x8 block.
        least = pixels / 1024;
    } else if (reader.format() == "gif") {
        least = pixels / 4096;  // one 12-bit LZW code stands for at most 4096 pixels
    } else if (reader.format() == "png") {
        least = pixels / 8192;  // 1-bit pixels, deflated at its best ratio (about 1:1000)
    }
    if (!least || *least > bytes.size())
        return Failure{FailureKind::Malformed, QStringLiteral("the pixels run past the end")};
    return {};
}

Result<Picture> DecodeWithQt(const QByteArray& bytes, const QRect& clip) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (const Result<void> checked = CheckReportedSize(reader, bytes); !checked)
        return checked.Error();
    const QRect kept = clip.intersected(QRect(QPoint(0, 0), reader.size()));
    if (kept.isValid() && reader.supportsOption(QImageIOHandler::ClipRect))
        reader.setClipRect(kept);
    const Picture picture = Picture::FromImage(reader.read());
    if (picture.IsEmpty()) return NotRead("no picture the readers know");
    return picture;
}

uint32_t PixelAt(QByteArrayView row, int x, int bpp) {
    const qsizetype at = qsizetype(x) * (bpp / 8);
    if (bpp == 16) return U16At(row, at);
    if (bpp == 24) return U24At(row, at);
    return U32At(row, at);
}
}  // namespace

QByteArray EncodeBmp(const Picture& p) {
    const int w = p.Width();
    const int h = p.Height();
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t imageSize = uint32_t(stride) * h;
    const uint32_t pixelStart = uint32_t(kFileHeader) + kInfoHeaderSize;
    QByteArray out;
    out.reserve(pixelStart + imageSize);
    out.append("BM");
    AppendU32(out, pixelStart + imageSize);
    AppendU32(out, 0);  // reserved
    AppendU32(out, pixelStart);
    AppendU32(out, kInfoHeaderSize);
    AppendU32(out, uint32_t(w));
    AppendU32(out, uint32_t(h));
    AppendU16(out, 1);  // planes
    AppendU16(out, 24);
    AppendU32(out, kRgb);
    AppendU32(out, imageSize);
    AppendU32(out, kResolution);
    AppendU32(out, kResolution);
    AppendU32(out, 0);  // colours used
    AppendU32(out, 0);  // colours important
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Colour c = p.Masked(x, y) ? kTransparent : p.Pixel(x, y);
            out.append(char(BlueByte(c))).append(char(GreenByte(c))).append(char(RedByte(c)));
        }
        for (int pad = w * 3; pad < stride; ++pad) out.append('\0');
    }
    return out;
}

Result<void> SavePicture(const Picture& picture, const QString& path, Flush flush) {
    if (picture.IsEmpty())
        return Failure{FailureKind::CannotWrite, QStringLiteral("there is no picture to write")};
    return WriteWholeFile(path, EncodeBmp(picture), flush);
}

Result<Picture> DecodeBmp(QByteArrayView bytes) {
    const Result<Layout> layout = ReadLayout(bytes);
    if (!layout) return layout.Error();
    const Layout& l = *layout;
    const qsizetype stride = ((qsizetype(l.width) * l.bpp + 31) / 32) * 4;
    if (l.pixelStart < kFileHeader + kInfoHeaderSize ||
        l.pixelStart + stride * l.height > bytes.size())
        return Failure{FailureKind::Malformed, QStringLiteral("the pixels run past the end")};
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

bool PictureSizeAllowed(int64_t width, int64_t height) {
    return width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

Result<Picture> DecodePicture(const QByteArray& bytes, const QRect& clip) {
    try {
        // Our decoder goes first for the bitmaps it knows: Qt widens 5- and 6-bit channels by
        // a plain shift, so its white of a 16-bit bitmap is not white.
        Result<Picture> bitmap = DecodeBmp(bytes);
        if (bitmap) return bitmap;
        if (bitmap.Error().kind == FailureKind::TooLarge) return bitmap;
        return DecodeWithQt(bytes, clip);
    } catch (const std::bad_alloc&) {
        return Failure{FailureKind::TooLarge, QStringLiteral("not enough memory for the picture")};
    }
}

Result<Picture> ReadPictureFile(const QString& path, const QRect& clip) {
    const Result<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes) return bytes.Error();
    return DecodePicture(*bytes, clip);
}

}  // namespace pictavo
