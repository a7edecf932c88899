#pragma once

#include <QByteArray>
#include <QString>

#include "picture/result.h"

namespace pictavo {

// Replaces the file at `path` with `bytes` all at once: the bytes go to a temporary file
// beside it, which takes the file's place only when every byte was written. A failure
// (CannotWrite) leaves the earlier file whole.
Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace pictavo
