#include "filter/filter_menu.h"

#include "shell/editor.h"
#include "shell/shell.h"

namespace pictavo {

namespace {
const QString kFamily = QStringLiteral("mnuFiltersRun");

const std::vector<MenuItem>& Items(const Editor& editor) {
    return editor.menus.Find(QStringLiteral("mnuFilters"))->items;
}
}  // namespace

void AddFilterMenuItem(Editor& editor, const QString& name) {
    std::vector<MenuItem>& items = editor.menus.Find(QStringLiteral("mnuFilters"))->items;
    auto item =
        std::find_if(items.begin(), items.end(), [](const MenuItem& i) { return i.tag.isEmpty(); });
    if (item == items.end()) {
        MenuItem added;
        added.name = IndexedName(kFamily, SplitIndexedName(items.back().name).second + 1);
        items.push_back(added);
        item = items.end() - 1;
    }
    item->tag = name;
    item->caption = name;
    item->visible = true;
    item->enabled = true;
    editor.menus.Changed();
}

int FindFilterMenuItem(const Editor& editor, const QString& name) {
    for (const MenuItem& item : Items(editor))
        if (item.caption.compare(name, Qt::CaseInsensitive) == 0)
            return SplitIndexedName(item.name).second;
    return -1;
}

void FillFilterMenu(Editor& editor, const QString& folder) {
    for (const QString& file : ListFolder(folder, QStringLiteral("*.ccf")))
        AddFilterMenuItem(editor, file.left(file.size() - 4));
}

QString FilterMenuTag(const Editor& editor, int index) {
    for (const MenuItem& item : Items(editor))
        if (SplitIndexedName(item.name).second == index) return item.tag;
    return {};
}

}  // namespace pictavo
