#include "iconfile/document_save.h"

#include <QCoreApplication>

#include "document/history.h"
#include "document/icon_documents.h"
#include "document/icon_size.h"
#include "editor/editor.h"
#include "iconfile/file_kind.h"
#include "iconfile/icon_writer.h"
#include "iconfile/layered_file.h"
#include "iconfile/recent_files.h"
#include "picture/atomic_write.h"
#include "picture/bmp_codec.h"

namespace pictavo {

namespace {
const QString kSaveAsFilter = QStringLiteral(
    "True Color Icon (*.ico, *.cur)|*.ico;*.cur|Bitmap (*.bmp)|*.bmp|"
    "Pictavo (*.cci)|*.cci");

SaveResult Written(Editor& editor, const Result<void>& written, const QString& path) {
    if (written) return SaveResult::Saved;
    editor.host.MessageBox(QCoreApplication::translate("MainWindow", "%1\r\n无法保存。").arg(path),
                           QCoreApplication::translate("MainWindow", "保存错误"), Buttons::Ok,
                           MessageIcon::Critical);
    return SaveResult::Failed;
}

SaveResult WriteFile(Editor& editor, const QByteArray& bytes, const QString& path) {
    return Written(editor, WriteWholeFile(path, bytes), path);
}

// The strip as the document's files hold it: its layers' picture, never the test picture.
Surface SavedStrip(Editor& editor, int icon) {
    Surface strip = editor.icons[icon].picIcon;
    strip.SetPicture(DocumentPicture(editor, icon));
    return strip;
}

// Writes the document's composed picture as a one-image icon file at `path`.
SaveResult WriteIconFile(Editor& editor, int icon, const QString& path) {
    const Surface strip = SavedStrip(editor, icon);
    if (!IsIconSize(strip.Width()) && !IsIconSize(strip.Height())) {
        editor.host.MessageBox(
            QCoreApplication::translate("MainWindow",
                                        "Pictavo仅仅能够保存 16x16, 32x32 或 48x48 格式的图标。"),
            QCoreApplication::translate("MainWindow", "保存错误"), Buttons::Ok,
            MessageIcon::Critical);
        return SaveResult::Failed;
    }
    try {
        return WriteFile(editor, EncodeIcon(strip), path);
    } catch (const UnsupportedIconSize&) {
        return SaveResult::Failed;
    }
}

// The document's file now holds what it shows.
void Saved(Editor& editor, int icon) {
    MarkSaved(editor.icons[icon]);
    editor.DocumentChanged(icon);
}

// Writes document `icon` as a file of `kind` at `path`; Unknown writes nothing.
SaveResult WriteKind(Editor& editor, int icon, FileKind kind, const QString& path) {
    switch (kind) {
        case FileKind::Icon:
            return WriteIconFile(editor, icon, path);
        case FileKind::Layered:
            return Written(editor, SaveLayered(editor, icon, path), path);
        case FileKind::Bitmap:
            return WriteFile(editor, EncodeBmp(SavedStrip(editor, icon).Snapshot()), path);
        default:
            return SaveResult::Failed;
    }
}

// The kind Save As writes: the final name's, so that a later Save writes the same kind; the
// chosen type's when the name ends in none that is written.
FileKind SaveAsKind(const QString& path, int filterIndex) {
    const FileKind byName = KindByExtension(path);
    if (byName == FileKind::Icon || byName == FileKind::Layered || byName == FileKind::Bitmap)
        return byName;
    switch (filterIndex) {
        case 2:
            return FileKind::Bitmap;
        case 3:
            return FileKind::Layered;
        default:
            return FileKind::Icon;
    }
}
}  // namespace

SaveResult SaveIcon(Editor& editor, int icon) {
    const QString path = editor.icons[icon].picIcon.Tag;
    const FileKind kind = KindByExtension(path);
    // A picture the editor reads but does not write, or no file at all, is saved under a new
    // name; writing icon bytes into it would destroy it.
    if (kind != FileKind::Icon && kind != FileKind::Layered && kind != FileKind::Bitmap)
        return SaveIconAs(editor, icon);
    const SaveResult result = WriteKind(editor, icon, kind, path);
    if (result == SaveResult::Saved) Saved(editor, icon);
    return result;
}

SaveResult SaveIconAs(Editor& editor, int icon) {
    IconDocument& doc = editor.icons[icon];
    const int w = doc.picIcon.Width();
    if (!IsIconSize(w)) {
        editor.host.MessageBox(
            QCoreApplication::translate("MainWindow",
                                        "Pictavo仅仅能够编辑 48x48, 32x32  16x16 格式的图标"),
            QCoreApplication::translate("MainWindow", "错误"), Buttons::Ok,
            MessageIcon::Information);
        return SaveResult::Failed;
    }
    const auto choice =
        editor.host.SaveFileDialog(QCoreApplication::translate("MainWindow", "另存为"),
                                   kSaveAsFilter, doc.picIcon.Tag, 1, NameSuffix::OfChosenType);
    if (!choice) return SaveResult::Cancelled;
    const QString path = choice->path;
    AddRecentFile(editor, path);
    const FileKind kind = SaveAsKind(path, choice->filterIndex);
    const SaveResult result = WriteKind(editor, icon, kind, path);
    // A bitmap or layered copy leaves the document as it was: it stays what it was saved as.
    if (result != SaveResult::Saved || kind != FileKind::Icon) return result;
    doc.picIcon.Tag = path;
    doc.txtIcon = IconCaption(FileTitle(path), w, doc.picIcon.Height());
    Saved(editor, icon);
    return result;
}

SaveResult SaveAllAs(Editor& editor) {
    const auto choice = editor.host.SaveFileDialog(
        QCoreApplication::translate("MainWindow", "全部保存为"),
        QStringLiteral("Icons (*.ico)|*.ico"), {}, 1, NameSuffix::OfChosenType);
    if (!choice) return SaveResult::Cancelled;
    std::vector<IconImage> images;
    for (int i = 0; i < int(editor.icons.size()); ++i) {
        const IconDocument& doc = editor.icons[i];
        if (!doc.visible || doc.picIcon.Tag.isEmpty()) continue;
        const Surface strip = SavedStrip(editor, i);
        if (!IsIconSize(strip.Width())) {
            editor.host.MessageBox(
                QCoreApplication::translate("MainWindow",
                                            "Pictavo仅仅能够编辑48x48, 32x32 16x16 格式的图标。"),
                QCoreApplication::translate("MainWindow", "Stop"), Buttons::Ok,
                MessageIcon::Information);
            continue;
        }
        images.push_back({strip.Width(), strip.Height(), EncodeIconImage(strip)});
    }
    return WriteFile(editor, EncodeIconSet(images), choice->path);
}

bool SaveDocumentForClose(Editor& editor, int icon) {
    return SaveIcon(editor, icon) == SaveResult::Saved;
}

}  // namespace pictavo
