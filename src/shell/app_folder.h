#pragma once

#include <QString>

namespace pictavo {

// The folder beside the executable that holds prefs.ini, Filters/, Plugins/, Brushes/ and the
// exchange files; $PICTAVO_HOME stands in for it when set. It is read at every call, so a
// change takes effect at once.
QString AppFolder();

// AppFolder() + "/" + name.
QString AppPath(const QString& name);
// The same as AppPath, under the name the icon reader uses.
inline QString AppFile(const QString& name) {
    return AppPath(name);
}

}  // namespace pictavo
