#pragma once

// A recovery copy: what it takes to bring back a modified document after a crash.
//
// File layout (numbers little-endian, 4 bytes each):
//   magic      "PVRC"
//   version    1
//   width, height of the document
//   name       byte count, then UTF-8 (the caption's name)
//   path       byte count, then UTF-8 (the path tag)
//   5 layers   each: width, height, then width x height colours 0x00BBGGRR, row by row
//   checksum   the CRC-32 of every byte before it
// A copy cut short or changed anywhere fails the checksum and is refused whole.

#include <array>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "picture/picture.h"
#include "picture/result.h"

namespace pictavo {

struct RecoveryCopy {
    static constexpr int kLayers = 5;

    int width = 0;
    int height = 0;
    QString name;
    QString path;
    std::array<Picture, kLayers> layers;
};

QByteArray EncodeRecoveryCopy(const RecoveryCopy& copy);

// Refused (NotRecognised, Malformed) unless the bytes are a whole copy of this layout with
// a document and layers of at most 256 pixels a side.
Result<RecoveryCopy> DecodeRecoveryCopy(QByteArrayView bytes);

}  // namespace pictavo
