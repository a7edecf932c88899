#include "lean/qt_part.h"

#include <dlfcn.h>

#include "lean/command.h"

namespace pictavo::cli {

int RunInQtPart(int argc, char** argv) {
    // Without a slash the name is looked up along the program's run path.
    void* library = ::dlopen("libpictavo-cli-qt.so", RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        library ? reinterpret_cast<QtPartMain>(::dlsym(library, kQtPartEntry)) : nullptr;
    if (!entry) {
        const char* reason = ::dlerror();
        return Fail(kExitFailure, std::string("the Qt part cannot be loaded: ") +
                                      (reason ? reason : "no entry point"));
    }
    return entry(argc, argv);
}

}  // namespace pictavo::cli
