#pragma once

// The commands of pictavo-cli. The program itself stands on the C++ library and libpng alone,
// so that it starts at once: --help, --version, ico-info and ico-extract run in it. Commands
// that need Qt run in a Qt part, a library the program loads only for them (qt_part.h): eval
// in the one on Qt Core, ico-pack, filter and brush in the one with Qt Gui and the editor's
// core.
//
// Each command is one Command object, declared below and defined with its code (those of the
// Qt parts in qt_commands.cpp); main.cpp lists them in its table, which --help prints in order.

#include <string>
#include <string_view>
#include <vector>

namespace pictavo::cli {

// Exit statuses shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a file cannot be read or written, a picture refused
inline constexpr int kExitNotIcon = 2;  // the file is not an icon file
inline constexpr int kExitUsage = 64;   // unknown command or wrong arguments

using Arguments = std::vector<std::string>;

struct Command {
    const char* name;
    const char* arguments;  // as the usage line shows them, e.g. "FILE DIR"
    const char* summary;    // one line for --help
    int minArguments;
    int maxArguments;  // -1: no limit
    // Runs with the arguments after the command's name, already counted; returns the status.
    // Null for a command of a Qt part.
    int (*run)(const Arguments& arguments);
    const char* qtPart = nullptr;  // the library that runs it when `run` is null (qt_part.h)
};

extern const Command kIcoInfo;
extern const Command kIcoExtract;
extern const Command kIcoPack;
extern const Command kEval;
extern const Command kFilter;
extern const Command kBrush;

// Writes `line` and a line break to standard output.
void Print(std::string_view line);
// Writes "pictavo-cli: " + `reason` and a line break to standard error; returns `status`.
int Fail(int status, std::string_view reason);
// "pictavo-cli NAME ARGUMENTS", as --help and the usage errors show a command.
std::string Usage(const Command& command);
// The usage error of wrong arguments to `command`: kExitUsage.
int UsageError(const Command& command);

}  // namespace pictavo::cli
