#include "picture/whole_file.h"

#include <array>

#include <QFile>
#include <QFileInfo>

namespace pictavo {

namespace {
// Opens the file for reading. A pipe or a device may never end, and opening a pipe waits for a
// writer; a folder the open refuses itself.
Result<void> OpenRegularFile(QFile& file) {
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile() && !info.isDir())
        return Failure{FailureKind::CannotRead, QStringLiteral("not a regular file")};
    if (!file.open(QIODevice::ReadOnly))
        return Failure{FailureKind::CannotRead, file.errorString()};
    return {};
}
}  // namespace

Result<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (const Result<void> opened = OpenRegularFile(file); !opened) return opened.Error();
    const Failure tooLarge{FailureKind::TooLarge,
                           QStringLiteral("the file is larger than %1 bytes").arg(maxBytes)};
    if (file.size() > maxBytes) return tooLarge;
    // Read in pieces and count, as a file need not end where its size said (it may grow).
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    std::array<char, 1 << 16> piece;
    while (true) {
        const qint64 n = file.read(piece.data(), qint64(piece.size()));
        if (n < 0) return Failure{FailureKind::CannotRead, file.errorString()};
        if (n == 0) break;
        bytes.append(piece.data(), qsizetype(n));
        if (bytes.size() > maxBytes) return tooLarge;
    }
    return bytes;
}

Result<QByteArray> ReadFileStart(const QString& path, qint64 count) {
    QFile file(path);
    if (const Result<void> opened = OpenRegularFile(file); !opened) return opened.Error();
    QByteArray bytes = file.read(count);
    if (file.error() != QFileDevice::NoError)
        return Failure{FailureKind::CannotRead, file.errorString()};
    return bytes;
}

}  // namespace pictavo
