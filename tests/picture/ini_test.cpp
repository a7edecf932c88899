/*
 * Runs the settings code against real files in temporary folders. Values go in through IniWrite
 * and come back through IniRead, and the file is then compared byte for byte; IniFile::Load is
 * given hand-written text instead. The folder belongs to one test, so no settings pass from one to
 * the next.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "editor/scripted_host.h"
#include "picture/colour.h"
#include "picture/ini.h"

using namespace pictavo;

TEST(Ini, KeysMatchWithoutCaseAndAreWrittenInUpperCase) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/prefs.ini";
    ASSERT_TRUE(IniWrite("Main", "Grid", "1", file));
    ASSERT_TRUE(IniWrite("Main", "Recent0", "/home/用户/图标.ico", file));
    // Matches the first write without regard to case, so it replaces that value in place: GRID
    // stays one line, ahead of RECENT0.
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
    // The cut is silent: 800 characters were written with success, and 749 come back.
    EXPECT_EQ(IniRead("Main", "long", file).size(), 749);
    EXPECT_EQ(host.processEventsCalls, 1);
    EXPECT_FALSE(IniWrite("Main", "k", "v", dir.path() + "/missing/dir/x.ini"));
}

TEST(Helpers, SplitRgbAndFileExists) {
    // Red is the lowest byte: 0x01 gives 1, then 0x80 gives 128 for green and again for blue.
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

TEST(IniFile, FirstValueOfASectionOrKeyWinsWithoutRegardToCase) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "KEY=outside\r\n[main]\r\n Key = first \r\n=nameless\r\n[Other]\r\nkey=other\r\n"
        "[MAIN]\r\nKEY=second\r\nlater=2\r\n");
    file.close();
    const IniFile ini = IniFile::Load(path);
    EXPECT_EQ(ini.Read("Main", "key"), "first");
    EXPECT_EQ(ini.Read("main", "KEY"), "first");
    EXPECT_EQ(ini.Read("Main", ""), "");
    EXPECT_EQ(ini.Read("Main", "missing"), "");
    EXPECT_EQ(ini.Read("", "key"), "");
    // The repeated section still adds keys that the first one lacks; only its KEY loses to the
    // earlier value.
    EXPECT_EQ(ini.Read("Main", "later"), "2");
    EXPECT_EQ(ini.Read("Other", "KEY"), "other");
}
