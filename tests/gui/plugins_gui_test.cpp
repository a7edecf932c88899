// The main window with plug-ins: captions taken from file names, and a close asked for while
// the editor waits for a plug-in.

#include <QAction>
#include <QFile>

#include "iconfile/recent_files.h"
#include "plugins/plugin_session.h"
#include "plugins/socket_folder.h"
#include "plugins/unix_socket.h"
#include "window_fixture.h"

namespace pictavo {
namespace {

class PluginWindow : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        // A plug-in whose file name holds an "&".
        ASSERT_TRUE(home.Write("Plugins/R&D.exe", {}));
        QFile(home.Path("Plugins/R&D.exe"))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    QTemporaryDir runtime;
};

TEST_F(PluginWindow, FileNameCaptionsShowTheirAmpersands) {
    QAction* plugin = window->action("mnuPluginsRun(0)");
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->text(), "R&&D");
    AddRecentFile(window->editor(), "/home/u/R&D/a&b.ico");
    EXPECT_EQ(RecentFiles(window->editor()), QStringList{"/home/u/R&D/a&b.ico"})
        << "the caption stays the path";
    QAction* recent = window->action("mnuFileRecentFiles(0)");
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->text(), "/home/u/R&&D/a&&b.ico");
}

TEST_F(PluginWindow, CloseAskedForWhileWaitingForAPluginRunsAfterTheWait) {
    // A plug-in that never reads its endpoint: the editor's "$" waits out the deadline.
    UnixServer mute;
    ASSERT_TRUE(ListenAt(mute, EndpointPath(4242)));
    WinConnect& wc = window->plugins().wc;
    wc.SetAckDeadline(300);
    WinConnect plugin;
    plugin.mHwnd = wc.Address();
    bool closedDuringWait = true;
    QTimer::singleShot(50, window.get(), [this, &wc, &closedDuringWait] {
        EXPECT_TRUE(wc.Sending());
        window->close();
        closedDuringWait = !window->isVisible();
    });
    EXPECT_TRUE(plugin.Send("@4242"));
    EXPECT_FALSE(closedDuringWait);
    EXPECT_EVENTUALLY_EQ(window->isVisible(), false);
}

}  // namespace
}  // namespace pictavo
