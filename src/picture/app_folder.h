#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace pictavo {

// The folder beside the executable where prefs.ini, lan.lpk, Brushes/, Filters/, Plugins/ and
// the exchange files temp.bmp and temp.ico live: $PICTAVO_HOME when it is set and not empty,
// else the executable's own folder. Tests point it at a temporary folder by setting
// PICTAVO_HOME; it is read at every call, so a change takes effect at once.
QString AppFolder();

// `name` inside the app folder.
QString AppPath(const QString& name);

// The names of the entries in `folder` that match `pattern` and `filters`, in name order;
// nothing when it is missing.
QStringList ListFolder(const QString& folder, const QString& pattern,
                       QDir::Filters filters = QDir::Files);

}  // namespace pictavo
