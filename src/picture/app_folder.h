#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <vector>

namespace pictavo {

// The folder where prefs.ini, lan.lpk, Brushes/, Filters/, Plugins/ and the exchange files
// temp.bmp and temp.ico live:
//   1. $PICTAVO_HOME when it is set and not empty (tests point it at a temporary folder),
//      made absolute against the current folder;
//   2. else the executable's own folder when it is writable and not an installed program's
//      bin folder (a build tree, a portable folder);
//   3. else $XDG_DATA_HOME/pictavo (by default ~/.local/share/pictavo), created here when
//      missing so that the exchange files can always be written.
// It is worked out at every call, so a change of the environment takes effect at once.
QString AppFolder();

// `name` inside the app folder.
QString AppPath(const QString& name);

// The rule of AppFolder on its inputs. `samplesExist` says whether InstalledSamplesFolder
// exists beside `exeFolder`; `xdgDataHome` and `userHome` are the environment's values.
QString ChooseAppFolder(const QString& pictavoHome, const QString& exeFolder,
                        bool exeFolderWritable, bool samplesExist, const QString& xdgDataHome,
                        const QString& userHome);

// Where an installed program keeps its sample filters, brushes and language packs:
// <prefix>/share/pictavo for an executable in <prefix>/bin. Its being there marks the program
// as installed.
// sync: packaging/CMakeLists.txt installs them there.
QString InstalledSamplesFolder(const QString& exeFolder);

// An installed folder whose tree fills a folder of a user's app folder at the first start.
struct SampleFolder {
    QString from;
    QString into;  // relative to the app folder; empty for the app folder itself
    bool operator==(const SampleFolder&) const = default;
};

// The samples, then <prefix>/lib/pictavo/Plugins (compiled programs, so not under share; the
// rest of lib/pictavo is the program's own and stays there).
// sync: packaging/CMakeLists.txt installs the example plug-ins there.
std::vector<SampleFolder> InstalledSampleFolders(const QString& exeFolder);

// Copies every file under `samples` into the same place under `appFolder` where no file of
// that name is yet, creating sub-folders as needed; the user's files are never overwritten.
// Returns the relative paths that were copied.
QStringList CopyMissingSamples(const QString& samples, const QString& appFolder);

// The editor's first start in a user's app folder (there is no prefs.ini yet): fills it with
// the installed samples and example plug-ins that are not there. Nothing happens for a build
// tree, a portable folder or $PICTAVO_HOME, nor at later starts, so samples the user deleted
// stay deleted.
void PrepareAppFolder();

// The names of the entries in `folder` that match `pattern` and `filters`, in name order;
// nothing when it is missing.
QStringList ListFolder(const QString& folder, const QString& pattern,
                       QDir::Filters filters = QDir::Files);

}  // namespace pictavo
