/*
 * Writes a small filter file into the application folder, opens the main window and runs the
 * filter from its menu. The result is checked in the layer, in the composed icon and in the
 * modified flag.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "editor/editor.h"
#include "gui/window_fixture.h"
#include "shell/ui/main_window.h"

using namespace pictavo;

// The Filters menu of the real window lists the folder's filters and runs the chosen one.
TEST(FiltersGui, MenuItemRunsTheFilterOnTheCurrentLayer) {
    AppFolder home;
    ASSERT_TRUE(home.Write(QStringLiteral("Filters/Redden.ccf"), "filter\r\nred=255\r\n"));

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.editor().picLyr[0].SetPixel(2, 2, kBlack);
    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuFilters"));
    ASSERT_NE(menu, nullptr);
    // Filling the menu hangs on this signal, so the item is looked up only after it; no menu has
    // to open on screen.
    emit menu->aboutToShow();
    QAction* item = window.action(QStringLiteral("mnuFiltersRun(0)"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Redden");
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    // The filter sets red alone, so black (0, 0, 0) becomes (255, 0, 0).
    EXPECT_EQ(window.editor().picLyr[0].GetPixel(2, 2), Rgb(255, 0, 0));
    EXPECT_EQ(window.editor().CurrentIcon().picIcon.GetPixel(2, 2), Rgb(255, 0, 0));
    EXPECT_TRUE(window.editor().CurrentIcon().IsModified());
}
