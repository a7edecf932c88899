// What the commands that run the editor's own code share: a document made from an input
// picture, and the picture written back as a bitmap or an icon file.

#include "command.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "iconfile/icon_writer.h"
#include "picture/atomic_write.h"
#include "picture/bmp_codec.h"
#include "picture/surface.h"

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
