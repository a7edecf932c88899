#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QString>

#include "editor/view_changes.h"

namespace pictavo {

class Editor;

// The caption of the disabled item that stands in an empty family (recent files, filters,
// plug-ins). Captions are source texts: the window shows them translated.
inline const QString kPlaceholderCaption =
    QString::fromUtf8(QT_TRANSLATE_NOOP("MainWindow", "(空)"));

// One menu item of the main window. Indexed families carry their index in the name, as
// "mnuViewZoomSize(5)" or "mnuFileRecentFiles(0)".
struct MenuItem {
    QString name;
    QString caption;
    QString shortcut;  // QKeySequence text, "Ctrl+S"; alternatives as "Ctrl+Y; Ctrl+Shift+Z"
    QString tag;       // what a run-time item stands for, as a filter's name
    // The caption before a language pack replaced it; empty when the pack has not.
    QString sourceCaption;
    // The caption is data, a file name or a path: shown as it is, where an "&" of another
    // caption marks the access key.
    bool plainCaption = false;
    bool separator = false;
    bool checkable = false;
    bool radio = false;  // one of the checkable items of its menu of which one is checked
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::vector<MenuItem> items;
};

// The menu bar as data: the window builds its menus from it. Every change goes through the
// functions below, which tell `notifier` the top-level menu that changed.
class MenuBar {
public:
    explicit MenuBar(std::vector<MenuItem> menus = {});

    const std::vector<MenuItem>& Menus() const { return mMenus; }
    const MenuItem* Find(const QString& name) const;
    // Items of the family "base(i)" under `parent`, in order.
    std::vector<const MenuItem*> Family(const QString& parent, const QString& base) const;
    bool IsChecked(const QString& name) const;

    void SetChecked(const QString& name, bool on);
    void SetEnabled(const QString& name, bool on);
    void SetVisible(const QString& name, bool on);
    void SetCaption(const QString& name, const QString& caption);
    // A language pack's caption: the source caption is kept for RestoreSourceCaptions.
    void SetPackCaption(const QString& name, const QString& caption);
    // Every caption a language pack replaced goes back to its source text.
    void RestoreSourceCaptions();
    // Lists `name` in the family "base(i)" of `menu`: the first item without a tag (the
    // placeholder) takes it, else a new item after the last. The caption becomes `name`, a
    // plain caption, the tag `tag` (`name` when empty).
    void AddToFamily(const QString& menu, const QString& base, const QString& name,
                     const QString& tag = {});
    // The items under `menu` become `items`.
    void SetItems(const QString& menu, std::vector<MenuItem> items);

    const ViewNotifier* notifier = nullptr;

private:
    MenuItem* FindMutable(const QString& name);
    void Changed(const QString& name) const;

    std::vector<MenuItem> mMenus;
};

// "base(3)" -> ("base", 3); a plain name gives index -1.
std::pair<QString, int> SplitIndexedName(const QString& name);
QString IndexedName(const QString& base, int index);

// The caption the window shows: the translated source caption, or as it is for a run-time
// item (a file, a filter, a language: named by its tag) and for a language pack's caption.
QString ShownCaption(const MenuItem& item);

// The disabled item captioned kPlaceholderCaption.
MenuItem PlaceholderItem(const QString& name);

MenuBar BuildMainMenus();

// Menu commands by item name; a family's handler gets the item's index.
using MenuCommand = std::function<void(Editor&, int index)>;
using CommandTable = std::map<QString, MenuCommand>;

}  // namespace pictavo
