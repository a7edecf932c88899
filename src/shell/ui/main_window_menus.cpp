// The main window's menu bar: built from the model's menus, kept in step with it, and the
// place where a chosen item reaches its command.
#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

#include "iconfile/ui/palette_dialog.h"
#include "shell/shell.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/main_window.h"
#include "widgets/display_text.h"

namespace pictavo {

void MainWindow::RebuildMenu(QMenu* menu, const MenuItem& model) {
    // clear() leaves the submenus behind. They go later: the rebuild may come from one of
    // their own items being chosen.
    for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) sub->deleteLater();
    menu->clear();
    for (const MenuItem& item : model.items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(ShownCaption(item));
            sub->setObjectName(item.name);
            mMenus[item.name] = sub;
            mActions[item.name] = sub->menuAction();
            RebuildMenu(sub, item);
        } else {
            QAction* act = menu->addAction(MenuText(ShownCaption(item), item.plainCaption));
            act->setObjectName(item.name);
            if (item.radio) {
                // One group per menu: Qt then draws its checkable items as radio items.
                auto* group = menu->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
                if (!group) group = new QActionGroup(menu);
                group->addAction(act);
            }
            act->setShortcuts(QKeySequence::listFromString(item.shortcut));
            act->setShortcutContext(Qt::ApplicationShortcut);
            act->setCheckable(item.checkable);
            const QString name = item.name;
            connect(act, &QAction::triggered, this, [this, name] {
                Trigger(name);
                // Qt flips a checkable action by itself; the model alone says what is checked.
                if (QAction* shown = action(name))
                    if (const MenuItem* item = mEditor->menus.Find(name))
                        shown->setChecked(item->checked);
            });
            mActions[item.name] = act;
        }
    }
}

void MainWindow::BuildMenuBar() {
    for (const MenuItem& top : mEditor->menus.Menus()) {
        QMenu* menu = menuBar()->addMenu(ShownCaption(top));
        menu->setObjectName(top.name);
        mMenus[top.name] = menu;
        mActions[top.name] = menu->menuAction();
        const QString name = top.name;
        connect(menu, &QMenu::aboutToShow, this, [this, name] { OnMenuOpen(*mEditor, name); });
    }
}

void MainWindow::SyncMenu(int index) {
    const std::vector<MenuItem>& menus = mEditor->menus.Menus();
    if (index < 0 || index >= int(menus.size())) return;
    const MenuItem& top = menus[index];
    QMenu* menu = mMenus[top.name];
    // Families grow and shrink (recent files, filters): rebuild a menu whose items moved.
    QStringList names;
    std::function<void(const MenuItem&)> collect = [&](const MenuItem& m) {
        for (const MenuItem& i : m.items) {
            names << (i.separator ? QStringLiteral("-") : i.name);
            collect(i);
        }
    };
    collect(top);
    const QStringList shown = menu->property("names").toStringList();
    if (shown != names) {
        for (const QString& gone : shown) {
            mActions.erase(gone);
            mMenus.erase(gone);
        }
        RebuildMenu(menu, top);
        menu->setProperty("names", names);
    }
    menu->setTitle(ShownCaption(top));
    menu->menuAction()->setVisible(top.visible);
    // An item under a disabled submenu is disabled too, or its shortcut would still run it.
    std::function<void(const MenuItem&, bool)> apply = [&](const MenuItem& m, bool enabled) {
        for (const MenuItem& i : m.items) {
            if (i.separator) continue;
            if (QAction* act = action(i.name)) {
                act->setText(MenuText(ShownCaption(i), i.plainCaption));
                act->setChecked(i.checked);
                act->setEnabled(enabled && i.enabled);
                act->setVisible(i.visible);
            }
            apply(i, enabled && i.enabled);
        }
    };
    apply(top, top.enabled);
}

void MainWindow::Retranslate() {
    for (int top = 0; top < int(mEditor->menus.Menus().size()); ++top) SyncMenu(top);
    ModelChanged({ViewPart::Title});
}

void MainWindow::Trigger(const QString& name) {
    if (name == QLatin1String("mnuFileExit")) {
        close();
        return;
    }
    if (name == QLatin1String("mnuHelpAbout")) {
        ShowAbout();
        return;
    }
    if (name == QLatin1String("mnuImagePal")) {
        RunPaletteDialog(*mEditor, this);
        return;
    }
    mEditor->RunCommand(name);
}

void MainWindow::ShowAbout() {
    AboutDialog about(this);
    about.exec();
}

}  // namespace pictavo
