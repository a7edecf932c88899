// pictavo-cli, the command-line companion of the editor: runs without a display. The program
// stands on the C++ library and libpng; the commands that need Qt load it (lean/qt_part.h).

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "lean/command.h"
#include "lean/qt_part.h"
#include "pictavo_version.h"

using namespace pictavo::cli;

namespace {
// --help lists the commands in this order.
const Command* const kCommands[] = {&kIcoInfo, &kIcoExtract, &kIcoPack, &kEval, &kFilter, &kBrush};

void PrintHelp(FILE* out) {
    std::string text = "Usage: pictavo-cli COMMAND ARGUMENTS...\n\nCommands:\n";
    for (const Command* c : kCommands) text += "  " + Usage(*c) + "\n      " + c->summary + "\n";
    text +=
        "  pictavo-cli --help\n      Shows this list.\n"
        "  pictavo-cli --version\n      Shows the version.\n\n"
        "Exit status: 0 done; 1 a file cannot be read or written, or a picture is refused;\n"
        "2 the file is not an icon file; 64 an unknown command or wrong arguments. Given\n"
        "several files, ico-info and ico-extract go through all of them and end with 1 when\n"
        "any failed. Errors go to standard error with their reason.\n";
    std::fputs(text.c_str(), out);
}

bool IsHelp(const char* a) {
    return std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 ||
           std::strcmp(a, "help") == 0;
}

int Run(const Command& c, int argc, char** argv) {
    const int n = argc - 2;
    if (n == 1 && IsHelp(argv[2])) {
        Print(Usage(c) + "\n    " + c.summary);
        return kExitOk;
    }
    if (n < c.minArguments || (c.maxArguments >= 0 && n > c.maxArguments)) return UsageError(c);
    if (!c.run) return RunInQtPart(c.qtPart, argc, argv);
    try {
        return c.run(Arguments(argv + 2, argv + argc));
    } catch (const std::bad_alloc&) {
        return Fail(kExitFailure, "not enough memory");
    }
}
}  // namespace

int main(int argc, char** argv) {
    // Each PNG written takes and frees a compressor's few hundred kilobytes; without this the
    // heap is handed back to the system and taken again for every image of a batch.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    if (argc < 2) {
        PrintHelp(stderr);
        return kExitUsage;
    }
    const char* name = argv[1];
    if (IsHelp(name)) {
        PrintHelp(stdout);
        return kExitOk;
    }
    if (std::strcmp(name, "--version") == 0) {
        Print(std::string("pictavo-cli ") + pictavo::kVersionText);
        return kExitOk;
    }
    for (const Command* c : kCommands)
        if (std::strcmp(name, c->name) == 0) return Run(*c, argc, argv);
    return Fail(kExitUsage,
                std::string("unknown command \"") + name + "\"; pictavo-cli --help lists them");
}
