// Every menu item runs something: a command of the editor's table, or one of the few that the
// main window runs itself. Items of features still to be built are named here one by one; the
// list shrinks as they land.

#include <gtest/gtest.h>

#include <set>

#include "editor/menu_model.h"
#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
// Run by the main window, which owns what they need (closing itself, a dialog of its own, the
// plug-in channel's session).
const std::set<QString> kWindowCommands{"mnuFileExit", "mnuHelpAbout", "mnuImagePal",
                                        "mnuPluginsRun"};

// Not built yet, by feature: every menu feature is built now.
const std::set<QString> kNotBuilt{};

// The command names of every item that is no submenu, families by their base name.
void CollectCommandItems(const std::vector<MenuItem>& items, std::set<QString>& out) {
    for (const MenuItem& item : items) {
        if (item.separator) continue;
        if (item.items.empty()) {
            out.insert(SplitIndexedName(item.name).first);
        } else {
            CollectCommandItems(item.items, out);
        }
    }
}

using MenuCommands = EditorTest;

TEST_F(MenuCommands, EveryItemHasACommandExceptThoseNotBuiltYet) {
    std::set<QString> items;
    CollectCommandItems(editor.menus.Menus(), items);
    for (const QString& name : items) {
        if (kWindowCommands.count(name) || kNotBuilt.count(name)) continue;
        EXPECT_TRUE(editor.commands.count(name)) << name.toStdString() << " runs nothing";
    }
    // Keeps the lists honest: each name is still a menu item, and a built one leaves the list.
    for (const std::set<QString>* list : {&kWindowCommands, &kNotBuilt}) {
        for (const QString& name : *list) {
            EXPECT_TRUE(items.count(name)) << name.toStdString() << " is no menu item";
            EXPECT_FALSE(editor.commands.count(name))
                << name.toStdString() << " has a command now: take it off the list";
        }
    }
}
}  // namespace
