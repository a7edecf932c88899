#pragma once

// BMP files, both ways. The writer makes what the editor saves: 24-bit, bottom-up, a 40-byte
// header. The reader is our own decoder for uncompressed true-colour bitmaps, some of which
// Qt's reader refuses although they are valid (Qt 6.4 refuses, for one, a 32-bit BITFIELDS
// file with the 56-byte header that GIMP writes). It reads 16-, 24- and 32-bit images, plain or
// with colour masks, with any info header from 40 bytes on (40, 52, 56, 108, 124), bottom-up
// or top-down. sync: the two share the file header layout.

#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QString>

#include "picture/atomic_write.h"
#include "picture/picture.h"
#include "picture/result.h"

namespace pictavo {

// A bottom-up 24-bit BMP with a 40-byte header; masked pixels are written as the transparent
// colour.
QByteArray EncodeBmp(const Picture& picture);

// SavePicture: writes EncodeBmp atomically, so a failed save leaves the earlier file whole.
// The empty picture is refused. `flush` as WriteWholeFile's.
Result<void> SavePicture(const Picture& picture, const QString& path, Flush flush = Flush::ToDisk);

// The picture of a BMP file's bytes. Pixels whose alpha is below 128 are masked when the file
// has an alpha mask and at least one pixel is not fully transparent (a zero alpha channel
// everywhere means "unused").
Result<Picture> DecodeBmp(QByteArrayView bytes);

// The largest picture any reader takes on; beyond it a picture is refused (TooLarge) before
// its pixels are decoded.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = 32'000'000;
bool PictureSizeAllowed(int64_t width, int64_t height);

// Decodes picture bytes (BMP, ICO, CUR, JPEG, GIF, PNG; nothing else): DecodeBmp for the
// bitmaps it reads, Qt's readers for the rest. Qt's readers are asked for the size first: a
// picture beyond the limits above, or one whose pixels could not fit in its bytes at the
// format's best compression, is refused without being decoded. A valid `clip` is the only
// part the caller keeps; readers that can decode just that part (JPEG) do so, the others give
// the whole picture. Running out of memory is a failure (TooLarge), never an exception.
Result<Picture> DecodePicture(const QByteArray& bytes, const QRect& clip = {});

// DecodePicture of a file's bytes.
Result<Picture> ReadPictureFile(const QString& path, const QRect& clip = {});

}  // namespace pictavo
