#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "editor/layout.h"
#include "picture/colour.h"
#include "picture/ini.h"
#include "support/editor_fixture.h"

using namespace pictavo;

using Shell = EditorTest;

TEST_F(Shell, StartUpCreatesFoldersAndEmptyFolderMenus) {
    EXPECT_TRUE(QDir(AppFile("Filters")).exists());
    EXPECT_TRUE(QDir(AppFile("Plugins")).exists());
    for (const char* menu : {"mnuFilters", "mnuPlugins"}) {
        const MenuItem* m = editor.menus.Find(menu);
        ASSERT_EQ(m->items.size(), 1u);
        EXPECT_EQ(m->items[0].caption, "(空)");
        EXPECT_FALSE(m->items[0].enabled);
    }
    EXPECT_FALSE(editor.menus.Find("mnuPlugins")->visible);
    OnMenuOpen(editor, "mnuFilters");
    EXPECT_FALSE(editor.menus.Find("mnuFilters")->items[0].enabled);
}

TEST_F(Shell, FilterFilesBecomeMenuItemsInNameOrder) {
    for (const char* name : {"b.ccf", "A.ccf", "note.txt"}) {
        QFile f(AppFile(QString("Filters/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Editor second(host);
    StartUp(second);
    const MenuItem* m = second.menus.Find("mnuFilters");
    ASSERT_EQ(m->items.size(), 2u);
    EXPECT_EQ(m->items[0].caption, "A");
    EXPECT_EQ(m->items[1].caption, "b");
    EXPECT_EQ(m->items[1].name, "mnuFiltersRun(1)");
}

TEST_F(Shell, MenuOpenEnablesItemsByCanvasAndSelection) {
    Editor& e = editor;
    e.canvasVisible = false;
    OnMenuOpen(e, "mnuFile");
    EXPECT_FALSE(e.menus.Find("mnuFileSave")->enabled);
    EXPECT_TRUE(e.menus.Find("mnuFileOpen")->enabled);
    e.canvasVisible = true;
    OnMenuOpen(e, "mnuEdit");
    EXPECT_FALSE(e.menus.Find("mnuEditUndo")->enabled);  // nothing to take back yet
    EXPECT_FALSE(e.menus.Find("mnuEditCut")->enabled);
    e.shpSel = QRect(0, 0, 10, 10);
    OnMenuOpen(e, "mnuEdit");
    EXPECT_TRUE(e.menus.Find("mnuEditCopy")->enabled);
}

// Shortcuts find their items as the menus would show them: the enabling follows the canvas
// and the selection frame as they change, without a menu being opened.
TEST_F(Shell, EnablingFollowsTheCanvasAndTheSelectionFrame) {
    Editor& e = editor;
    e.views.Listen([&e](ViewChange change) { FollowEnabling(e, change); });
    e.canvasVisible = false;
    EXPECT_FALSE(e.menus.Find("mnuViewZoom")->enabled);
    EXPECT_FALSE(e.menus.Find("mnuEditUndo")->enabled);
    e.canvasVisible = true;
    EXPECT_TRUE(e.menus.Find("mnuViewZoom")->enabled);
    EXPECT_FALSE(e.menus.Find("mnuEditCut")->enabled);
    e.shpSel = QRect(0, 0, 10, 10);
    EXPECT_TRUE(e.menus.Find("mnuEditCut")->enabled);
    e.HideSelection();
    EXPECT_FALSE(e.menus.Find("mnuEditCopy")->enabled);
    e.views.Listen(nullptr);
}

TEST_F(Shell, CloseRequestAsksForEachModifiedDocumentAndCancelStops) {
    Editor& e = editor;
    e.icons[0].history->resetClean();
    CreateIconSlot(e, 16);
    e.icons[1].history->resetClean();
    QFile(AppFile("temp.ico")).open(QIODevice::WriteOnly);

    host.answers = {Answer::No, Answer::No};
    EXPECT_TRUE(CloseRequest(e));
    const auto prompts = host.PromptsOf("message");
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].text, "untitled 已经改变\r\n您是否需要保存？");
    EXPECT_EQ(prompts[0].title, "保存");
    EXPECT_EQ(prompts[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(prompts[0].icon, MessageIcon::Question);
    EXPECT_EQ(prompts[1].text, "无标题 已经改变\r\n您是否需要保存？");
    EXPECT_FALSE(QFile::exists(AppFile("temp.ico")));

    host.prompts.clear();
    host.answers = {Answer::Cancel};
    EXPECT_FALSE(CloseRequest(e));
    EXPECT_EQ(host.PromptsOf("message").size(), 1u);
}

TEST_F(Shell, PanelTogglesFollowTheirCheckMarks) {
    Editor& e = editor;
    ToggleBrushesPanel(e);
    EXPECT_FALSE(e.menus.IsChecked("mnuViewBrushes"));
    EXPECT_FALSE(e.layout.brushesVisible);
    EXPECT_EQ(e.layout.picLayers.height(), e.layout.picBack.height());
    ToggleLayersPanel(e);
    EXPECT_FALSE(e.layout.layersVisible);
}

TEST_F(Shell, ClickOnEditorAreaTakesTheChosenColour) {
    host.colours = {Colour(0x00112233)};
    ClickBack(editor);
    EXPECT_EQ(editor.backColor, 0x00112233u);
    ClickBack(editor);  // cancelled: unchanged
    EXPECT_EQ(editor.backColor, 0x00112233u);
}

TEST(Layout, WindowBelowTheMinimumIsEnforced) {
    MainLayout l;
    EXPECT_EQ(LayoutWindow(l, QSize(600, 520)), QSize(680, 520));
    EXPECT_FALSE(LayoutWindow(l, QSize(700, 520)).isValid());
    EXPECT_EQ(l.picBack.width(), 700 - 64);
    EXPECT_EQ(l.picBack.height(), 520 - 57 + 4);
    EXPECT_EQ(l.Frame1.top(), 520 - 57);
    EXPECT_EQ(l.picIconsBack.height(), l.picBack.height() - 256);
}

TEST(Layout, ScrollRanges) {
    MainLayout l;
    l.picEdit.setSize(QSize(960, 960));
    LayoutWindow(l, QSize(800, 600));
    const int sw = 800 - 64;
    const int sh = 600 - 57 + 4;
    EXPECT_EQ(l.vsEdit.maximum, sh - 960 - 17 - 16);
    // With a panel shown the range stops 8 pixels short of the vertical bar.
    EXPECT_EQ(l.hsEdit.maximum, sw - 960 - 17 - 8 - (169 + 8));
    l.layersVisible = l.brushesVisible = false;
    LayoutBack(l);
    EXPECT_EQ(l.hsEdit.maximum, sw - 960 - 17 - 8);
    l.picEdit.setSize(QSize(320, 320));
    LayoutBack(l);
    EXPECT_EQ(l.vsEdit.maximum, 0);
    EXPECT_EQ(l.picEdit.topLeft(), QPoint(8, 8));
    l.hsEdit.value = -40;
    ScrollCanvas(l);
    EXPECT_EQ(l.picEdit.left(), -32);
}

TEST(Ini, KeysMatchWithoutCaseAndAreWrittenInUpperCase) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/prefs.ini";
    ASSERT_TRUE(IniWrite("Main", "Grid", "1", file));
    ASSERT_TRUE(IniWrite("Main", "Recent0", "/home/用户/图标.ico", file));
    ASSERT_TRUE(IniWrite("main", "grid", "0", file));
    ASSERT_TRUE(IniWrite("Other", "Grid", "7", file));
    for (const char* key : {"Grid", "grid", "GRID"}) EXPECT_EQ(IniRead("Main", key, file), "0");
    EXPECT_EQ(IniRead("MAIN", "recent0", file), "/home/用户/图标.ico");
    EXPECT_EQ(IniRead("Other", "grid", file), "7");
    EXPECT_EQ(IniRead("Main", "missing", file), "");
    EXPECT_EQ(IniRead("Main", "grid", dir.path() + "/none.ini"), "");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              "[Main]\r\nGRID=0\r\nRECENT0=/home/用户/图标.ico\r\n[Other]\r\nGRID=7\r\n");
}

TEST(Ini, LongValuesAreCutAndWritesLetEventsRun) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/x.ini";
    ScriptedHost host;
    ASSERT_TRUE(IniWrite("Main", "Long", QString(800, 'a'), file, [&] { host.ProcessEvents(); }));
    EXPECT_EQ(IniRead("Main", "long", file).size(), 749);
    EXPECT_EQ(host.processEventsCalls, 1);
    EXPECT_FALSE(IniWrite("Main", "k", "v", dir.path() + "/missing/dir/x.ini"));
}

TEST(Helpers, SplitRgbAndFileExists) {
    const RgbParts p = SplitRgb(0x00808001);
    EXPECT_EQ(p.red, 1);
    EXPECT_EQ(p.green, 128);
    EXPECT_EQ(p.blue, 128);
    QTemporaryDir dir;
    EXPECT_FALSE(FileExists(dir.path() + "/nothing"));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(""));
    QFile f(dir.path() + "/a");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(FileExists(dir.path() + "/a"));
}
