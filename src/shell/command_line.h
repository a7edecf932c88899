#pragma once

// The editor's command line: pictavo [--help | --version] [--] [FILE...]. Qt's own options
// (-platform, -style...) are taken out by the application object before the files are read.

#include <QString>
#include <QStringList>

namespace pictavo {

struct CommandLine {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Run;
    // The files to open after start-up, in the order given.
    QStringList files;
    // For Usage: the option that is not known.
    QString unknown;
};

// --help and --version win wherever they stand before "--"; after "--" every argument is a
// file, so that a file whose name begins with "-" can be opened.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help, naming the app folder in use.
QString HelpText();
// The text of --version.
QString VersionText();

}  // namespace pictavo
