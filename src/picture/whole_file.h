#pragma once

#include <QByteArray>
#include <QString>

#include "picture/result.h"

namespace pictavo {

// Icon files, layered files and pictures are read whole. A real one is a few kilobytes; a file
// above this size is refused as unreadable, so that no file can make a read exhaust memory.
inline constexpr qint64 kMaxPictureFileBytes = qint64(64) << 20;

// The bytes of the file at `path`; a failure when it is no regular file or cannot be read
// (CannotRead), or holds more than `maxBytes` bytes (TooLarge). Every whole-file read of the
// editor goes through here, each with the cap of what it reads.
Result<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes = kMaxPictureFileBytes);

// The first `count` bytes of the file at `path` (all of a shorter one), for a look at what kind
// of file it is; refused as ReadWholeFile refuses.
Result<QByteArray> ReadFileStart(const QString& path, qint64 count);

}  // namespace pictavo
