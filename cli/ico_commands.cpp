// The icon-file commands: ico-info, ico-extract, ico-pack.

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "command.h"
#include "iconfile/icon_decoder.h"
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

// ico-info of one file.
int PrintInfo(const QString& path) {
    int status = kExitOk;
    const std::optional<IconFileInfo> info = ReadIcon(path, status);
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

// Several files are one call, so that a folder of icons pays the program's start once: each
// file's output follows a "FILE:" line, the blocks apart by an empty line, and a failing file
// does not stop the others.
int IcoInfo(const QStringList& files) {
    if (files.size() == 1) return PrintInfo(files[0]);
    bool failed = false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0) Print(QString());
        Print(files[i] + QLatin1Char(':'));
        failed = PrintInfo(files[i]) != kExitOk || failed;
    }
    return failed ? kExitFailure : kExitOk;
}

// The entry's image with its transparency as a PNG file; nothing when it does not decode.
QByteArray PngBytes(const IconEntry& entry) {
    const Result<QImage> image = DecodeIconImageWithAlpha(entry.ImageData());
    if (!image) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image->save(&buffer, "PNG") ? bytes : QByteArray();
}

// ico-extract of one file into `dir`: INDEX.bmp, or INDEX.png with the image's transparency.
int ExtractIcon(const QString& path, const QDir& dir, bool png) {
    int status = kExitOk;
    const std::optional<IconFileInfo> info = ReadIcon(path, status);
    if (!info) return status;
    if (!dir.mkpath(QStringLiteral(".")))
        return Fail(kExitFailure, dir.path() + QStringLiteral(": cannot create the folder"));
    for (int i = 0; i < info->Count; ++i) {
        if (info->Pictures[i].IsEmpty()) continue;
        const QString out = dir.filePath(QStringLiteral("%1.%2").arg(i).arg(png ? "png" : "bmp"));
        const QByteArray bytes = png ? PngBytes(info->Entries[i]) : EncodeBmp(info->Pictures[i]);
        // A folder of icons makes hundreds of files: the disk is not waited for each one.
        if (bytes.isEmpty() || !WriteWholeFile(out, bytes, Flush::ToSystem))
            return Fail(kExitFailure, out + QStringLiteral(": cannot be written"));
        Print(out);
    }
    return kExitOk;
}

// The sub-folder of each icon in a batch: its name without the extension, "-2", "-3"... added
// when two files of one call share a name.
class SubFolderNames {
public:
    QString For(const QString& path) {
        const QFileInfo file(path);
        QString name = file.completeBaseName();
        // A name of dots alone would lead to the output folder itself or out of it.
        if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
            name = QStringLiteral("icon");
        QString unique = name;
        for (int n = 2; mUsed.contains(unique); ++n)
            unique = QStringLiteral("%1-%2").arg(name).arg(n);
        mUsed.insert(unique);
        return unique;
    }

private:
    QSet<QString> mUsed;
};

int IcoExtract(const QStringList& arguments) {
    QStringList files = arguments;
    const bool png = files.removeAll(QStringLiteral("--png")) > 0;
    if (files.size() < 2) return UsageError(kIcoExtract);
    const QDir dir(files.takeLast());
    if (files.size() == 1) return ExtractIcon(files[0], dir, png);
    SubFolderNames names;
    bool failed = false;
    for (const QString& file : files)
        failed = ExtractIcon(file, QDir(dir.filePath(names.For(file))), png) != kExitOk || failed;
    return failed ? kExitFailure : kExitOk;
}

}  // namespace

const Command kIcoInfo{
    .name = "ico-info",
    .arguments = "FILE...",
    .summary =
        "Prints \"valid N\" or \"invalid\", then per image: INDEX WIDTH HEIGHT "
        "COLOURCOUNT BYTES OFFSET decoded|undecoded. With several files, each one's lines "
        "follow a \"FILE:\" line.",
    .minArguments = 1,
    .maxArguments = -1,
    .run = IcoInfo,
};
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

Picture ReadInputPicture(const QString& path) {
    const Result<int> width = PeekIconWidth(path);
    if (!width || *width == -1) return ReadPictureFile(path).ValueOr(Picture());
    int status = kExitOk;
    const std::optional<IconFileInfo> info = ReadIcon(path, status);
    return info && info->Count > 0 ? info->Pictures[0] : Picture();
}

}  // namespace pictavo::cli
