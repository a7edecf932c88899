#include "iconfile/document_save.h"

#include <QCoreApplication>

#include "document/icon_documents.h"
#include "document/icon_size.h"
#include "editor/editor.h"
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

bool HasIconPath(const IconDocument& doc) {
    return doc.picIcon.Tag.contains(QLatin1String("ico"), Qt::CaseSensitive);
}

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

// Writes the document's composed picture as a one-image icon file at its path tag.
SaveResult WriteIconFile(Editor& editor, IconDocument& doc) {
    const Surface& strip = doc.picIcon;
    if (!IsIconSize(strip.Width()) && !IsIconSize(strip.Height())) {
        editor.host.MessageBox(
            QCoreApplication::translate("MainWindow",
                                        "Pictavo仅仅能够保存 16x16, 32x32 或 48x48 格式的图标。"),
            QCoreApplication::translate("MainWindow", "保存错误"), Buttons::Ok,
            MessageIcon::Critical);
        return SaveResult::Failed;
    }
    try {
        const SaveResult result = WriteFile(editor, EncodeIcon(strip), strip.Tag);
        if (result == SaveResult::Saved) doc.mModified = false;
        return result;
    } catch (const UnsupportedIconSize&) {
        return SaveResult::Failed;
    }
}
}  // namespace

SaveResult SaveIcon(Editor& editor, int icon) {
    IconDocument& doc = editor.icons[icon];
    if (!HasIconPath(doc)) return SaveIconAs(editor, icon);
    return WriteIconFile(editor, doc);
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
    const auto choice = editor.host.SaveFileDialog(
        QCoreApplication::translate("MainWindow", "另存为"), kSaveAsFilter, doc.picIcon.Tag, 1);
    if (!choice) return SaveResult::Cancelled;
    const QString path = choice->path;
    AddRecentFile(editor, path);
    switch (choice->filterIndex) {
        case 2:
            return WriteFile(editor, EncodeBmp(doc.picIcon.Snapshot()), path);
        case 3:
            return Written(editor, SaveLayered(editor, icon, path), path);
        default:
            break;
    }
    const SaveResult result = WriteFile(editor, EncodeIcon(doc.picIcon), path);
    if (result != SaveResult::Saved) return result;
    doc.picIcon.Tag = path;
    doc.txtIcon = IconCaption(FileTitle(path), w, doc.picIcon.Height());
    doc.mModified = false;
    return result;
}

SaveResult SaveAllAs(Editor& editor) {
    const auto choice =
        editor.host.SaveFileDialog(QCoreApplication::translate("MainWindow", "全部保存为"),
                                   QStringLiteral("Icons (*.ico)|*.ico"), {}, 1);
    if (!choice) return SaveResult::Cancelled;
    std::vector<IconImage> images;
    for (const IconDocument& doc : editor.icons) {
        if (!doc.visible || doc.picIcon.Tag.isEmpty()) continue;
        const Surface& strip = doc.picIcon;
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
