#pragma once

#include <QString>
#include <QStringList>

namespace pictavo {

class Editor;

// The recent list under "最近文件": at most kMaxRecent paths, oldest at the top, each item
// "mnuFileRecentFiles(i)" captioned with its full path; when empty, the single placeholder
// item (PlaceholderItem).
inline constexpr int kMaxRecent = 10;

// The paths of the list, top first; empty when only the placeholder shows.
QStringList RecentFiles(const Editor& editor);
// Rebuilds the menu family from `paths` (the first kMaxRecent).
void SetRecentFiles(Editor& editor, const QStringList& paths);
// A path already listed (case-sensitive) keeps its place; a new one goes to the bottom, and
// the top entry drops out when the list is full.
void AddRecentFile(Editor& editor, const QString& path);

}  // namespace pictavo
