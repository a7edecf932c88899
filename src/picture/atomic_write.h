#pragma once

#include <QByteArray>
#include <QString>

#include "picture/result.h"

namespace pictavo {

// How far WriteWholeFile carries the bytes before it returns.
enum class Flush {
    ToDisk,    // onto the disk (fsync): a file the user saves; a symbolic link at the path is
               // followed, the user's file being where it points
    ToSystem,  // to the system, which writes them out soon: outputs made by the hundred,
               // where waiting for the disk each time would cost more than the work, and the
               // exchange files; a symbolic link at the path is replaced, never followed
};

// Replaces the file at `path` with `bytes` all at once: the bytes go to a temporary file
// beside it, which takes the file's place only when every byte was written. A failure
// (CannotWrite) leaves the earlier file whole.
Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes,
                            Flush flush = Flush::ToDisk);

}  // namespace pictavo
