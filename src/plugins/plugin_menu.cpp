/*
 * Turns the executable files of a folder into menu items and leads from an item's index back to
 * its file: the label loses the Windows suffix, so the tag keeps the full file name for starting
 * it.
 */
#include "plugins/plugin_menu.h"

#include "editor/editor.h"
#include "picture/app_folder.h"

namespace pictavo {

namespace {
const QString kMenu = QStringLiteral("mnuPlugins");
const QString kFamily = QStringLiteral("mnuPluginsRun");
const QString kWindowsSuffix = QStringLiteral(".exe");
}  // namespace

QStringList ListPlugins(const QString& folder) {
    return ListFolder(folder, QStringLiteral("*"), QDir::Files | QDir::Executable);
}

QString PluginName(const QString& fileName) {
    // The 4 is the length of ".exe"; "blur.EXE" gives "blur" too.
    return fileName.endsWith(kWindowsSuffix, Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
}

void AddPluginMenuItem(Editor& editor, const QString& fileName) {
    MenuItem& item = editor.menus.AddToFamily(kMenu, kFamily, PluginName(fileName));
    item.tag = fileName;
}

void FillPluginMenu(Editor& editor, const QString& folder) {
    for (const QString& file : ListPlugins(folder)) AddPluginMenuItem(editor, file);
}

QString PluginMenuTag(const Editor& editor, int index) {
    // Matches the index in the item's name, not its position in the menu.
    for (const MenuItem& item : editor.menus.Find(kMenu)->items)
        if (SplitIndexedName(item.name).second == index) return item.tag;
    return {};
}

}  // namespace pictavo
