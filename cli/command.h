#pragma once

// The commands of pictavo-cli. Each command is one Command object, defined in a file of its
// own (ico_commands.cpp holds the icon-file commands) and declared below; main.cpp lists them
// in its table, which --help prints in order. A new command adds its file, a declaration here
// and a row in that table.

#include <QString>
#include <QStringList>

#include "picture/picture.h"
#include "picture/result.h"

namespace pictavo {
class Editor;
}

namespace pictavo::cli {

using pictavo::Editor;
using pictavo::Picture;

// Exit statuses shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a file cannot be read or written, a picture refused
inline constexpr int kExitNotIcon = 2;  // the file is not an icon file
inline constexpr int kExitUsage = 64;   // unknown command or wrong arguments

struct Command {
    const char* name;
    const char* arguments;  // as the usage line shows them, e.g. "FILE DIR"
    const char* summary;    // one line for --help
    int minArguments;
    int maxArguments;  // -1: no limit
    // Runs with the arguments after the command's name, already counted; returns the status.
    int (*run)(const QStringList& arguments);
};

extern const Command kIcoInfo;
extern const Command kIcoExtract;
extern const Command kIcoPack;
extern const Command kEval;
extern const Command kFilter;
extern const Command kBrush;

// An input picture: the first image of an icon file (our own decoder, mask kept), or any
// picture ReadPictureFile reads; the empty picture when there is none.
Picture ReadInputPicture(const QString& path);

// Makes `picture` the current document of `editor`, on layer 0 with every layer visible, as an
// opened file would be, at zoom 1.
void OpenAsDocument(Editor& editor, const Picture& picture);
// Writes a 24-bit bitmap when `path` ends in ".bmp", otherwise an icon file whose transparent
// pixels become mask bits.
Result<void> WritePicture(const Picture& picture, const QString& path);

// Writes `line` and a line break to standard output.
void Print(const QString& line);
// Writes "pictavo-cli: " + `reason` and a line break to standard error; returns `status`.
int Fail(int status, const QString& reason);
// "pictavo-cli NAME ARGUMENTS", as --help and the usage errors show a command.
QString Usage(const Command& command);
// The usage error of wrong arguments to `command`: kExitUsage.
int UsageError(const Command& command);

}  // namespace pictavo::cli
