#pragma once

#include <functional>

#include <QString>

#include "picture/result.h"

namespace pictavo {

// The private-profile layout: "[Section]" lines, then "KEY=value" lines; sections and keys
// match without regard to case. Values are UTF-8 text.
QString IniRead(const QString& section, const QString& key, const QString& file);
// Writes the key in upper case, creating the file and the section when needed, atomically;
// then lets pending user-interface events run. Fails (CannotWrite) when the file cannot be
// written; it is then left as it was.
Result<void> IniWrite(const QString& section, const QString& key, const QString& value,
                      const QString& file, const std::function<void()>& letEventsRun = {});

// True when the file's length can be read.
bool FileExists(const QString& path);

}  // namespace pictavo
