/*
 * Checks the editor's start-up, menu enabling, close request, panel toggles and background colour
 * without a real window. The fixture has already run StartUp on an editor whose app folder is
 * empty, so each test begins with that state and then changes the editor directly or through shell
 * functions. Dialogs go to the scripted host: tests queue answers or colours beforehand, then read
 * back the prompts it recorded.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "editor/layout.h"
#include "picture/colour.h"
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
    // Opening a menu recomputes the enabling of its items, and the placeholder must stay disabled
    // through that.
    OnMenuOpen(editor, "mnuFilters");
    EXPECT_FALSE(editor.menus.Find("mnuFilters")->items[0].enabled);
}

TEST_F(Shell, FilterFilesBecomeMenuItemsInNameOrder) {
    for (const char* name : {"b.ccf", "A.ccf", "note.txt", ".hidden.ccf"}) {
        QFile f(AppFile(QString("Filters/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The fixture's editor went through start-up before these files existed, so a second one has
    // to start to pick them up.
    Editor second(host);
    StartUp(second);
    const MenuItem* m = second.menus.Find("mnuFilters");
    // A name starting with "." is a file like any other.
    ASSERT_EQ(m->items.size(), 3u);
    EXPECT_EQ(m->items[0].caption, ".hidden");
    EXPECT_EQ(m->items[1].caption, "A");
    EXPECT_EQ(m->items[2].caption, "b");
    // The number in the name is the zero-based place in the sorted menu, not the order of
    // creation: "b.ccf" was written first but gets 2.
    EXPECT_EQ(m->items[2].name, "mnuFiltersRun(2)");
}

TEST_F(Shell, MenuOpenEnablesItemsByCanvasAndSelection) {
    Editor& e = editor;
    e.canvasVisible = false;
    OnMenuOpen(e, "mnuFile");
    EXPECT_FALSE(e.menus.Find("mnuFileSave")->enabled);
    EXPECT_TRUE(e.menus.Find("mnuFileOpen")->enabled);
    e.canvasVisible = true;
    OnMenuOpen(e, "mnuEdit");
    EXPECT_TRUE(e.menus.Find("mnuEditUndo")->enabled);
    EXPECT_FALSE(e.menus.Find("mnuEditCut")->enabled);
    e.shpSel = QRect(0, 0, 10, 10);
    OnMenuOpen(e, "mnuEdit");
    EXPECT_TRUE(e.menus.Find("mnuEditCopy")->enabled);
}

// Shortcuts find their items as the menus would show them: the enabling follows the canvas
// and the selection frame as they change, without a menu being opened.
TEST_F(Shell, EnablingFollowsTheCanvasAndTheSelectionFrame) {
    Editor& e = editor;
    // Changes to the canvas and the frame reach FollowEnabling through this listener, so the plain
    // assignments below are enough to switch the items.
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
    e.icons[0].mModified = true;
    CreateIconSlot(e, 16);
    e.icons[1].mModified = true;
    // The temporary QFile closes at the end of the statement, leaving an empty file that a granted
    // close must remove.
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

    // The earlier No does not stop a new request from asking again. Cancel at the first prompt
    // makes the request fail before the second document is asked about, hence one prompt instead
    // of two.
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
    // With the brushes panel gone, the layers panel takes the full height of the back area.
    EXPECT_EQ(e.layout.picLayers.height(), e.layout.picBack.height());
    ToggleLayersPanel(e);
    EXPECT_FALSE(e.layout.layersVisible);
}

TEST_F(Shell, ClickOnEditorAreaTakesTheChosenColour) {
    // Only one colour is queued, so the second click finds none and counts as a cancelled choice.
    host.colours = {Colour(0x00112233)};
    ClickBack(editor);
    EXPECT_EQ(editor.backColor, 0x00112233u);
    ClickBack(editor);  // cancelled: unchanged
    EXPECT_EQ(editor.backColor, 0x00112233u);
}
