/*
 * Keeps the filters as menu items: filling adds one per file, and the two lookups walk those same
 * items, from caption to index and from index to the tag that names the filter.
 */
#include "filter/filter_menu.h"

#include "editor/editor.h"
#include "picture/app_folder.h"

namespace pictavo {

namespace {
const QString kFamily = QStringLiteral("mnuFiltersRun");

const std::vector<MenuItem>& Items(const Editor& editor) {
    // The result of Find is dereferenced unchecked, so mnuFilters must already be in the model.
    return editor.menus.Find(QStringLiteral("mnuFilters"))->items;
}
}  // namespace

void AddFilterMenuItem(Editor& editor, const QString& name) {
    editor.menus.AddToFamily(QStringLiteral("mnuFilters"), kFamily, name);
}

int FindFilterMenuItem(const Editor& editor, const QString& name) {
    for (const MenuItem& item : Items(editor))
        if (item.caption.compare(name, Qt::CaseInsensitive) == 0)
            return SplitIndexedName(item.name).second;
    return -1;
}

void FillFilterMenu(Editor& editor, const QString& folder) {
    // Dropping four characters removes the extension: "Blur.ccf" gives "Blur".
    for (const QString& file :
         ListFolder(folder, QStringLiteral("*.ccf"), QDir::Files | QDir::Hidden))
        AddFilterMenuItem(editor, file.left(file.size() - 4));
}

QString FilterMenuTag(const Editor& editor, int index) {
    for (const MenuItem& item : Items(editor))
        if (SplitIndexedName(item.name).second == index) return item.tag;
    return {};
}

}  // namespace pictavo
