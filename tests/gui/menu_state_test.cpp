// The menu bar shows the model's state at all times, and the keyboard goes through it: a
// shortcut does what its item would do in the same state.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "document/ui/canvas_widget.h"
#include "gui/window_fixture.h"
#include "iconfile/recent_files.h"

namespace pictavo {
namespace {

class MenuState : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Press(QKeySequence keys) {
        QTest::keySequence(window.get(), keys);
        QTest::qWait(10);
    }

    QStringList CheckedZooms() const {
        QStringList checked;
        for (int z : {1, 5, 10, 20})
            if (window->action(QStringLiteral("mnuViewZoomSize(%1)").arg(z))->isChecked())
                checked << QString::number(z * 100) + QLatin1Char('%');
        return checked;
    }
};

TEST_F(MenuState, ExactlyTheZoomShownIsChecked) {
    Editor& e = window->editor();
    Press(Qt::Key_F7);  // already at 1000%
    EXPECT_EQ(e.mZoom, 10);
    EXPECT_EQ(CheckedZooms(), QStringList{"1000%"});
    Press(Qt::Key_F6);
    EXPECT_EQ(CheckedZooms(), QStringList{"500%"});
    Press(QKeySequence(QStringLiteral("Ctrl+K")));  // a 48x48 icon cannot show at 2000%
    Press(Qt::Key_F8);
    EXPECT_EQ(e.mZoom, 10);
    EXPECT_EQ(window->canvas()->size(), QSize(480, 480));
    EXPECT_EQ(CheckedZooms(), QStringList{"1000%"});
}

TEST_F(MenuState, ShortcutsOfDisabledItemsDoNothing) {
    Editor& e = window->editor();
    Press(QKeySequence(QStringLiteral("Ctrl+C")));  // nothing selected: "拷贝" is disabled
    EXPECT_FALSE(window->action("mnuEditCopy")->isEnabled());

    Press(QKeySequence(QStringLiteral("Ctrl+D")));  // "关闭": no document shows
    ASSERT_FALSE(e.canvasVisible);
    e.host.SetClipboardImage(Surface(4, 4, kBlack).Image());
    const int zoom = e.mZoom;
    const bool grid = e.mGrid;
    const bool modified = e.CurrentIcon().IsModified();
    for (const char* keys : {"F5", "F6", "F8", "Ctrl+G", "Ctrl+Z", "Ctrl+A", "Ctrl+V"})
        Press(QKeySequence(QString::fromLatin1(keys)));
    EXPECT_EQ(e.mZoom, zoom);
    EXPECT_EQ(e.mGrid, grid);
    EXPECT_FALSE(e.SelectionVisible());
    EXPECT_EQ(e.CurrentIcon().IsModified(), modified);
    EXPECT_EQ(e.CurrentLayer().GetPixel(0, 0), kTransparent);

    Press(QKeySequence(QStringLiteral("Ctrl+N")));  // a document shows again
    Press(Qt::Key_F6);
    EXPECT_EQ(e.mZoom, 5);
    Press(QKeySequence(QStringLiteral("Ctrl+G")));
    EXPECT_NE(e.mGrid, grid);
    Press(QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_TRUE(e.SelectionVisible());
    EXPECT_TRUE(window->action("mnuEditCopy")->isEnabled());
}

// A family that grows rebuilds its menu; the submenus of the old build must go with it.
TEST_F(MenuState, RebuildingAMenuLeavesNoOldSubmenus) {
    QMenuBar* bar = window->menuBar();
    const qsizetype menus = bar->findChildren<QMenu*>().size();
    for (int i = 0; i < 4; ++i)
        AddRecentFile(window->editor(), QStringLiteral("/tmp/%1.ico").arg(i));
    ASSERT_EQ(RecentFiles(window->editor()).size(), 4);
    EXPECT_EVENTUALLY_EQ(bar->findChildren<QMenu*>().size(), menus);
    EXPECT_EQ(bar->findChildren<QMenu*>(QStringLiteral("mnuFileNew")).size(), 1);
    EXPECT_EQ(bar->findChildren<QMenu*>(QStringLiteral("mnuFileRecent")).size(), 1);
    EXPECT_EQ(window->action("mnuFileRecentFiles(3)")->text(), "/tmp/3.ico");
}

}  // namespace
}  // namespace pictavo
