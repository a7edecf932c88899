// The icon-file commands: ico-info, ico-extract, ico-pack.

#include <QDir>

#include "command.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "picture/app_folder.h"
#include "picture/atomic_write.h"
#include "picture/bmp_codec.h"
#include "picture/surface.h"

namespace pictavo::cli {

namespace {
// Reads an icon file as the editor does; the reader's temp.ico is removed afterwards, as the
// editor removes it at exit. A file that cannot be read or is not an icon gives nothing, its
// reason on standard error and its exit status in `status`.
std::optional<IconFileInfo> ReadIcon(const QString& path, int& status) {
    Result<IconFileInfo> info = ReadIconFile(path);
    DeleteFileQuietly(AppPath(QStringLiteral("temp.ico")));
    if (!info) {
        status = Fail(kExitFailure,
                      QStringLiteral("%1: cannot be read: %2").arg(path, info.Error().text));
        return std::nullopt;
    }
    if (!info->Valid) {
        status = Fail(kExitNotIcon, path + QStringLiteral(": not an icon file"));
        return std::nullopt;
    }
    return std::move(info).Value();
}

int IcoInfo(const QStringList& arguments) {
    int status = kExitOk;
    const std::optional<IconFileInfo> info = ReadIcon(arguments[0], status);
    if (status == kExitNotIcon) Print(QStringLiteral("invalid"));
    if (!info) return status;
    Print(QStringLiteral("valid %1").arg(info->Count));
    for (int i = 0; i < info->Count; ++i) {
        const IconEntry& e = info->Entries[i];
        Print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                  .arg(i)
                  .arg(e.Width)
                  .arg(e.Height)
                  .arg(e.ColorCount)
                  .arg(e.BytesInRes)
                  .arg(e.ImageOffset)
                  .arg(info->Pictures[i].IsEmpty() ? "undecoded" : "decoded"));
    }
    return kExitOk;
}

int IcoExtract(const QStringList& arguments) {
    const QString& path = arguments[0];
    const QDir dir(arguments[1]);
    int status = kExitOk;
    const std::optional<IconFileInfo> info = ReadIcon(path, status);
    if (!info) return status;
    if (!dir.mkpath(QStringLiteral(".")))
        return Fail(kExitFailure, dir.path() + QStringLiteral(": cannot create the folder"));
    for (int i = 0; i < info->Count; ++i) {
        if (info->Pictures[i].IsEmpty()) continue;
        const QString out = dir.filePath(QStringLiteral("%1.bmp").arg(i));
        if (!SavePicture(info->Pictures[i], out))
            return Fail(kExitFailure, out + QStringLiteral(": cannot be written"));
        Print(out);
    }
    return kExitOk;
}

int IcoPack(const QStringList& arguments) {
    const QString& outPath = arguments[0];
    std::vector<IconImage> images;
    for (const QString& in : arguments.mid(1)) {
        const Picture picture = ReadInputPicture(in);
        if (picture.IsEmpty())
            return Fail(kExitFailure, in + QStringLiteral(": no picture can be read from it"));
        // As in a document: masked pixels take the transparent colour, which becomes the mask.
        Surface surface(0, 0, kTransparent);
        surface.SetAutoSize(true);
        surface.SetPicture(picture);
        try {
            images.push_back({surface.Width(), surface.Height(), EncodeIconImage(surface)});
        } catch (const UnsupportedIconSize& e) {
            return Fail(kExitFailure, QStringLiteral("%1: %2 (error %3): %4x%5; only 16x16, "
                                                     "32x32 and 48x48 icons are written")
                                          .arg(in, QLatin1String(e.what()))
                                          .arg(e.Number())
                                          .arg(surface.Width())
                                          .arg(surface.Height()));
        }
    }
    if (!WriteWholeFile(outPath, EncodeIconSet(images)))
        return Fail(kExitFailure, outPath + QStringLiteral(": cannot be written"));
    Print(QStringLiteral("%1: %2 images").arg(outPath).arg(images.size()));
    return kExitOk;
}
}  // namespace

const Command kIcoInfo{
    .name = "ico-info",
    .arguments = "FILE",
    .summary =
        "Prints \"valid N\" or \"invalid\", then per image: INDEX WIDTH HEIGHT "
        "COLOURCOUNT BYTES OFFSET decoded|undecoded.",
    .minArguments = 1,
    .maxArguments = 1,
    .run = IcoInfo,
};
const Command kIcoExtract{
    .name = "ico-extract",
    .arguments = "FILE DIR",
    .summary =
        "Writes each decodable image as DIR/INDEX.bmp (24 bits, masked pixels in the "
        "transparent colour).",
    .minArguments = 2,
    .maxArguments = 2,
    .run = IcoExtract,
};
const Command kIcoPack{
    .name = "ico-pack",
    .arguments = "OUT.ico IN...",
    .summary =
        "Writes the pictures (BMP, PNG, GIF, JPEG, an icon's first image) as one icon "
        "file; 16, 32 or 48 pixels square only.",
    .minArguments = 2,
    .maxArguments = -1,
    .run = IcoPack,
};

Picture ReadInputPicture(const QString& path) {
    const Result<int> width = PeekIconWidth(path);
    if (!width || *width == -1) return ReadPictureFile(path).ValueOr(Picture());
    int status = kExitOk;
    const std::optional<IconFileInfo> info = ReadIcon(path, status);
    return info && info->Count > 0 ? info->Pictures[0] : Picture();
}

}  // namespace pictavo::cli
