#include "picture/atomic_write.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace pictavo {

namespace {
Failure CannotWrite(const QString& reason) {
    return Failure{FailureKind::CannotWrite, reason};
}

Result<void> WriteSynced(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) shows in write()'s count
    // instead of passing unnoticed through the buffer's flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotWrite(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return CannotWrite(reason);
    }
    if (!file.commit()) return CannotWrite(file.errorString());
    return {};
}

// What open(2) gives a new file: 0666 less the process's umask.
QFileDevice::Permissions NewFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR) p |= QFileDevice::ReadOwner;
    if (mode & S_IWUSR) p |= QFileDevice::WriteOwner;
    if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
    return p;
}

// QSaveFile's way without its fsync: a temporary file beside `path`, renamed over it.
Result<void> WriteUnsynced(const QString& path, const QByteArray& bytes) {
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) return CannotWrite(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) return CannotWrite(file.errorString());
    // A temporary file is private; the result gets the mode the file had, or a new file's.
    const QFileInfo old(path);
    file.setPermissions(old.exists() && !old.isSymLink() ? old.permissions()
                                                         : NewFilePermissions());
    file.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
    if (error) return CannotWrite(QString::fromStdString(error.message()));
    file.setAutoRemove(false);
    return {};
}
}  // namespace

Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes, Flush flush) {
    return flush == Flush::ToDisk ? WriteSynced(path, bytes) : WriteUnsynced(path, bytes);
}

}  // namespace pictavo
