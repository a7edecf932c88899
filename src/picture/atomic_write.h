#pragma once

#include <QByteArray>
#include <QString>

namespace pictavo {

// Replaces the file at `path` with `bytes` all at once: the bytes go to a temporary file
// beside it, which takes the file's place only when every byte was written. False when the
// file could not be written; the earlier file is then left whole.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace pictavo
