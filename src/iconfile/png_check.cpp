#include "iconfile/png_check.h"

#include <algorithm>
#include <cstdint>

namespace pictavo {

namespace {
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int64_t kSignatureSize = 8;
// The largest chunk length, width and height a PNG may hold.
constexpr int64_t kMaxChunkLength = 0x7FFFFFFF;

uint32_t BigEndianAt(QByteArrayView data, int64_t at) {
    return uint32_t(uint8_t(data[at])) << 24 | uint32_t(uint8_t(data[at + 1])) << 16 |
           uint32_t(uint8_t(data[at + 2])) << 8 | uint32_t(uint8_t(data[at + 3]));
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

Failure Broken(const char* why) {
    return Failure{FailureKind::Malformed, QString::fromLatin1(why)};
}

bool IsCritical(QByteArrayView type) {
    return type[0] >= 'A' && type[0] <= 'Z';
}
}  // namespace

bool IsPng(QByteArrayView data) {
    return data.startsWith(QByteArrayView(kSignature, 8));
}

Result<CheckedPng> CheckPng(QByteArrayView data) {
    if (!IsPng(data))
        return Failure{FailureKind::NotRecognised, QStringLiteral("not a PNG stream")};
    CheckedPng png;
    png.stream.append(kSignature, kSignatureSize);
    bool seenData = false;
    int64_t at = kSignatureSize;
    for (bool first = true;; first = false) {
        // Each chunk: length (4, big-endian), type (4), data (length), CRC (4).
        if (data.size() - at < 12) return Broken("the stream ends inside a chunk");
        const int64_t length = BigEndianAt(data, at);
        if (length > kMaxChunkLength || length > data.size() - at - 12)
            return Broken("a chunk runs past the end");
        const QByteArrayView type = data.sliced(at + 4, 4);
        if (!std::all_of(type.begin(), type.end(), IsLetter))
            return Broken("a chunk type is not four letters");
        const QByteArrayView chunk = data.sliced(at, 12 + length);
        if (first) {
            if (type != "IHDR" || length != 13)
                return Broken("the stream does not begin with IHDR");
            const uint32_t width = BigEndianAt(data, at + 8);
            const uint32_t height = BigEndianAt(data, at + 12);
            if (width > kMaxChunkLength || height > kMaxChunkLength)
                return Broken("the size is beyond what a PNG may hold");
            png.width = int(width);
            png.height = int(height);
        } else if (type == "IHDR") {
            return Broken("a second IHDR");
        }
        seenData = seenData || type == "IDAT";
        if (IsCritical(type) || type == "tRNS") png.stream.append(chunk);
        if (type == "IEND") {
            if (!seenData) return Broken("no image data before IEND");
            return png;
        }
        at += chunk.size();
    }
}

}  // namespace pictavo
