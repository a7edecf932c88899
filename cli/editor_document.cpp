// What the commands that run the editor's own code share: a document made from an input
// picture, and the picture written back as a bitmap or an icon file.

#include "command.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "iconfile/icon_writer.h"
#include "picture/atomic_write.h"
#include "picture/surface.h"

namespace pictavo::cli {

namespace {
// Pixels of the transparent colour become mask bits, as when the editor saves an icon.
bool WriteIcon(const Picture& picture, const QString& path, QString& error) {
    QByteArray bytes;
    try {
        bytes = EncodeIcon(picture);
    } catch (const UnsupportedIconSize& e) {
        error = QString::fromLatin1(e.what());
        return false;
    }
    if (WriteWholeFile(path, bytes)) return true;
    error = QStringLiteral("the file could not be written");
    return false;
}
}  // namespace

bool WritePicture(const Picture& picture, const QString& path, QString& error) {
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        if (Surface::SavePicture(picture, path)) return true;
        error = QStringLiteral("the file could not be written");
        return false;
    }
    return WriteIcon(picture, path, error);
}

void OpenAsDocument(Editor& editor, const Picture& picture) {
    editor.mZoom = 1;  // no canvas larger than the picture
    CreateIconSlot(editor, picture.Width());
    editor.CurrentIcon().picIcon.SetSize(picture.Width(), picture.Height());
    for (Surface& layer : editor.picLyr) {
        layer.SetSize(picture.Width(), picture.Height());
        layer.Tag = QStringLiteral("visible");
    }
    editor.picLyr[0].SetPicture(picture);
    RefreshIcon(editor);
}

}  // namespace pictavo::cli
