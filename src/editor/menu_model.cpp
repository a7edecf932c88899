#include "editor/menu_model.h"

#include <algorithm>

namespace pictavo {

namespace {
MenuItem Item(const QString& name, const QString& caption, const QString& shortcut = {}) {
    MenuItem item;
    item.name = name;
    item.caption = caption;
    item.shortcut = shortcut;
    return item;
}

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
    item.checked = z == 10;
    return item;
}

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
    if (open < 0 || !name.endsWith(QLatin1Char(')'))) return {name, -1};
    bool ok = false;
    const int index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    return ok ? std::pair{name.left(open), index} : std::pair{name, -1};
}

QString IndexedName(const QString& base, int index) {
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

MenuBar::MenuBar(std::vector<MenuItem> menus) : mMenus(std::move(menus)) {}

MenuItem* MenuBar::FindMutable(const QString& name) {
    return const_cast<MenuItem*>(FindIn(mMenus, name));
}

const MenuItem* MenuBar::Find(const QString& name) const {
    return FindIn(mMenus, name);
}

void MenuBar::Changed(const QString& name) const {
    if (!notifier) return;
    for (size_t top = 0; top < mMenus.size(); ++top)
        if (mMenus[top].name == name || FindIn(mMenus[top].items, name))
            return notifier->Notify({ViewPart::Menu, int(top)});
}

std::vector<const MenuItem*> MenuBar::Family(const QString& parent, const QString& base) const {
    std::vector<const MenuItem*> out;
    if (const MenuItem* p = Find(parent))
        for (const MenuItem& item : p->items)
            if (!item.separator && SplitIndexedName(item.name).first == base) out.push_back(&item);
    return out;
}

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

bool MenuBar::IsChecked(const QString& name) const {
    const MenuItem* item = Find(name);
    return item && item->checked;
}

void MenuBar::SetCaption(const QString& name, const QString& caption) {
    if (MenuItem* item = FindMutable(name); item && item->caption != caption) {
        item->caption = caption;
        Changed(name);
    }
}

void MenuBar::AddToFamily(const QString& menu, const QString& base, const QString& name,
                          const QString& tag) {
    std::vector<MenuItem>& items = FindMutable(menu)->items;
    auto item =
        std::find_if(items.begin(), items.end(), [](const MenuItem& i) { return i.tag.isEmpty(); });
    if (item == items.end()) {
        MenuItem added;
        added.name = IndexedName(base, SplitIndexedName(items.back().name).second + 1);
        items.push_back(added);
        item = items.end() - 1;
    }
    item->tag = tag.isEmpty() ? name : tag;
    item->caption = name;
    item->plainCaption = true;
    item->visible = true;
    item->enabled = true;
    Changed(menu);
}

void MenuBar::SetItems(const QString& menu, std::vector<MenuItem> items) {
    if (MenuItem* parent = FindMutable(menu)) {
        parent->items = std::move(items);
        Changed(menu);
    }
}

MenuItem PlaceholderItem(const QString& name) {
    MenuItem item = Item(name, kPlaceholderCaption);
    item.enabled = false;
    return item;
}

MenuBar BuildMainMenus() {
    MenuBar bar({
        Sub("mnuFile", "文件",
            {Sub("mnuFileNew", "新建",
                 {Item("mnuFileNew48", "48x48 Icon", "Ctrl+K"),
                  Item("mnuFileNew32", "32x32 Icon", "Ctrl+N"),
                  Item("mnuFileNew16", "16x16 Icon", "Ctrl+M")}),
             Item("mnuFileOpen", "打开", "Ctrl+O"), Separator(),
             Sub("mnuFileRecent", "最近文件", {PlaceholderItem("mnuFileRecentFiles(0)")}),
             Separator(), Item("mnuFileSave", "保存", "Ctrl+S"), Item("mnuFileSaveAs", "另存为..."),
             Item("mnuFileSaveAllAs", "全部保存为..."), Separator(),
             Item("mnuFileClose", "关闭", "Ctrl+D"), Separator(),
             Item("mnuFileExit", "退出", "Ctrl+Q")}),
        Sub("mnuEdit", "编辑",
            {Item("mnuEditUndo", "撤销", "Ctrl+Z"),
             Item("mnuEditRedo", "重做", "Ctrl+Y; Ctrl+Shift+Z"), Separator(),
             Item("mnuEditCut", "剪切", "Ctrl+X"), Item("mnuEditCopy", "拷贝", "Ctrl+C"),
             Item("mnuEditPaste", "粘贴", "Ctrl+V"), Item("mnuEditDelete", "删除", "Del"),
             Separator(), Item("mnuEditSelAll", "全选", "Ctrl+A")}),
        Sub("mnuView", "视图",
            {Sub("mnuViewZoom", "放大",
                 {ZoomItem(1, "100%", "F5"), ZoomItem(5, "500%", "F6"), ZoomItem(10, "1000%", "F7"),
                  ZoomItem(20, "2000%", "F8")}),
             Separator(), Check("mnuViewGrid", "网格", "Ctrl+G"), Separator(),
             Check("mnuViewBrushes", "刷子", "Ctrl+B"), Check("mnuViewLayers", "图层", "Ctrl+L")}),
        Sub("mnuImage", "图像",
            {Item("mnuImageFlipHo", "水平翻转"), Item("mnuImageFlipVert", "垂直翻转"),
             Item("mnuImageRotate", "旋转图像"), Separator(), Item("mnuImageOriginal", "Original"),
             Item("mnuImagePal", "调色板"), Separator(),
             Sub("mnuImageCopyTo", "拷贝到", {Item("mnuImageCopyNew", "新建")}),
             Item("mnuImageClear", "清除")}),
        Sub("mnuFilters", "过滤器", {PlaceholderItem("mnuFiltersRun(0)")}),
        Sub("mnuPlugins", "插件", {PlaceholderItem("mnuPluginsRun(0)")}),
        Sub("mnuHelp", "帮助",
            {Item("mnuHelpTest", "Test Icon"), Separator(), Item("mnuHelpAbout", "关于...")}),
    });
    bar.SetVisible(QStringLiteral("mnuPlugins"), false);
    return bar;
}

}  // namespace pictavo
