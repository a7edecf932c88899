#include "picture/app_folder.h"

#include <algorithm>

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pictavo {

QString AppFolder() {
    const QString home = qEnvironmentVariable("PICTAVO_HOME");
    if (!home.isEmpty()) return home;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Programs without a Qt application (benchmarks) still have an executable.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

QString AppPath(const QString& name) {
    return AppFolder() + QLatin1Char('/') + name;
}

QStringList ListFolder(const QString& folder, const QString& pattern, QDir::Filters filters) {
    QStringList names = QDir(folder).entryList({pattern}, filters);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

}  // namespace pictavo
