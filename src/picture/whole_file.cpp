#include "picture/whole_file.h"

#include <array>

#include <QFile>
#include <QFileInfo>

namespace pictavo {

Result<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes) {
    // A pipe or a device may never end, and opening a pipe waits for a writer; a folder the
    // open below refuses itself.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return Failure{FailureKind::CannotRead, QStringLiteral("not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{FailureKind::CannotRead, file.errorString()};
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

}  // namespace pictavo
