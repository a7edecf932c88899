#include "picture/atomic_write.h"

#include <QSaveFile>

namespace pictavo {

Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) shows in write()'s count
    // instead of passing unnoticed through the buffer's flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure{FailureKind::CannotWrite, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failure{FailureKind::CannotWrite, reason};
    }
    if (!file.commit()) return Failure{FailureKind::CannotWrite, file.errorString()};
    return {};
}

}  // namespace pictavo
