/*
 * Checks what the preferences file keeps between runs and how start-up treats missing, odd or
 * unusable values. Tests either write single keys or let an editor save its settings, then start a
 * new editor on the same temporary app folder and look at its fields and menus. The list of recent
 * files gets the closest look: its placeholder, its limit of ten and its order. A small inotify
 * counter also measures how often loading opens the file.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "iconfile/recent_files.h"
#include "picture/ini.h"
#include "shell/preferences.h"
#include "shell/shell.h"

using namespace pictavo;

namespace {
// How many times a file was opened since this was made, as the system (inotify) reports it: the
// test's own counter of the file reads the code under test does.
class FileOpens {
public:
    // Without IN_NONBLOCK, the read in Count() would wait for ever once the queue is empty.
    explicit FileOpens(const QString& path) : mFd(inotify_init1(IN_NONBLOCK)) {
        // The watch is set on the file itself, so the file has to exist before the counter is
        // made.
        inotify_add_watch(mFd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~FileOpens() { close(mFd); }
    // A copy would close the same descriptor a second time.
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    // Empties the queue of waiting events and returns the total since construction, not the number
    // since the last call. Callers compare two results.
    qint64 Count() {
        // The bytes are read as inotify_event structures, so the buffer needs their alignment.
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = read(mFd, events, sizeof events)) > 0;) {
            for (const char* p = events; p < events + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->mask & IN_OPEN) ++mCount;
                // Events vary in length: a name of len bytes may follow the fixed part, and
                // stepping by the structure's size alone would land inside it.
                p += sizeof(inotify_event) + event->len;
            }
        }
        return mCount;
    }

private:
    int mFd;
    qint64 mCount = 0;
};

class Preferences : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("PICTAVO_HOME", home.path().toUtf8());
    }
    void TearDown() override { qunsetenv("PICTAVO_HOME"); }

    std::unique_ptr<Editor> Start() {
        auto editor = std::make_unique<Editor>(host);
        StartUp(*editor);
        return editor;
    }
    void Write(const QString& key, const QString& value) {
        static_cast<void>(IniWrite("Main", key, value, PreferencesPath()));
    }
    QString Read(const QString& key) { return IniRead("Main", key, PreferencesPath()); }
    // Returns the captions as the menu has them, including the placeholder "(空)" when there are no
    // files. RecentFiles() leaves the placeholder out.
    QStringList RecentCaptions(Editor& e) {
        QStringList out;
        for (const MenuItem* item : e.menus.Family("mnuFileRecent", "mnuFileRecentFiles"))
            out << item->caption;
        return out;
    }

    QTemporaryDir home;
    ScriptedHost host;
};
}  // namespace

TEST_F(Preferences, FirstRunUsesDefaults) {
    auto e = Start();
    EXPECT_TRUE(e->mGrid);
    EXPECT_TRUE(e->menus.IsChecked("mnuViewGrid"));
    EXPECT_TRUE(e->layout.layersVisible);
    EXPECT_TRUE(e->layout.brushesVisible);
    EXPECT_EQ(e->mZoom, 10);
    // 320 is the width of a 32-pixel icon at the default zoom of 10.
    EXPECT_EQ(e->picEdit.Width(), 320);
    EXPECT_EQ(e->backColor, kGrey);
    EXPECT_EQ(e->windowState, Editor::WindowState::Normal);
    const MenuItem* placeholder = e->menus.Find("mnuFileRecentFiles(0)");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->caption, QString("(空)"));
    EXPECT_FALSE(placeholder->enabled);
}

TEST_F(Preferences, SavedSettingsComeBackNextRun) {
    {
        // The block ends the first editor's life before the second starts, so what the second one
        // knows has to come from the file. Nothing was drawn, so CloseRequest() succeeds, and the
        // settings are on disk afterwards.
        auto e = Start();
        ToggleLayersPanel(*e);
        e->RunCommand("mnuViewGrid");
        e->RunCommand("mnuViewZoomSize(5)");
        e->backColor = 0x00123456;
        e->windowState = Editor::WindowState::Maximised;
        AddRecentFile(*e, "/icons/a.ico");
        AddRecentFile(*e, "/icons/b.ico");
        EXPECT_TRUE(CloseRequest(*e));
    }
    EXPECT_EQ(Read("grid"), "0");
    EXPECT_EQ(Read("layers"), "0");
    EXPECT_EQ(Read("brushes"), "1");
    EXPECT_EQ(Read("recentcount"), "2");
    auto e = Start();
    EXPECT_FALSE(e->mGrid);
    EXPECT_FALSE(e->menus.IsChecked("mnuViewLayers"));
    EXPECT_FALSE(e->layout.layersVisible);
    EXPECT_TRUE(e->layout.brushesVisible);
    EXPECT_EQ(e->mZoom, 5);
    EXPECT_EQ(e->backColor, 0x00123456u);
    EXPECT_EQ(e->windowState, Editor::WindowState::Maximised);
    EXPECT_EQ(RecentCaptions(*e), QStringList({"/icons/a.ico", "/icons/b.ico"}));
    EXPECT_TRUE(e->menus.Find("mnuFileRecentFiles(0)")->enabled);
}

TEST_F(Preferences, MinimisedWindowStartsMinimised) {
    Write("WINDOW", "1");
    // The window is shown in its state before start-up reads the rest.
    EXPECT_EQ(SavedWindowState(), Editor::WindowState::Minimised);
    EXPECT_EQ(Start()->windowState, Editor::WindowState::Minimised);
}

TEST_F(Preferences, ChinesePathReadsBackExactly) {
    const QString path = QString::fromUtf8("/图标/我的 图标.ico");
    {
        auto e = Start();
        AddRecentFile(*e, path);
        static_cast<void>(SavePreferences(*e));
    }
    EXPECT_EQ(Read("RECENT0"), path);
    EXPECT_EQ(RecentCaptions(*Start()), QStringList({path}));
}

TEST_F(Preferences, PlaceholderOnlyWritesCountOneAndNoEntry) {
    static_cast<void>(SavePreferences(*Start()));
    // The placeholder is counted as one entry but its caption is not stored. The next run
    // therefore finds a count without a path and shows the placeholder again.
    EXPECT_EQ(Read("recentcount"), "1");
    QFile f(PreferencesPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Looking at the raw bytes shows whether the key was written at all.
    EXPECT_FALSE(f.readAll().contains("RECENT0"));
    EXPECT_EQ(RecentCaptions(*Start()), QStringList({"(空)"}));
}

TEST_F(Preferences, UnusableValuesKeepTheDefaults) {
    struct Case {
        const char* key;
        const char* value;
    };
    // Zoom 7 is a number but is refused, while 5 is accepted in another test. 4294967296 is 2 to
    // the power of 32, one more than a 32-bit colour can hold.
    for (const Case c : {Case{"ZOOM", "abc"}, Case{"ZOOM", "7"}, Case{"ZOOM", "99999"},
                         Case{"WINDOW", "5"}, Case{"WINDOW", "x"}, Case{"BACKCOLOR", "-1"},
                         Case{"BACKCOLOR", "4294967296"}, Case{"RECENTCOUNT", "0"}}) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // Each case starts from an empty file, so a value from the case before cannot affect it.
        // RECENT0 is present every time, but with the count missing or zero it has to be ignored.
        QFile::remove(PreferencesPath());
        Write("RECENT0", "/kept/out.ico");
        Write(c.key, c.value);
        auto e = Start();
        EXPECT_EQ(e->mZoom, 10);
        EXPECT_EQ(e->windowState, Editor::WindowState::Normal);
        EXPECT_EQ(e->backColor, kGrey);
        EXPECT_EQ(RecentFiles(*e), QStringList());
    }
}

TEST_F(Preferences, OtherSwitchValuesMeanOff) {
    // "yes" switches the grid off just as "0" does the brushes. The layers key is missing, not
    // off, so that panel keeps its default and stays visible.
    Write("GRID", "yes");
    Write("BRUSHES", "0");
    auto e = Start();
    EXPECT_FALSE(e->mGrid);
    EXPECT_FALSE(e->layout.brushesVisible);
    EXPECT_TRUE(e->layout.layersVisible);
}

TEST_F(Preferences, RecentEntriesWithGapsAndOverflowKeepTenInOrder) {
    Write("RECENTCOUNT", "14");
    for (int i = 0; i < 14; ++i)
        if (i != 2) Write(QString("RECENT%1").arg(i), QString("/f%1.ico").arg(i));
    const QStringList paths = RecentFiles(*Start());
    ASSERT_EQ(paths.size(), 10);
    EXPECT_EQ(paths.first(), "/f0.ico");
    EXPECT_EQ(paths[2], "/f3.ico");
    EXPECT_EQ(paths.last(), "/f10.ico");
}

TEST_F(Preferences, AddRecentFileKeepsKnownPathsAndDropsTheTopOnTheEleventh) {
    auto e = Start();
    AddRecentFile(*e, "/a.ico");
    EXPECT_EQ(RecentCaptions(*e), QStringList({"/a.ico"}));
    // With "/a.ico" this makes ten entries. "/f5.ico" is already known and stays where it is.
    // "/A.ico" is the eleventh, so "/a.ico" at the top goes and the rest move up, which puts f5 at
    // position 4. The menu items are renumbered too, so the last one is still number 9.
    for (int i = 1; i < 10; ++i) AddRecentFile(*e, QString("/f%1.ico").arg(i));
    AddRecentFile(*e, "/f5.ico");
    AddRecentFile(*e, "/A.ico");  // case-sensitive: a different path
    const QStringList captions = RecentCaptions(*e);
    ASSERT_EQ(captions.size(), 10);
    EXPECT_EQ(captions.first(), "/f1.ico");
    EXPECT_EQ(captions[4], "/f5.ico");
    EXPECT_EQ(captions.last(), "/A.ico");
    EXPECT_EQ(e->menus.Family("mnuFileRecent", "mnuFileRecentFiles").back()->name,
              "mnuFileRecentFiles(9)");
}

TEST_F(Preferences, LoadReadsTheFileOnceWhateverTheRecentCount) {
    // The count promises 32767 entries and just one exists. Opening the file for every key would
    // show up as thousands of opens.
    Write("RECENTCOUNT", "32767");
    Write("RECENT5", "/five.ico");
    auto e = Start();
    // Created after Start(), so the opens made during start-up are not counted.
    FileOpens filesRead(PreferencesPath());
    const qint64 before = filesRead.Count();
    LoadPreferences(*e);
    EXPECT_EQ(filesRead.Count() - before, 1);
    EXPECT_EQ(RecentFiles(*e), QStringList({"/five.ico"}));
}
