#include "lean/qt_part.h"

#include <dlfcn.h>

#include <filesystem>

#include "lean/command.h"

namespace pictavo::cli {

namespace {
// The library beside the program, else where an installation puts it (sync:
// packaging/CMakeLists.txt).
void* LoadLibrary(const char* library) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return nullptr;
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& path :
         {folder / library, folder / ".." / "lib" / "pictavo" / "cli" / library}) {
        if (!std::filesystem::exists(path, error)) continue;
        // Lazily bound: a command calls a small share of what Qt and the core offer.
        return ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    }
    return nullptr;
}
}  // namespace

int RunInQtPart(const char* library, int argc, char** argv) {
    void* loaded = LoadLibrary(library);
    const auto entry =
        loaded ? reinterpret_cast<QtPartMain>(::dlsym(loaded, kQtPartEntry)) : nullptr;
    if (!entry) {
        const char* reason = ::dlerror();
        return Fail(kExitFailure, std::string(library) + " cannot be loaded: " +
                                      (reason ? reason : "not found beside the program"));
    }
    return entry(argc, argv);
}

}  // namespace pictavo::cli
