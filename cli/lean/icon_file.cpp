/*
 * Reads the file whole, up to kMaxIcoFileBytes, then parses its directory, and reports a failed
 * read or parse before asking whether the bytes are an icon.
 */
#include "lean/icon_file.h"

#include "lean/command.h"

namespace pictavo::cli {

int ReadIconFile(const std::string& path, IconFile& file) {
    std::string error;
    if (!ReadFileBytes(path, kMaxIcoFileBytes, file.bytes, error) ||
        !ReadIcoDirectory(file.bytes, file.directory, error))
        return Fail(kExitFailure, path + ": cannot be read: " + error);
    if (!file.directory.valid) return Fail(kExitNotIcon, path + ": not an icon file");
    return kExitOk;
}

}  // namespace pictavo::cli
