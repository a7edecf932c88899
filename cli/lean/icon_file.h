#pragma once

// An icon file read whole for ico-info and ico-extract, its directory's entries pointing
// into its bytes.

#include <string>

#include "codec/ico_format.h"

namespace pictavo::cli {

struct IconFile {
    Bytes bytes;
    IcoDirectory directory;
};

// kExitOk with the file read; else the reason on standard error and kExitFailure (it cannot
// be read, or its directory is cut short) or kExitNotIcon.
int ReadIconFile(const std::string& path, IconFile& file);

}  // namespace pictavo::cli
