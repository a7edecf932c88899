// pictavo-cli ico-info: what an icon file's directory says, and whether each image decodes.

#include <algorithm>
#include <cstdint>

#include "lean/command.h"
#include "lean/icon_file.h"

namespace pictavo::cli {

namespace {
// ico-info of one file; with `verbose`, each line adds the image's bit depth and form.
int PrintInfo(const std::string& path, bool verbose) {
    IconFile file;
    const int status = ReadIconFile(path, file);
    if (status == kExitNotIcon) Print("invalid");
    if (status != kExitOk) return status;
    const std::vector<IcoEntry>& entries = file.directory.entries;
    Print("valid " + std::to_string(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const IcoEntry& e = entries[i];
        std::string line;
        for (const uint64_t number :
             {uint64_t(i), uint64_t(e.width), uint64_t(e.height), uint64_t(e.colourCount),
              uint64_t(e.bytes), uint64_t(e.offset)})
            line += std::to_string(number) + ' ';
        line += IcoImageDecodes(e.data) ? "decoded" : "undecoded";
        if (verbose) {
            const IcoImageKind kind = KindOfIcoImage(e.data);
            line += ' ' + std::to_string(kind.bitsPerPixel) + (kind.png ? " png" : " bmp");
        }
        Print(line);
    }
    return kExitOk;
}

// Several files are one call, so that a folder of icons pays the program's start once: each
// file's output follows a "FILE:" line, the blocks apart by an empty line, and a failing file
// does not stop the others.
int IcoInfo(const Arguments& arguments) {
    Arguments files = arguments;
    const bool verbose = std::erase(files, "-v") > 0;
    if (files.empty()) return UsageError(kIcoInfo);
    if (files.size() == 1) return PrintInfo(files[0], verbose);
    bool failed = false;
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0) Print("");
        Print(files[i] + ':');
        failed = PrintInfo(files[i], verbose) != kExitOk || failed;
    }
    return failed ? kExitFailure : kExitOk;
}
}  // namespace

const Command kIcoInfo{
    .name = "ico-info",
    .arguments = "[-v] FILE...",
    .summary =
        "Prints \"valid N\" or \"invalid\", then per image: INDEX WIDTH HEIGHT "
        "COLOURCOUNT BYTES OFFSET decoded|undecoded; -v adds the bit depth of the image's own "
        "header and png|bmp. With several files, each one's lines follow a \"FILE:\" line.",
    .minArguments = 1,
    .maxArguments = -1,
    .run = IcoInfo,
};

}  // namespace pictavo::cli
