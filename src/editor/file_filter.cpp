/*
 * Splits dialog filters into bare lower-case extensions, and uses these to decide whether a file
 * name needs one added.
 */
#include "editor/file_filter.h"

#include <QFileInfo>

namespace pictavo {

namespace {
QStringList Entries(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList patterns;
    // Patterns sit at odd positions: "Icons|*.ico|All|*" gives "*.ico" and "*". A last description
    // without a pattern is dropped.
    for (int i = 1; i < parts.size(); i += 2) patterns << parts[i];
    return patterns;
}

QStringList Extensions(const QString& patterns) {
    QStringList out;
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
        if (dot < 0) continue;
        const QString extension = pattern.mid(dot + 1).toLower();
        // "*.*" therefore yields no extension.
        if (!extension.isEmpty() && !extension.contains(QLatin1Char('*'))) out << extension;
    }
    return out;
}
}  // namespace

QStringList FilterExtensions(const QString& filter, int filterIndex) {
    // An index out of range gives an empty pattern, hence an empty list.
    return Extensions(Entries(filter).value(filterIndex - 1));
}

QString WithChosenSuffix(const QString& path, const QString& filter, int filterIndex) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const QString& patterns : Entries(filter))
        if (!suffix.isEmpty() && Extensions(patterns).contains(suffix)) return path;
    const QStringList chosen = FilterExtensions(filter, filterIndex);
    // With "*.*" chosen there is nothing to add, so the path stays as typed.
    if (chosen.isEmpty() || path.isEmpty()) return path;
    return path + QLatin1Char('.') + chosen.first();
}

}  // namespace pictavo
