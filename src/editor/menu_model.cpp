/*
 * Keeps the main window's menus as a tree of items and builds the initial tree. Each setter of a
 * single property looks its item up by name, writes only when the value differs, and then has
 * Changed tell the notifier the index of the top-level menu that holds the item. Families filled
 * at run time start as one disabled placeholder with index 0, which AddToFamily takes over before
 * it appends further items. The captions built here are source texts, and ShownCaption decides at
 * display time whether to translate them. Pointers from Find and Family hold only until the item
 * vectors change.
 */
#include "editor/menu_model.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

namespace pictavo {

namespace {
MenuItem Item(const QString& name, const QString& caption, const QString& shortcut = {}) {
    MenuItem item;
    item.name = name;
    item.caption = caption;
    item.shortcut = shortcut;
    return item;
}

// The item starts checked, not merely checkable.
MenuItem Check(const QString& name, const QString& caption, const QString& shortcut) {
    MenuItem item = Item(name, caption, shortcut);
    item.checkable = true;
    item.checked = true;
    return item;
}

MenuItem Separator() {
    MenuItem item;
    item.separator = true;
    return item;
}

MenuItem Sub(const QString& name, const QString& caption, std::vector<MenuItem> items) {
    MenuItem item = Item(name, caption);
    item.items = std::move(items);
    return item;
}

MenuItem ZoomItem(int z, const QString& caption, const QString& key) {
    MenuItem item = Item(IndexedName(QStringLiteral("mnuViewZoomSize"), z), caption, key);
    item.checkable = true;
    // The index is the zoom factor, so of 1, 5, 10 and 20 the item for 10 (1000%) is the one
    // checked at the start.
    item.checked = z == 10;
    return item;
}

// Searches depth first: an item is compared before its own sub-items, and those before its next
// sibling, so with duplicate names the first in menu order wins. Separators have no name and are
// skipped, which keeps a search for an empty name from landing on one. The result points into the
// vector, and adding or replacing items can leave it dangling.
const MenuItem* FindIn(const std::vector<MenuItem>& items, const QString& name) {
    for (const MenuItem& item : items) {
        if (!item.separator && item.name == name) return &item;
        if (const MenuItem* found = FindIn(item.items, name)) return found;
    }
    return nullptr;
}
}  // namespace

std::pair<QString, int> SplitIndexedName(const QString& name) {
    const int open = name.indexOf(QLatin1Char('('));
    // Without both an opening parenthesis and a closing one at the very end, the whole name is the
    // base and -1 marks the missing index.
    if (open < 0 || !name.endsWith(QLatin1Char(')'))) return {name, -1};
    bool ok = false;
    // For "mnuViewZoomSize(10)" open is 15 and the size 19, so mid(16, 2) yields "10". Text that
    // is not an integer between the parentheses clears ok, and the name then counts as plain.
    const int index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    return ok ? std::pair{name.left(open), index} : std::pair{name, -1};
}

QString IndexedName(const QString& base, int index) {
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

MenuBar::MenuBar(std::vector<MenuItem> menus) : mMenus(std::move(menus)) {}

// The cast only removes the const that FindIn adds: this method is not const, so the items in
// mMenus may be written. Gives null for an unknown name, as Find does.
MenuItem* MenuBar::FindMutable(const QString& name) {
    return const_cast<MenuItem*>(FindIn(mMenus, name));
}

const MenuItem* MenuBar::Find(const QString& name) const {
    return FindIn(mMenus, name);
}

// Translates an item's name into the index of its top-level menu, whether the name is that menu
// itself or lies at any depth below it. Reports at most once, for the first match, and does
// nothing for an unknown name or without a notifier. Setters call it after the write, so a
// listener already sees the new state.
void MenuBar::Changed(const QString& name) const {
    if (!notifier) return;
    for (size_t top = 0; top < mMenus.size(); ++top)
        if (mMenus[top].name == name || FindIn(mMenus[top].items, name))
            return notifier->Notify({ViewPart::Menu, int(top)});
}

// Looks at the direct children of the parent only, and compares the whole base: "mnuViewZoom" with
// "mnuViewZoomSize" gives the items 1, 5, 10 and 20. An unknown parent gives an empty list. The
// pointers refer to the live items.
std::vector<const MenuItem*> MenuBar::Family(const QString& parent, const QString& base) const {
    std::vector<const MenuItem*> out;
    if (const MenuItem* p = Find(parent))
        for (const MenuItem& item : p->items)
            if (!item.separator && SplitIndexedName(item.name).first == base) out.push_back(&item);
    return out;
}

// Touches this one item: checking it does not uncheck its siblings, so a caller that wants a
// single checked item clears the others itself. An unknown name is ignored.
void MenuBar::SetChecked(const QString& name, bool on) {
    if (MenuItem* item = FindMutable(name); item && item->checked != on) {
        item->checked = on;
        Changed(name);
    }
}

void MenuBar::SetEnabled(const QString& name, bool on) {
    if (MenuItem* item = FindMutable(name); item && item->enabled != on) {
        item->enabled = on;
        Changed(name);
    }
}

void MenuBar::SetVisible(const QString& name, bool on) {
    if (MenuItem* item = FindMutable(name); item && item->visible != on) {
        item->visible = on;
        Changed(name);
    }
}

// An unknown name counts as unchecked.
bool MenuBar::IsChecked(const QString& name) const {
    const MenuItem* item = Find(name);
    return item && item->checked;
}

// Leaves sourceCaption alone, so the new caption is not marked as coming from a language pack.
void MenuBar::SetCaption(const QString& name, const QString& caption) {
    if (MenuItem* item = FindMutable(name); item && item->caption != caption) {
        item->caption = caption;
        Changed(name);
    }
}

void MenuBar::SetPackCaption(const QString& name, const QString& caption) {
    if (MenuItem* item = FindMutable(name); item && item->caption != caption) {
        // Only the first replacement saves the source caption. If a pack turns A into B and
        // another turns B into C, sourceCaption still holds A, and restoring skips B.
        if (item->sourceCaption.isEmpty()) item->sourceCaption = item->caption;
        item->caption = caption;
        Changed(name);
    }
}

void MenuBar::RestoreSourceCaptions() {
    // Held in a std::function because a lambda cannot call itself by its own name. The walk keeps
    // references into the item vectors while Changed runs the listener, so a listener must not add
    // or replace items during it.
    std::function<void(std::vector<MenuItem>&)> restore = [&](std::vector<MenuItem>& items) {
        for (MenuItem& item : items) {
            if (!item.sourceCaption.isEmpty()) {
                // The exchange also empties sourceCaption, which makes ShownCaption translate the
                // item again.
                item.caption = std::exchange(item.sourceCaption, QString());
                Changed(item.name);
            }
            restore(item.items);
        }
    };
    restore(mMenus);
}

QString ShownCaption(const MenuItem& item) {
    if (!item.tag.isEmpty() || !item.sourceCaption.isEmpty()) return item.caption;
    // The context must be the "MainWindow" used in the QT_TRANSLATE_NOOP marks, or the lookup
    // finds nothing. Qt then returns the source text itself, here passed as UTF-8.
    return QCoreApplication::translate("MainWindow", item.caption.toUtf8().constData());
}

void MenuBar::AddToFamily(const QString& menu, const QString& base, const QString& name,
                          const QString& tag) {
    // The menu must exist and hold at least one item, since the last one supplies the next index.
    std::vector<MenuItem>& items = FindMutable(menu)->items;
    auto item =
        std::find_if(items.begin(), items.end(), [](const MenuItem& i) { return i.tag.isEmpty(); });
    if (item == items.end()) {
        MenuItem added;
        // Counts on from the last item: after "mnuFiltersRun(0)" comes "mnuFiltersRun(1)".
        added.name = IndexedName(base, SplitIndexedName(items.back().name).second + 1);
        items.push_back(added);
        // push_back may have moved the items, so the iterator is taken afresh.
        item = items.end() - 1;
    }
    // The tag is what marks an item as taken. Falling back to the name keeps it filled, so the
    // next call does not overwrite this entry, and ShownCaption shows the caption untranslated.
    item->tag = tag.isEmpty() ? name : tag;
    item->caption = name;
    item->plainCaption = true;
    item->visible = true;
    // The placeholder was disabled, so the item that takes its place has to be enabled.
    item->enabled = true;
    Changed(menu);
}

void MenuBar::SetItems(const QString& menu, std::vector<MenuItem> items) {
    if (MenuItem* parent = FindMutable(menu)) {
        // The old items are destroyed here, and with them everything that Find or Family pointed
        // at below this menu.
        parent->items = std::move(items);
        Changed(menu);
    }
}

MenuItem PlaceholderItem(const QString& name) {
    MenuItem item = Item(name, kPlaceholderCaption);
    item.enabled = false;
    return item;
}

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is, so the
// tree holds source captions. Item names are the keys for lookups and commands, while captions are
// free to change.
MenuBar BuildMainMenus() {
    MenuBar bar({
        Sub("mnuFile", QT_TRANSLATE_NOOP("MainWindow", "文件"),
            {Sub("mnuFileNew", QT_TRANSLATE_NOOP("MainWindow", "新建"),
                 {Item("mnuFileNew48", QT_TRANSLATE_NOOP("MainWindow", "48x48 Icon"), "Ctrl+K"),
                  Item("mnuFileNew32", QT_TRANSLATE_NOOP("MainWindow", "32x32 Icon"), "Ctrl+N"),
                  Item("mnuFileNew16", QT_TRANSLATE_NOOP("MainWindow", "16x16 Icon"), "Ctrl+M")}),
             Item("mnuFileOpen", QT_TRANSLATE_NOOP("MainWindow", "打开"), "Ctrl+O"), Separator(),
             Sub("mnuFileRecent", QT_TRANSLATE_NOOP("MainWindow", "最近文件"),
                 {PlaceholderItem("mnuFileRecentFiles(0)")}),
             Separator(), Item("mnuFileSave", QT_TRANSLATE_NOOP("MainWindow", "保存"), "Ctrl+S"),
             Item("mnuFileSaveAs", QT_TRANSLATE_NOOP("MainWindow", "另存为...")),
             Item("mnuFileSaveAllAs", QT_TRANSLATE_NOOP("MainWindow", "全部保存为...")),
             Separator(), Item("mnuFileClose", QT_TRANSLATE_NOOP("MainWindow", "关闭"), "Ctrl+D"),
             Separator(), Item("mnuFileExit", QT_TRANSLATE_NOOP("MainWindow", "退出"), "Ctrl+Q")}),
        Sub("mnuEdit", QT_TRANSLATE_NOOP("MainWindow", "编辑"),
            {Item("mnuEditUndo", QT_TRANSLATE_NOOP("MainWindow", "撤销"), "Ctrl+Z"),
             Item("mnuEditRedo", QT_TRANSLATE_NOOP("MainWindow", "重做"), "Ctrl+Y; Ctrl+Shift+Z"),
             Separator(), Item("mnuEditCut", QT_TRANSLATE_NOOP("MainWindow", "剪切"), "Ctrl+X"),
             Item("mnuEditCopy", QT_TRANSLATE_NOOP("MainWindow", "拷贝"), "Ctrl+C"),
             Item("mnuEditPaste", QT_TRANSLATE_NOOP("MainWindow", "粘贴"), "Ctrl+V"),
             Item("mnuEditDelete", QT_TRANSLATE_NOOP("MainWindow", "删除"), "Del"), Separator(),
             Item("mnuEditSelAll", QT_TRANSLATE_NOOP("MainWindow", "全选"), "Ctrl+A")}),
        Sub("mnuView", QT_TRANSLATE_NOOP("MainWindow", "视图"),
            {Sub("mnuViewZoom", QT_TRANSLATE_NOOP("MainWindow", "放大"),
                 {ZoomItem(1, "100%", "F5"), ZoomItem(5, "500%", "F6"), ZoomItem(10, "1000%", "F7"),
                  ZoomItem(20, "2000%", "F8")}),
             Separator(), Check("mnuViewGrid", QT_TRANSLATE_NOOP("MainWindow", "网格"), "Ctrl+G"),
             Separator(),
             Check("mnuViewBrushes", QT_TRANSLATE_NOOP("MainWindow", "刷子"), "Ctrl+B"),
             Check("mnuViewLayers", QT_TRANSLATE_NOOP("MainWindow", "图层"), "Ctrl+L"), Separator(),
             // Both words, so that anyone finds it whatever the language shown.
             Sub("mnuViewLanguage", "语言 Language", {PlaceholderItem("mnuViewLanguageSet(0)")})}),
        Sub("mnuImage", QT_TRANSLATE_NOOP("MainWindow", "图像"),
            {Item("mnuImageFlipHo", QT_TRANSLATE_NOOP("MainWindow", "水平翻转")),
             Item("mnuImageFlipVert", QT_TRANSLATE_NOOP("MainWindow", "垂直翻转")),
             Item("mnuImageRotate", QT_TRANSLATE_NOOP("MainWindow", "旋转图像")), Separator(),
             Item("mnuImageOriginal", QT_TRANSLATE_NOOP("MainWindow", "Original")),
             Item("mnuImagePal", QT_TRANSLATE_NOOP("MainWindow", "调色板")), Separator(),
             Sub("mnuImageCopyTo", QT_TRANSLATE_NOOP("MainWindow", "拷贝到"),
                 {Item("mnuImageCopyNew", QT_TRANSLATE_NOOP("MainWindow", "新建"))}),
             Item("mnuImageClear", QT_TRANSLATE_NOOP("MainWindow", "清除"))}),
        Sub("mnuFilters", QT_TRANSLATE_NOOP("MainWindow", "过滤器"),
            {PlaceholderItem("mnuFiltersRun(0)")}),
        Sub("mnuPlugins", QT_TRANSLATE_NOOP("MainWindow", "插件"),
            {PlaceholderItem("mnuPluginsRun(0)")}),
        Sub("mnuHelp", QT_TRANSLATE_NOOP("MainWindow", "帮助"),
            {Item("mnuHelpTest", QT_TRANSLATE_NOOP("MainWindow", "Test Icon")), Separator(),
             Item("mnuHelpAbout", QT_TRANSLATE_NOOP("MainWindow", "关于..."))}),
    });
    // No notifier is set yet, so hiding the menu reports nothing.
    bar.SetVisible(QStringLiteral("mnuPlugins"), false);
    return bar;
}

}  // namespace pictavo
