#pragma once

// The "Description|pattern|Description|pattern..." filter lists of the file dialogs.

#include <QString>
#include <QStringList>

namespace pictavo {

// The extensions of entry `filterIndex` (1-based), lower case and without the dot: "*.ico;*.cur"
// gives {"ico", "cur"}. Patterns without an extension ("*") give none.
QStringList FilterExtensions(const QString& filter, int filterIndex);

// NameSuffix::OfChosenType on a path: unchanged when its file name ends in an extension of any
// of the filter's entries, else with the first extension of entry `filterIndex` added.
QString WithChosenSuffix(const QString& path, const QString& filter, int filterIndex);

}  // namespace pictavo
