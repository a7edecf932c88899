/*
 * Checks which entries of the Plugins folder turn into items of mnuPlugins, how an item leads back
 * to its file, and how the SHOWPLUGINS key decides whether the menu shows. Each test prepares the
 * folder or the preferences file first and only then runs StartUp on a fresh Editor, because the
 * menu is expected to reflect what was on disk at that moment.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "picture/ini.h"
#include "plugins/plugin_menu.h"
#include "plugins/plugin_session.h"
#include "shell/preferences.h"
#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
class PluginMenu : public EditorTest {
protected:
    void AddFile(const QString& name, bool executable) {
        QFile f(AppFile("Plugins/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) p |= QFile::ExeOwner;
        f.setPermissions(p);
    }
    QStringList Captions(const Editor& e) const {
        QStringList out;
        for (const MenuItem& item : e.menus.Find("mnuPlugins")->items) out << item.caption;
        return out;
    }
};
}  // namespace

TEST_F(PluginMenu, ListsExecutableFilesWithoutExeSuffixAndStartsThemByFileName) {
    AddFile("Sharpen", true);
    AddFile("blur.exe", true);
    AddFile("notes.txt", false);
    AddFile(".hidden", true);
    ASSERT_TRUE(QDir(AppFile("Plugins")).mkdir("folder.exe"));
    Editor second(host);
    StartUp(second);
    // The order ignores case: by character code "Sharpen" would come before "blur".
    EXPECT_EQ(Captions(second), (QStringList{"blur", "Sharpen"}));
    // The tag keeps the ".exe" that the caption drops, so item 0 can start Plugins/blur.exe.
    EXPECT_EQ(PluginMenuTag(second, 0), "blur.exe");
    EXPECT_EQ(PluginMenuTag(second, 1), "Sharpen");

    PluginSession session(second);
    second.canvasVisible = false;
    OnMenuOpen(second, "mnuPlugins");
    EXPECT_FALSE(second.menus.Find("mnuPluginsRun(1)")->enabled);
    second.canvasVisible = true;
    OnMenuOpen(second, "mnuPlugins");
    EXPECT_TRUE(second.menus.Find("mnuPluginsRun(1)")->enabled);
    ASSERT_TRUE(second.RunCommand("mnuPluginsRun(0)"));
    ASSERT_EQ(host.started.size(), 1u);
    EXPECT_EQ(host.started[0].first, AppFile("Plugins/blur.exe"));
}

TEST_F(PluginMenu, ShowPluginsOneShowsTheMenuAndTheKeyIsKeptAsItWas) {
    const struct {
        const char* value;  // nullptr: no key
        bool shown;
    } cases[] = {{nullptr, false}, {"1", true}, {"0", false}, {"yes", false}};
    for (const auto& c : cases) {
        // Without this the key from the previous round would still be there.
        QFile::remove(PreferencesPath());
        if (c.value) {
            ASSERT_TRUE(IniWrite("Main", "SHOWPLUGINS", c.value, PreferencesPath()));
        }
        Editor e(host);
        StartUp(e);
        EXPECT_EQ(e.menus.Find("mnuPlugins")->visible, c.shown) << (c.value ? c.value : "none");
        ASSERT_TRUE(SavePreferences(e));
        EXPECT_EQ(IniRead("Main", "showplugins", PreferencesPath()),
                  c.value ? QString(c.value) : QString());
        QFile file(PreferencesPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The read above finds the key in lower case too; this search is case-sensitive, so it
        // shows that saving kept the spelling.
        EXPECT_EQ(file.readAll().contains("SHOWPLUGINS"), c.value != nullptr);
    }
}
