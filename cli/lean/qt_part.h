#pragma once

// The Qt part of pictavo-cli: the commands that need the editor's core or Qt's picture
// readers, built as the library libpictavo-cli-qt.so and loaded only when one of them runs, so
// that the others never pay for loading Qt. The program finds it beside itself in the build
// folder, in ../lib/pictavo once installed.

namespace pictavo::cli {

// The library's entry point, called with main's own arguments (the command's name first after
// the program's); returns the exit status.
inline constexpr const char* kQtPartEntry = "PictavoCliQtMain";
using QtPartMain = int (*)(int argc, char** argv);

// Loads the Qt part and runs the command there; kExitFailure with the loader's reason when the
// library cannot be loaded.
int RunInQtPart(int argc, char** argv);

}  // namespace pictavo::cli
