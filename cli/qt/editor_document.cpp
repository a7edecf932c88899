// What the commands that run the editor's own code share: a document made from an input
// picture, and the picture written back as a bitmap or an icon file.

#include <QFile>

#include "codec/ico_format.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "iconfile/icon_decoder.h"
#include "iconfile/icon_writer.h"
#include "picture/atomic_write.h"
#include "picture/bmp_codec.h"
#include "picture/surface.h"
#include "qt_command.h"

namespace pictavo::cli {

namespace {
Failure NotWritten() {
    return Failure{FailureKind::CannotWrite, QStringLiteral("the file could not be written")};
}

// Pixels of the transparent colour become mask bits, as when the editor saves an icon.
Result<void> WriteIcon(const Picture& picture, const QString& path) {
    QByteArray bytes;
    try {
        bytes = EncodeIcon(picture);
    } catch (const UnsupportedIconSize& e) {
        return Failure{FailureKind::NotRecognised, QString::fromLatin1(e.what())};
    }
    if (!WriteWholeFile(path, bytes)) return NotWritten();
    return {};
}
}  // namespace

Picture ReadInputPicture(const QString& path) {
    Bytes bytes;
    std::string error;
    if (!ReadFileBytes(QFile::encodeName(path).toStdString(), kMaxIcoFileBytes, bytes, error))
        return {};
    if (!HasIcoHeader(bytes)) {
        const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        return DecodePicture(data).ValueOr(Picture());
    }
    IcoDirectory directory;
    if (!ReadIcoDirectory(bytes, directory, error) || directory.entries.empty()) return {};
    const ByteView first = directory.entries[0].data;
    return DecodeIconImage(QByteArrayView(first.data(), qsizetype(first.size())))
        .ValueOr(Picture());
}

Result<void> WritePicture(const Picture& picture, const QString& path) {
    if (!path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return WriteIcon(picture, path);
    if (!SavePicture(picture, path)) return NotWritten();
    return {};
}

void OpenAsDocument(Editor& editor, const Picture& picture) {
    editor.mZoom = 1;  // no canvas larger than the picture
    CreateIconSlot(editor, picture.Width());
    editor.CurrentIcon().picIcon.SetSize(picture.Width(), picture.Height());
    for (Surface& layer : editor.picLyr) layer.SetSize(picture.Width(), picture.Height());
    editor.layerVisibility.fill(LayerVisibility::Visible);
    editor.picLyr[0].SetPicture(picture);
    RefreshIcon(editor);
}

}  // namespace pictavo::cli
