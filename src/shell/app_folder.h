#pragma once

#include <QString>

namespace pictavo {

// The folder beside the executable that holds prefs.ini, Filters/, Plugins/, Brushes/ and the
// exchange files; $PICTAVO_HOME stands in for it when set.
QString AppFolder();

// AppFolder() + "/" + name.
QString AppPath(const QString& name);

}  // namespace pictavo
