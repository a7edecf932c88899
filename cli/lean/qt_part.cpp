#include "lean/qt_part.h"

#include <dlfcn.h>

#include <filesystem>

#include "lean/command.h"

namespace pictavo::cli {

namespace {
constexpr const char* kLibrary = "libpictavo-cli-qt.so";

// The library beside the program, else where an installation puts it (sync:
// packaging/CMakeLists.txt).
void* LoadLibrary() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return nullptr;
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& path :
         {folder / kLibrary, folder / ".." / "lib" / "pictavo" / kLibrary}) {
        if (!std::filesystem::exists(path, error)) continue;
        // Lazily bound: a command calls a small share of what Qt and the core offer.
        return ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    }
    return nullptr;
}
}  // namespace

int RunInQtPart(int argc, char** argv) {
    void* library = LoadLibrary();
    const auto entry =
        library ? reinterpret_cast<QtPartMain>(::dlsym(library, kQtPartEntry)) : nullptr;
    if (!entry) {
        const char* reason = ::dlerror();
        return Fail(kExitFailure, std::string("the Qt part cannot be loaded: ") +
                                      (reason ? reason : "not found beside the program"));
    }
    return entry(argc, argv);
}

}  // namespace pictavo::cli
