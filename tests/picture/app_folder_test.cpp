// Where the app folder is, and how an installed program's samples fill a user's one.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "picture/app_folder.h"

using namespace pictavo;

namespace {
// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The parent folders are made first, since opening a file for writing does not create them.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
}  // namespace

// A given home folder wins over the rest. Otherwise the executable's folder is used if it is
// writable and has no installed samples; failing that, the data folder is taken, and a relative
// data path gives way to .local/share in the user's home.
TEST(AppFolder, HomeThenWritableExecutableFolderThenTheUsersDataFolder) {
    struct Case {
        const char* pictavoHome;
        bool writable;
        bool samples;
        const char* xdgDataHome;
        const char* expected;
    } cases[] = {
        {"/portable", false, true, "", "/portable"},
        {"", true, false, "/data", "/opt/p/bin"},      // a build tree or a portable folder
        {"", false, false, "/data", "/data/pictavo"},  // read-only
        {"", true, true, "/data", "/data/pictavo"},    // installed, even where root may write
        {"", false, true, "", "/home/u/.local/share/pictavo"},
        {"", false, true, "relative/data", "/home/u/.local/share/pictavo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ChooseAppFolder(c.pictavoHome, "/opt/p/bin", c.writable, c.samples, c.xdgDataHome,
                                  "/home/u"),
                  c.expected);
    }
    // Both sample folders are found from the parent of bin: /opt/p/bin leads to
    // /opt/p/share/pictavo. The second text of each pair is the subfolder of the user's folder
    // that the samples go to.
    EXPECT_EQ(InstalledSamplesFolder("/opt/p/bin"), "/opt/p/share/pictavo");
    EXPECT_EQ(InstalledSampleFolders("/opt/p/bin"),
              std::vector<SampleFolder>(
                  {{"/opt/p/share/pictavo", ""}, {"/opt/p/lib/pictavo/Plugins", "Plugins"}}));
}

TEST(AppFolder, RelativeHomeIsMadeAbsoluteWhereTheEditorStarted) {
    // Plug-ins start in "/": the paths they are given must not depend on the current folder.
    QTemporaryDir start;
    // The current folder and the environment belong to the whole process. Both are put back before
    // the checks, so a failure cannot leave later tests in the temporary folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start.path()));
    qputenv("PICTAVO_HOME", "app/../home");
    const QString folder = AppFolder();
    const QString path = AppPath("temp.bmp");
    QDir::setCurrent(before);
    qunsetenv("PICTAVO_HOME");
    // The temporary folder may be reached through a symbolic link, while the current folder is
    // reported resolved, so the expected path is resolved as well. The app/.. part has to vanish
    // although no such folder exists.
    const QString expected = QDir(start.path()).canonicalPath() + "/home";
    EXPECT_EQ(folder, expected);
    EXPECT_EQ(path, folder + "/temp.bmp");
}

TEST(AppFolder, SamplesFillOnlyWhatIsMissingAndNeverOverwrite) {
    QTemporaryDir samples;
    QTemporaryDir user;
    Write(samples.filePath("Filters/Invert.ccf"), "sample invert");
    Write(samples.filePath("Filters/Sepia.ccf"), "sample sepia");
    Write(samples.filePath("Brushes/Dots.ccp"), "sample dots");
    Write(samples.filePath("Plugins/invert"), "a program");
    // The execute bit is added to the permissions already there, because setPermissions replaces
    // the whole set.
    QFile::setPermissions(samples.filePath("Plugins/invert"),
                          QFile::permissions(samples.filePath("Plugins/invert")) | QFile::ExeOwner);
    // Invert.ccf exists on both sides with different contents, so an overwrite would show;
    // Mine.ccf exists on the user's side alone and has to survive.
    Write(user.filePath("Filters/Invert.ccf"), "my invert");
    Write(user.filePath("Filters/Mine.ccf"), "mine");

    // The result lists what was copied, as sorted paths relative to the folder. Invert.ccf is
    // absent from it because the user already had one.
    EXPECT_EQ(CopyMissingSamples(samples.path(), user.path()),
              QStringList({"Brushes/Dots.ccp", "Filters/Sepia.ccf", "Plugins/invert"}));
    EXPECT_EQ(Read(user.filePath("Filters/Invert.ccf")), "my invert");
    EXPECT_EQ(Read(user.filePath("Filters/Mine.ccf")), "mine");
    EXPECT_EQ(Read(user.filePath("Filters/Sepia.ccf")), "sample sepia");
    EXPECT_EQ(Read(user.filePath("Brushes/Dots.ccp")), "sample dots");
    // A plug-in copied stays a program the Plug-ins menu lists.
    EXPECT_TRUE(QFileInfo(user.filePath("Plugins/invert")).isExecutable());
    // After the first run nothing is missing, so a second one copies nothing. A samples folder
    // that does not exist also gives an empty list.
    EXPECT_TRUE(CopyMissingSamples(samples.path(), user.path()).isEmpty());
    EXPECT_TRUE(CopyMissingSamples(samples.filePath("nothing"), user.path()).isEmpty());
}
