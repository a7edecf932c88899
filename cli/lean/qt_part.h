#pragma once

// The Qt parts of pictavo-cli: libraries that hold the commands needing Qt, loaded only when
// one of them runs, so that the others never pay for loading Qt. The program finds them beside
// itself in the build folder, in ../lib/pictavo/cli once installed.

namespace pictavo::cli {

// eval, on Qt Core alone.
inline constexpr const char* kQtCorePart = "libpictavo-cli-qt-core.so";
// ico-pack, filter and brush, on Qt Gui and the editor's core.
inline constexpr const char* kQtGuiPart = "libpictavo-cli-qt.so";

// Each library's entry point, called with main's own arguments (the command's name first after
// the program's); returns the exit status.
inline constexpr const char* kQtPartEntry = "PictavoCliQtMain";
using QtPartMain = int (*)(int argc, char** argv);

// Loads the Qt part `library` and runs the command there; kExitFailure with the loader's reason
// when the library cannot be loaded.
int RunInQtPart(const char* library, int argc, char** argv);

}  // namespace pictavo::cli
