#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace pictavo {

// Icon files, layered files and pictures are read whole. A real one is a few kilobytes; a file
// above this size is refused as unreadable, so that no file can make a read exhaust memory.
inline constexpr qint64 kMaxPictureFileBytes = qint64(64) << 20;

// The bytes of the file at `path`; nullopt when it cannot be read or holds more than
// `maxBytes` bytes. `failure`, when given, then receives the reason in English.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes = kMaxPictureFileBytes,
                                        QString* failure = nullptr);

}  // namespace pictavo
