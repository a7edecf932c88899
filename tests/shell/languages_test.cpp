/*
 * Checks how the interface language is chosen, stored and shown. Each test starts an editor in a
 * temporary app folder, picks languages through the View menu's commands and compares the menu
 * captions, the close prompt and Qt's own button text. The choice is kept in the preferences file,
 * so a second editor started on the same folder has to come up in the same language. Captions in
 * the menu model stay as they are, and ShownCaption() gives the translated form.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "document/icon_documents.h"
#include "picture/ini.h"
#include "shell/languages.h"
#include "shell/preferences.h"
#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
// Start-up in a fresh app folder; every test leaves the application speaking Chinese again.
class Languages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("PICTAVO_HOME", home.path().toUtf8());
    }
    // The installed language and the environment variable both belong to the process and would
    // carry over into the next test.
    void TearDown() override {
        InstallLanguage(kChineseCode, QString());
        qunsetenv("PICTAVO_HOME");
    }

    // Can be called again within a test to imitate the next run: the new editor shares the host
    // and the app folder, so it finds the settings the first one saved.
    std::unique_ptr<Editor> Start() {
        auto editor = std::make_unique<Editor>(host);
        StartUp(*editor);
        return editor;
    }
    // Marks the checked entry with a star, so one comparison covers the names, their order and
    // which language is current.
    QStringList Items(const Editor& e) const {
        QStringList out;
        for (const MenuItem* item : e.menus.Family("mnuViewLanguage", "mnuViewLanguageSet"))
            out << item->caption + (item->checked ? "*" : "");
        return out;
    }
    // Qt's own caption of the Yes button in the language installed.
    static QString QtYes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }
    // Closing asks its question only about a changed document, so a new 16-pixel icon is added and
    // marked modified first. The answer No is set up beforehand, and older prompts are cleared so
    // that the last message comes from this request.
    QString CloseText(Editor& e) {
        CreateIconSlot(e, 16);
        MarkModified(e);
        host.answers = {Answer::No};
        host.prompts.clear();
        CloseRequest(e);
        return host.PromptsOf("message").back().text;
    }

    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pictavo-XXXXXX")};
    ScriptedHost host;
};
}  // namespace

TEST_F(Languages, ChineseByDefaultWithQtsOwnChineseTexts) {
    auto e = Start();
    const MenuItem& view = *e->menus.Find("mnuView");
    EXPECT_EQ(view.items.back().name, "mnuViewLanguage");
    EXPECT_EQ(view.items.back().caption, "语言 Language");
    EXPECT_EQ(Items(*e), QStringList({"中文*", "English"}));
    EXPECT_TRUE(e->menus.Find("mnuViewLanguageSet(0)")->radio);
    EXPECT_EQ(QtYes(), "是(&Y)");
    EXPECT_EQ(ShownCaption(*e->menus.Find("mnuFile")), "文件");
    EXPECT_EQ(CloseText(*e), "无标题 已经改变\r\n您是否需要保存？");
}

TEST_F(Languages, ChoosingEnglishSwitchesAtOnceAndIsKept) {
    auto e = Start();
    ASSERT_TRUE(e->RunCommand("mnuViewLanguageSet(1)"));
    EXPECT_EQ(Items(*e), QStringList({"中文", "English*"}));
    EXPECT_EQ(IniRead("Main", "LANGUAGE", PreferencesPath()), "en");
    EXPECT_EQ(QtYes(), "&Yes");
    EXPECT_EQ(ShownCaption(*e->menus.Find("mnuFile")), "File");
    EXPECT_EQ(ShownCaption(*e->menus.Find("mnuFileRecentFiles(0)")), "(Empty)");
    // The model keeps its source texts: the placeholder is still recognised.
    EXPECT_EQ(e->menus.Find("mnuFileRecentFiles(0)")->caption, kPlaceholderCaption);
    // The first icon is read before CloseText(), which adds a 16x16 icon and leaves it current.
    // That is why the sizes differ in the two caption checks.
    EXPECT_EQ(ShownIconCaption(e->icons[0]), "untitled\r\n32x32");
    EXPECT_EQ(CloseText(*e), "untitled has changed\r\nDo you want to save it?");
    EXPECT_EQ(ShownIconCaption(e->CurrentIcon()), "untitled\r\n16x16");
    EXPECT_EQ(ShownTitle(*e), "untitled - Pictavo");

    // The next start finds English chosen.
    auto again = Start();
    EXPECT_EQ(Items(*again), QStringList({"中文", "English*"}));
    ASSERT_TRUE(again->RunCommand("mnuViewLanguageSet(0)"));
    EXPECT_EQ(IniRead("Main", "LANGUAGE", PreferencesPath()), "zh_CN");
    EXPECT_EQ(ShownCaption(*again->menus.Find("mnuFile")), "文件");
}

TEST_F(Languages, AnUnknownLanguageStartsInChinese) {
    // No catalog exists for "xx", so start-up falls back to Chinese for the menus and for Qt's own
    // texts.
    static_cast<void>(IniWrite("Main", "LANGUAGE", "xx", PreferencesPath()));
    auto e = Start();
    EXPECT_EQ(Items(*e), QStringList({"中文*", "English"}));
    EXPECT_EQ(QtYes(), "是(&Y)");
}

// A translator's catalog in Languages/ adds a language under its own name, with Qt's own
// catalog for it.
TEST_F(Languages, AFurtherCatalogAddsALanguage) {
    ASSERT_TRUE(QDir(home.path()).mkpath("Languages"));
    // The built-in English catalog is copied under the German code. The app's captions therefore
    // read in English, while the menu entry "Deutsch" and Qt's "&Ja" follow from the code "de".
    ASSERT_TRUE(
        QFile::copy(":/translations/pictavo_en.qm", home.filePath("Languages/pictavo_de.qm")));
    // Opening for writing creates two empty files. Neither may add a language: one has no code
    // after the underscore and the other is no catalog.
    QFile(home.filePath("Languages/pictavo_.qm")).open(QIODevice::WriteOnly);
    QFile(home.filePath("Languages/readme.txt")).open(QIODevice::WriteOnly);
    auto e = Start();
    EXPECT_EQ(Items(*e), QStringList({"中文*", "English", "Deutsch"}));
    ASSERT_TRUE(e->RunCommand("mnuViewLanguageSet(2)"));
    EXPECT_EQ(IniRead("Main", "LANGUAGE", PreferencesPath()), "de");
    EXPECT_EQ(ShownCaption(*e->menus.Find("mnuFile")), "File");
    EXPECT_EQ(QtYes(), "&Ja");

    // A catalog that cannot be read leaves Chinese.
    QFile broken(home.filePath("Languages/pictavo_de.qm"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a catalog");
    broken.close();
    auto again = Start();
    EXPECT_EQ(Items(*again), QStringList({"中文*", "English", "Deutsch"}));
}
