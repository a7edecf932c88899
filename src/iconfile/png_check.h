#pragma once

// PNG streams inside icon files are checked, chunk by chunk, before a PNG decoder sees them:
// a chunk length that runs past the data makes libpng-based readers spend seconds and
// gigabytes on a file of a few hundred bytes.

#include <QByteArray>
#include <QByteArrayView>

#include "picture/result.h"

namespace pictavo {

// True when `data` begins with the eight bytes of the PNG signature.
bool IsPng(QByteArrayView data);

struct CheckedPng {
    int width = 0;
    int height = 0;
    // The signature followed by only the chunks that make the picture: the critical ones
    // (IHDR, PLTE, IDAT, IEND and any other whose type begins with a capital) and tRNS.
    QByteArray stream;
};

// Walks the chunks of a PNG stream up to IEND. Refused (NotRecognised, else Malformed) when the
// signature is missing, a chunk's length or CRC runs past the end of `data`, a chunk type is not
// four letters, the first chunk is not a 13-byte IHDR, or IEND comes without an IDAT before it or
// not at all. Bytes after IEND are ignored. Nothing is decompressed and the CRCs are left to
// the decoder.
Result<CheckedPng> CheckPng(QByteArrayView data);

}  // namespace pictavo
