#pragma once

#include <functional>

#include <QHash>
#include <QString>

#include "picture/result.h"

namespace pictavo {

// The private-profile layout: "[Section]" lines, then "KEY=value" lines; sections and keys
// match without regard to case. Values are UTF-8 text.

// An INI file read and parsed once, for callers that look up many keys: each look-up then
// costs no file access. A section or key that appears twice keeps its first value.
class IniFile {
public:
    static IniFile Load(const QString& file);

    // The value, as IniRead gives it; empty when the key is absent.
    QString Read(const QString& section, const QString& key) const;

private:
    QHash<QString, QString> mValues;  // "section\nkey", both case-folded
};

// One look-up: reads the whole file for one key (IniFile for several).
QString IniRead(const QString& section, const QString& key, const QString& file);
// Writes the key in upper case, creating the file and the section when needed, atomically;
// then lets pending user-interface events run. Fails (CannotWrite) when the file cannot be
// written; it is then left as it was.
Result<void> IniWrite(const QString& section, const QString& key, const QString& value,
                      const QString& file, const std::function<void()>& letEventsRun = {});

// True when the file's length can be read.
bool FileExists(const QString& path);

}  // namespace pictavo
