#include "iconfile/recent_files.h"

#include "editor/editor.h"

namespace pictavo {

namespace {
const QString kRecentMenu = QStringLiteral("mnuFileRecent");
const QString kRecentFamily = QStringLiteral("mnuFileRecentFiles");
}  // namespace

QStringList RecentFiles(const Editor& editor) {
    QStringList paths;
    if (const MenuItem* menu = editor.menus.Find(kRecentMenu))
        for (const MenuItem& item : menu->items)
            if (!item.separator && item.enabled && item.caption != kPlaceholderCaption)
                paths << item.caption;
    return paths;
}

void SetRecentFiles(Editor& editor, const QStringList& paths) {
    std::vector<MenuItem> items;
    const QStringList kept = paths.mid(0, kMaxRecent);
    for (int i = 0; i < kept.size(); ++i) {
        MenuItem item;
        item.name = IndexedName(kRecentFamily, i);
        item.caption = kept[i];
        item.plainCaption = true;
        items.push_back(item);
    }
    if (kept.isEmpty()) items.push_back(PlaceholderItem(IndexedName(kRecentFamily, 0)));
    editor.menus.SetItems(kRecentMenu, std::move(items));
}

void AddRecentFile(Editor& editor, const QString& path) {
    QStringList paths = RecentFiles(editor);
    if (paths.contains(path, Qt::CaseSensitive)) return;
    if (paths.size() >= kMaxRecent) paths.removeFirst();
    paths << path;
    SetRecentFiles(editor, paths);
}

}  // namespace pictavo
