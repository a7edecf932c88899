#include "shell/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pictavo {

QString AppFolder() {
    const QString home = qEnvironmentVariable("PICTAVO_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Programs without a Qt application (benchmarks) still have an executable.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

QString AppPath(const QString& name) {
    return AppFolder() + QLatin1Char('/') + name;
}

}  // namespace pictavo
