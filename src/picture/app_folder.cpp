/*
 * Decides where the program's user files live and fills that folder at the first start.
 * ChooseAppFolder holds the rule, and AppFolder feeds it the environment and the state of the
 * disk. PrepareAppFolder copies the installed samples there through CopyMissingSamples. Nothing is
 * cached, so the paths are worked out anew at each call.
 */
#include "picture/app_folder.h"

#include <algorithm>

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace pictavo {

namespace {
QString ExecutableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Programs without a Qt application (benchmarks) still have an executable.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}
}  // namespace

QString ChooseAppFolder(const QString& pictavoHome, const QString& exeFolder,
                        bool exeFolderWritable, bool samplesExist, const QString& xdgDataHome,
                        const QString& userHome) {
    // Relative to the folder the editor started in: plug-ins start elsewhere, and the paths
    // they are given must name the same files.
    if (!pictavoHome.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(pictavoHome));
    // An installed program run by a user who may write to its bin folder still goes on to the data
    // folder, because the samples exist.
    if (exeFolderWritable && !samplesExist) return exeFolder;
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    const QString dataHome = QDir::isAbsolutePath(xdgDataHome)
                                 ? xdgDataHome
                                 : userHome + QStringLiteral("/.local/share");
    // An empty XDG_DATA_HOME is not absolute either, so it also leads to .local/share under the
    // user's home.
    return QDir::cleanPath(dataHome + QStringLiteral("/pictavo"));
}

// An executable in /opt/app/bin gives /opt/app/share/pictavo; the ".." is resolved in the text
// alone, without following links.
QString InstalledSamplesFolder(const QString& exeFolder) {
    return QDir::cleanPath(exeFolder + QStringLiteral("/../share/pictavo"));
}

std::vector<SampleFolder> InstalledSampleFolders(const QString& exeFolder) {
    return {{InstalledSamplesFolder(exeFolder), QString()},
            {QDir::cleanPath(exeFolder + QStringLiteral("/../lib/pictavo/Plugins")),
             QStringLiteral("Plugins")}};
}

QString AppFolder() {
    const QString home = qEnvironmentVariable("PICTAVO_HOME");
    const QString exe = ExecutableFolder();
    const QString folder = ChooseAppFolder(home, exe, QFileInfo(exe).isWritable(),
                                           QFileInfo(InstalledSamplesFolder(exe)).isDir(),
                                           qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
    // Only the data folder is created; a folder named by PICTAVO_HOME is left to whoever set it.
    if (home.isEmpty() && folder != exe) QDir().mkpath(folder);
    return folder;
}

// Goes through AppFolder, so merely asking for a path can create the data folder.
QString AppPath(const QString& name) {
    return AppFolder() + QLatin1Char('/') + name;
}

QStringList CopyMissingSamples(const QString& samples, const QString& appFolder) {
    QStringList copied;
    const QDir from(samples);
    const QDir to(appFolder);
    QDirIterator it(samples, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The path relative to the samples keeps the sub-folder, so Brushes/a.bmp lands in Brushes
        // under the app folder.
        const QString relative = from.relativeFilePath(it.next());
        const QString target = to.filePath(relative);
        // exists() follows links; a dangling link the user left is theirs as well.
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) continue;
        // QFile::copy does not create folders, so the parent comes first. A failure here or in the
        // copy skips that file and the rest go on.
        if (!QDir().mkpath(QFileInfo(target).path())) continue;
        if (QFile::copy(it.filePath(), target)) copied << relative;
    }
    // The iterator promises no order, so sorting makes the result repeatable.
    copied.sort();
    return copied;
}

void PrepareAppFolder() {
    if (!qEnvironmentVariableIsEmpty("PICTAVO_HOME")) return;
    const QString exe = ExecutableFolder();
    // The installed check comes first, so a build tree returns before AppPath is called.
    if (!QFileInfo(InstalledSamplesFolder(exe)).isDir() ||
        QFileInfo::exists(AppPath(QStringLiteral("prefs.ini"))))
        return;
    // With the samples present and PICTAVO_HOME unset, this is the data folder, not the
    // executable's. Nothing here writes prefs.ini, so until it exists another call looks for
    // missing files again.
    const QString app = AppFolder();
    for (const SampleFolder& folder : InstalledSampleFolders(exe))
        CopyMissingSamples(folder.from, QDir(app).filePath(folder.into));
}

QStringList ListFolder(const QString& folder, const QString& pattern, QDir::Filters filters) {
    QStringList names = QDir(folder).entryList({pattern}, filters);
    // The collator ignores case, so "brush" comes before "Cloud", where comparing character codes
    // would put the capital first.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

}  // namespace pictavo
