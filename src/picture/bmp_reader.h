#pragma once

// Our own decoder for uncompressed true-colour bitmaps, some of which Qt's reader refuses
// although they are valid (Qt 6.4 refuses, for one, a 32-bit BITFIELDS file with the 56-byte
// header that GIMP writes). It reads 16-, 24- and 32-bit images, plain or with colour masks, with
// any info header from 40 bytes on (40, 52, 56, 108, 124), bottom-up or top-down.

#include <QByteArrayView>
#include <QString>

#include "picture/picture.h"

namespace pictavo {

// The picture of a BMP file's bytes; the empty picture for anything it does not read.
// Pixels whose alpha is below 128 are masked when the file has an alpha mask and at least
// one pixel is not fully transparent (a zero alpha channel everywhere means "unused").
Picture DecodeBmp(QByteArrayView bytes);

// Decodes picture bytes (BMP, ICO, CUR, JPEG, GIF): DecodeBmp for the bitmaps it reads, Qt's
// readers for everything else. The empty picture when neither reads them.
Picture DecodePicture(const QByteArray& bytes);

// DecodePicture of a file's bytes; the empty picture when the file cannot be read.
Picture ReadPictureFile(const QString& path);

}  // namespace pictavo
