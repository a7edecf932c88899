#include "iconfile/document_commands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "iconfile/document_save.h"
#include "iconfile/icon_reader.h"
#include "iconfile/layered_file.h"
#include "iconfile/multi_icons.h"
#include "iconfile/recent_files.h"
#include "picture/bmp_codec.h"
#include "picture/ini.h"

namespace pictavo {

namespace {
const QString kOpenFilter = QStringLiteral(
    "Icon Files (*.ico, *.cur)|*.ico;*.cur|Bitmap Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg|"
    "GIF Files (*.gif)|*.gif|Pictavo (*.cci)|*.cci");

// The texts of Open and of a recent file differ; both are kept as they are.
struct IconMessages {
    const char* notAnIcon;
    const char* notAnIconTitle;
    const char* several;
};
// Source texts: translated where they are shown.
const IconMessages kOpenMessages{
    QT_TRANSLATE_NOOP("MainWindow", "图标文件无法被加载。"),
    QT_TRANSLATE_NOOP("MainWindow", "错误"),
    QT_TRANSLATE_NOOP("MainWindow", "此文件包含多个图标。\r\n您要看全部文件？")};
const IconMessages kRecentMessages{
    QT_TRANSLATE_NOOP("MainWindow", "图标无法被加载。"), QT_TRANSLATE_NOOP("MainWindow", "Error"),
    QT_TRANSLATE_NOOP("MainWindow", "此文件包含多个图标.\r\n您要全部查看吗?")};

void LoadFirstImage(Editor& editor, const IconFileInfo& info, const QString& path) {
    AddRecentFile(editor, path);
    IconDocument& doc = CreateDocumentWith(editor, info.Entries[0].Width, info.Pictures[0]);
    NameLoadedDocument(doc, path, ShortName(FileTitle(path).toLower()), info.Pictures[0]);
}

// Open and recent file, from the reading on. A file that is no icon, or whose first image
// cannot be decoded, is refused with the message and adds no document.
void OpenIconFile(Editor& editor, const QString& path, const IconMessages& texts) {
    Result<IconFileInfo> info = ReadIconFile(path);
    auto refuse = [&] {
        editor.host.MessageBox(QCoreApplication::translate("MainWindow", texts.notAnIcon),
                               QCoreApplication::translate("MainWindow", texts.notAnIconTitle),
                               Buttons::Ok, MessageIcon::Critical);
    };
    if (!info || !info->Valid || info->Count == 0) return refuse();
    if (info->Count != 1) {
        const Answer answer =
            editor.host.MessageBox(QCoreApplication::translate("MainWindow", texts.several),
                                   QCoreApplication::translate("MainWindow", "多个图标"),
                                   Buttons::YesNo, MessageIcon::Question);
        if (answer == Answer::Yes) return ShowMultiIcons(editor, std::move(*info), path);
    }
    if (info->Pictures[0].IsEmpty()) return refuse();
    LoadFirstImage(editor, *info, path);
}

// Bitmap, JPEG or GIF: a 32x32 document named "无标题" showing the picture at the top left.
void OpenPictureFile(Editor& editor, const QString& path) {
    // Only the top left of the picture shows, so only that part need be decoded.
    const Result<Picture> picture = ReadPictureFile(path, QRect(0, 0, 32, 32));
    if (!picture) {
        editor.host.MessageBox(QCoreApplication::translate("MainWindow", "图像文件无法被加载。"),
                               QCoreApplication::translate("MainWindow", "错误"), Buttons::Ok,
                               MessageIcon::Critical);
        return;
    }
    IconDocument& doc = CreateDocumentWith(editor, 32, *picture);
    // "Original" brings the opened picture back rather than emptying the document.
    doc.mOriginal = *picture;
}

// The drop takes the icon the file starts with, or whatever the picture readers make of it.
Picture DroppedPicture(const QString& path) {
    const Result<IconFileInfo> info = ReadIconFile(path);
    if (info && info->Valid && info->Count > 0 && !info->Pictures[0].IsEmpty())
        return info->Pictures[0];
    // Nothing readable is dropped as the empty picture, as the picture readers gave it.
    return ReadPictureFile(path).ValueOr(Picture());
}

bool IsOpen(Editor& editor) {
    return !editor.CurrentIcon().picIcon.Tag.isEmpty();
}
}  // namespace

void NewIcon(Editor& editor, int size) {
    CreateIconSlot(editor, size);
    editor.CurrentIcon().mOriginal = Picture();
}

void OpenFile(Editor& editor) {
    const auto choice = editor.host.OpenFileDialog(
        QCoreApplication::translate("MainWindow", "打开"), kOpenFilter, 1);
    if (!choice) return;
    switch (choice->filterIndex) {
        case 1:
            return OpenIconFile(editor, choice->path, kOpenMessages);
        case 2:
        case 3:
        case 4:
            return OpenPictureFile(editor, choice->path);
        case 5:
            // A layered file that cannot be read ends the command without a message.
            static_cast<void>(OpenLayered(editor, choice->path));
            return;
        default:
            return;
    }
}

void OpenRecentFile(Editor& editor, int k) {
    const QStringList paths = RecentFiles(editor);
    if (k < 0 || k >= paths.size()) return;
    const QString path = paths[k];
    if (!FileExists(path)) {
        editor.host.MessageBox(QCoreApplication::translate("MainWindow", "%1\r\n不存在").arg(path),
                               QCoreApplication::translate("MainWindow", "文件错误"), Buttons::Ok,
                               MessageIcon::Information);
        return;
    }
    OpenIconFile(editor, path, kRecentMessages);
}

void DropFile(Editor& editor, const QString& path) {
    if (!path.endsWith(QLatin1String(".ico"), Qt::CaseSensitive)) return;
    const Result<int> width = PeekIconWidth(path);
    if (!width) return;
    AddRecentFile(editor, path);
    const Picture picture = DroppedPicture(path);
    const int size = *width == -1 ? 32 : *width;
    // A file that could not be read leaves a blank document, which must not take the file's
    // path: Save would write the blank picture over it.
    if (picture.IsEmpty()) {
        CreateIconSlot(editor, size);
        return;
    }
    IconDocument& doc = CreateDocumentWith(editor, size, picture);
    NameLoadedDocument(doc, path, FileTitle(path), picture);
}

void OpenNamedFile(Editor& editor, const QString& named) {
    // The path becomes the document's name and a recent file, which must hold from anywhere.
    const QString path = QFileInfo(named).absoluteFilePath();
    if (!FileExists(path)) {
        editor.host.MessageBox(QCoreApplication::translate("MainWindow", "%1\r\n不存在").arg(path),
                               QCoreApplication::translate("MainWindow", "文件错误"), Buttons::Ok,
                               MessageIcon::Information);
        return;
    }
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("ico") || extension == QLatin1String("cur"))
        OpenIconFile(editor, path, kOpenMessages);
    else if (extension == QLatin1String("cci"))
        static_cast<void>(OpenLayered(editor, path));  // as Open: a broken part ends it quietly
    else
        OpenPictureFile(editor, path);
}

void CloseIcon(Editor& editor) {
    if (!IsOpen(editor)) return;
    IconDocument& doc = editor.CurrentIcon();
    if (doc.mModified) {
        const Answer answer = editor.host.MessageBox(
            QCoreApplication::translate("MainWindow", "%1 已经变化.\r\n您是否需要保存？")
                .arg(ShownFileTitle(doc.picIcon.Tag)),
            QCoreApplication::translate("MainWindow", "保存"), Buttons::YesNoCancel,
            MessageIcon::Question);
        if (answer == Answer::Cancel) return;
        if (answer == Answer::Yes && !SaveDocumentForClose(editor, editor.mCurrIcon)) return;
    }
    editor.picEdit.Tag.clear();
    editor.canvasVisible = false;
    doc.picIcon.Tag.clear();
    doc.visible = false;
    doc.txtIcon = QString();
    RestackStrip(editor);
    doc.mOriginal = Picture();
    for (Surface& layer : editor.picLyr) layer.EmptyPicture();
    doc.mLayerStore = {};
}

void RegisterFileCommands(CommandTable& table) {
    table["mnuFileNew48"] = [](Editor& e, int) { NewIcon(e, 48); };
    table["mnuFileNew32"] = [](Editor& e, int) { NewIcon(e, 32); };
    table["mnuFileNew16"] = [](Editor& e, int) { NewIcon(e, 16); };
    table["mnuFileOpen"] = [](Editor& e, int) { OpenFile(e); };
    table["mnuFileRecentFiles"] = [](Editor& e, int k) { OpenRecentFile(e, k); };
    // A save from the menu has shown its own messages; how it ended matters only to a close.
    table["mnuFileSave"] = [](Editor& e, int) {
        if (IsOpen(e)) static_cast<void>(SaveIcon(e, e.mCurrIcon));
    };
    table["mnuFileSaveAs"] = [](Editor& e, int) {
        if (IsOpen(e)) static_cast<void>(SaveIconAs(e, e.mCurrIcon));
    };
    table["mnuFileSaveAllAs"] = [](Editor& e, int) { static_cast<void>(SaveAllAs(e)); };
    table["mnuFileClose"] = [](Editor& e, int) { CloseIcon(e); };
}

}  // namespace pictavo
