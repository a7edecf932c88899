// pictavo-cli ico-extract: each image of icon files as a bitmap or a PNG file.

#include <algorithm>
#include <filesystem>
#include <set>

#include "codec/bmp_writer.h"
#include "codec/png_codec.h"
#include "lean/command.h"
#include "lean/icon_file.h"

namespace pictavo::cli {

namespace {
std::string InFolder(const std::string& dir, const std::string& name) {
    return dir.empty() || dir.back() == '/' ? dir + name : dir + '/' + name;
}

// ico-extract of one file into `dir`: INDEX.bmp, or INDEX.png with the image's transparency.
int ExtractIcon(const std::string& path, const std::string& dir, bool png) {
    IconFile file;
    if (const int status = ReadIconFile(path, file); status != kExitOk) return status;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir))
        return Fail(kExitFailure, dir + ": cannot create the folder");
    const std::vector<IcoEntry>& entries = file.directory.entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        RgbaImage image;
        std::string why;
        if (!DecodeIcoImage(entries[i].data, image, why)) continue;
        const std::string out = InFolder(dir, std::to_string(i) + (png ? ".png" : ".bmp"));
        const Bytes bytes = png ? EncodePng(image) : EncodeBmp24(image);
        // A folder of icons makes hundreds of files: the disk is not waited for each one.
        if (!WriteFileAtomically(out, bytes, Sync::System, why))
            return Fail(kExitFailure, out + ": cannot be written: " + why);
        Print(out);
    }
    return kExitOk;
}

// The sub-folder of each icon in a batch: its name without the last extension, "-2", "-3"...
// added when two files of one call share a name.
class SubFolderNames {
public:
    std::string For(const std::string& path) {
        const std::string file = std::filesystem::path(path).filename().string();
        const size_t dot = file.rfind('.');
        std::string name = dot == std::string::npos ? file : file.substr(0, dot);
        // A name of dots alone would lead to the output folder itself or out of it.
        if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; })) name = "icon";
        std::string unique = name;
        for (int n = 2; mUsed.count(unique); ++n) unique = name + '-' + std::to_string(n);
        mUsed.insert(unique);
        return unique;
    }

private:
    std::set<std::string> mUsed;
};

int IcoExtract(const Arguments& arguments) {
    Arguments files = arguments;
    const bool png = std::erase(files, "--png") > 0;
    if (files.size() < 2) return UsageError(kIcoExtract);
    const std::string dir = files.back();
    files.pop_back();
    if (files.size() == 1) return ExtractIcon(files[0], dir, png);
    SubFolderNames names;
    bool failed = false;
    for (const std::string& file : files)
        failed = ExtractIcon(file, InFolder(dir, names.For(file)), png) != kExitOk || failed;
    return failed ? kExitFailure : kExitOk;
}
}  // namespace

const Command kIcoExtract{
    .name = "ico-extract",
    .arguments = "[--png] FILE... DIR",
    .summary =
        "Writes each decodable image as DIR/INDEX.bmp (24 bits, masked pixels in the "
        "transparent colour), or with --png as DIR/INDEX.png with its transparency. With "
        "several files, each icon gets the sub-folder DIR/NAME, NAME its file's name without "
        "the extension.",
    .minArguments = 2,
    .maxArguments = -1,
    .run = IcoExtract,
};

}  // namespace pictavo::cli
