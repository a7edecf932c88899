// The editor's command line: files, --help and --version, "--" and unknown options.

#include <gtest/gtest.h>

#include "shell/command_line.h"

using namespace pictavo;
using Action = CommandLine::Action;

// The first of --help, -h and --version decides the action: "-x -h" is Help although -x is
// unknown, and "--version --help" is Version. Help drops files already seen, while Usage keeps
// them and reports the first unknown option, "--frob" and not "-q". After "--" even "--help" and
// "-" are files.
TEST(CommandLine, FilesOptionsAndTheEndOfOptions) {
    struct Case {
        QStringList arguments;
        Action action;
        QStringList files;
        QString unknown;
    } cases[] = {
        {{}, Action::Run, {}, {}},
        {{"a.ico", "b.bmp"}, Action::Run, {"a.ico", "b.bmp"}, {}},
        {{"a.ico", "--help"}, Action::Help, {}, {}},
        {{"-x", "-h"}, Action::Help, {}, {}},
        {{"--version", "--help"}, Action::Version, {}, {}},
        {{"--", "--help", "-"}, Action::Run, {"--help", "-"}, {}},
        {{"a.ico", "--frob", "-q"}, Action::Usage, {"a.ico"}, "--frob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.files, c.files);
        EXPECT_EQ(line.unknown, c.unknown);
    }
}

// PICTAVO_HOME is set before HelpText() is called and removed afterwards, because the environment
// is shared by the whole process.
TEST(CommandLine, HelpNamesTheAppFolderInUseAndTheLanguageMenu) {
    qputenv("PICTAVO_HOME", "/somewhere/pictavo");
    EXPECT_TRUE(HelpText().contains("\n  /somewhere/pictavo\n"));
    EXPECT_TRUE(HelpText().contains("View > 语言 Language"));
    qunsetenv("PICTAVO_HOME");
}
