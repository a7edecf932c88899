// The language submenu through the real main window: every part of the window switches at once.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include "iconfile/ui/multi_icons_dialog.h"
#include "iconfile/ui/palette_dialog.h"
#include "picture/surface.h"
#include "shell/languages.h"
#include "shell/ui/about_dialog.h"
#include "tools/ui/text_dialog.h"
#include "window_fixture.h"

using namespace pictavo;

namespace {
// Collects the visible texts of the window in one list, so that a test can compare a whole
// language at once.
class LanguageTest : public WindowTest {
protected:
    // The language is set for the whole process and not per window, so Chinese is put back for the
    // tests that run later.
    void TearDown() override {
        InstallLanguage(kChineseCode, QString());
        WindowTest::TearDown();
    }
    QStringList TopMenus() const {
        QStringList tops;
        for (QAction* a : window->menuBar()->actions())
            if (a->isVisible()) tops << a->text();
        return tops;
    }
    // What the window shows in the parts a language changes.
    QStringList Shown() {
        // The order here must match the expected lists in the test below, which are compared entry
        // by entry.
        return {window->windowTitle(),
                TopMenus().join('|'),
                window->action("mnuFileRecentFiles(0)")->text(),
                Find<QLabel>("lblLyr(0)")->text(),
                Find<QLabel>("lblLyr(2)")->text(),
                Find<QTabBar>("tabBrushes")->tabText(0),
                Find<QAbstractButton>("tbTools(1)")->toolTip(),
                window->findChild<QAction*>("tbLyr(1)")->toolTip(),
                Find<QLabel>("txtIcon(1)")->text()};
    }
};
}  // namespace

TEST_F(LanguageTest, ChoosingALanguageSwitchesTheWholeWindowAtOnce) {
    // Adds a second icon, the 16x16 one that the last entry of the lists describes.
    window->action("mnuFileNew16")->trigger();
    const QStringList chinese{"无标题 - Pictavo",
                              "文件|编辑|视图|图像|过滤器|帮助",
                              "(空)",
                              "背景",
                              "层 2",
                              "画笔",
                              "选择",
                              "清除层",
                              "无标题\n16x16"};
    window->editor().title = QStringLiteral("无标题 - Pictavo");
    EXPECT_EQ(Shown(), chinese);

    // Item 1 is English and item 0 is Chinese.
    QAction* english = window->action("mnuViewLanguageSet(1)");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->text(), "English");
    ASSERT_NE(english->actionGroup(), nullptr);
    // Exclusive, so that ticking one language clears the tick of the other, as checked after the
    // trigger.
    EXPECT_TRUE(english->actionGroup()->isExclusive());
    english->trigger();
    // Read straight after the trigger, with no event loop in between, so the switch must be
    // complete when the trigger returns.
    EXPECT_EQ(Shown(), QStringList({"untitled - Pictavo", "File|Edit|View|Image|Filters|Help",
                                    "(Empty)", "Background", "Layer 2", "Pens", "Select",
                                    "Clear Layer", "untitled\n16x16"}));
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(window->action("mnuViewLanguageSet(0)")->isChecked());
    // The submenu keeps both words in English too, so it can be found whichever language is set.
    EXPECT_EQ(window->action("mnuViewLanguage")->text(), "语言 Language");

    window->action("mnuViewLanguageSet(0)")->trigger();
    // Going back must restore each text, which shows that none was lost or left in English by the
    // first switch.
    EXPECT_EQ(Shown(), chinese);
}

// The dialogs speak the language chosen, Qt's own buttons included.
TEST_F(LanguageTest, DialogsSpeakTheLanguageChosen) {
    // The language is chosen before the dialogs are built, so these checks cover the texts set at
    // construction.
    window->action("mnuViewLanguageSet(1)")->trigger();
    IconFileInfo info;
    IconEntry entry;
    entry.Width = entry.Height = 16;
    info.Entries = {entry, entry};
    info.Pictures = {Surface(16, 16, kBlack).Snapshot(), Surface(16, 16, kBlack).Snapshot()};
    info.Count = 2;
    info.Valid = true;
    MultiIconsDialog chooser(info, window.get());
    EXPECT_EQ(chooser.windowTitle(), "Multiple Icons");
    EXPECT_EQ(chooser.findChild<QPushButton*>("cmdLoad")->text(), "OK");
    EXPECT_EQ(chooser.findChild<QPushButton*>("cmdCan")->text(), "Cancel");
    EXPECT_EQ(chooser.findChild<QCheckBox*>("chkIcon(1)")->text(), "Load");
    // Only the start is compared; the line on colours that follows is left open.
    EXPECT_TRUE(
        chooser.findChild<QLabel*>("lblIcon(0)")->text().startsWith("Width: 16\nHeight: 16"));

    // This dialog and the about dialog stay alive to the end of the test, where they are checked
    // again after a switch.
    TextDialog text(window->editor(), window.get());
    EXPECT_EQ(text.windowTitle(), "Text Tool");
    EXPECT_EQ(text.findChild<QLabel*>("lbl(2)")->text(), "Font : ");
    EXPECT_EQ(PaletteDialog({}, window.get()).windowTitle(), "Palette");
    AboutDialog about(window.get());
    EXPECT_EQ(about.windowTitle(), "About - Pictavo");
    // Qt looks up the captions of its standard buttons in this context. Without a translation the
    // source text comes back, which is right for English.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");

    // An open dialog follows a switch too.
    window->action("mnuViewLanguageSet(0)")->trigger();
    // Widgets learn of a new language through LanguageChange events, which can still be queued. No
    // event loop runs here, so they are delivered by hand before the titles are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(text.windowTitle(), "文本工具");
    EXPECT_EQ(about.windowTitle(), "关于 - Pictavo");
    // The same lookup now gives the Chinese caption, so Qt's own texts are switched along with
    // those of the program.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "是(&Y)");
}
