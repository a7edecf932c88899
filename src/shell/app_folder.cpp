#include "shell/app_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace pictavo {

QString AppFolder() {
    const QString home = qEnvironmentVariable("PICTAVO_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString AppPath(const QString& name) {
    return AppFolder() + QLatin1Char('/') + name;
}

}  // namespace pictavo
