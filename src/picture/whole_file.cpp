#include "picture/whole_file.h"

#include <array>

#include <QFile>

namespace pictavo {

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes, QString* failure) {
    QFile file(path);
    auto refuse = [&](const QString& reason) -> std::optional<QByteArray> {
        if (failure) *failure = reason;
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
    const QString tooLarge =
        QStringLiteral("the file is larger than %1 bytes").arg(QString::number(maxBytes));
    if (file.size() > maxBytes) return refuse(tooLarge);
    // Read in pieces and count, as a device or a pipe need not end where its size said.
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    std::array<char, 1 << 16> piece;
    while (true) {
        const qint64 n = file.read(piece.data(), qint64(piece.size()));
        if (n < 0) return refuse(file.errorString());
        if (n == 0) break;
        bytes.append(piece.data(), qsizetype(n));
        if (bytes.size() > maxBytes) return refuse(tooLarge);
    }
    return bytes;
}

}  // namespace pictavo
