#include "iconfile/document_commands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "iconfile/document_save.h"
#include "iconfile/file_kind.h"
#include "iconfile/icon_reader.h"
#include "iconfile/layered_file.h"
#include "iconfile/multi_icons.h"
#include "iconfile/recent_files.h"
#include "picture/bmp_codec.h"
#include "picture/ini.h"
#include "picture/whole_file.h"

namespace pictavo {

namespace {
// The first five types keep their places: the chosen index is part of how files are read.
// The last type's name is the editor's own, shown in the language shown.
QString OpenFilter() {
    return QStringLiteral(
               "Icon Files (*.ico, *.cur)|*.ico;*.cur|Bitmap Files (*.bmp)|*.bmp|JPEG Files "
               "(*.jpg)|*.jpg|GIF Files (*.gif)|*.gif|Pictavo (*.cci)|*.cci|PNG Files "
               "(*.png)|*.png|") +
           QCoreApplication::translate("MainWindow", "所有图片") +
           QStringLiteral(
               " (*.ico *.cur *.bmp *.png *.jpg *.jpeg *.gif *.cci)|"
               "*.ico;*.cur;*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.cci");
}

// The texts of Open and of a recent file differ; both are kept as they are.
// Source texts: translated where they are shown.
struct OpenMessages {
    const char* notAnIcon;    // a file no reader takes, when an icon was expected
    const char* notAPicture;  // the same, when a picture was expected
    const char* title;
    const char* several;
};
const OpenMessages kOpenMessages{
    QT_TRANSLATE_NOOP("MainWindow", "图标文件无法被加载。"),
    QT_TRANSLATE_NOOP("MainWindow", "图像文件无法被加载。"),
    QT_TRANSLATE_NOOP("MainWindow", "错误"),
    QT_TRANSLATE_NOOP("MainWindow", "此文件包含多个图标。\r\n您要看全部文件？")};
const OpenMessages kRecentMessages{
    QT_TRANSLATE_NOOP("MainWindow", "图标无法被加载。"),
    QT_TRANSLATE_NOOP("MainWindow", "图标无法被加载。"), QT_TRANSLATE_NOOP("MainWindow", "Error"),
    QT_TRANSLATE_NOOP("MainWindow", "此文件包含多个图标.\r\n您要全部查看吗?")};

QString Shown(const char* source) {
    return QCoreApplication::translate("MainWindow", source);
}

// The kind the Open dialog's type asks for; Unknown for "all pictures".
FileKind KindOfOpenType(int filterIndex) {
    switch (filterIndex) {
        case 1:
            return FileKind::Icon;
        case 2:
        case 3:
        case 4:
        case 6:
            return FileKind::Picture;
        case 5:
            return FileKind::Layered;
        default:
            return FileKind::Unknown;
    }
}

// Bitmaps and the other pictures share one reader.
FileKind Reader(FileKind kind) {
    return kind == FileKind::Bitmap ? FileKind::Picture : kind;
}

// An opened file's document carries the file's path and name and joins the recent list.
void NameOpenedDocument(Editor& editor, const QString& path, const Picture& original) {
    AddRecentFile(editor, path);
    NameLoadedDocument(editor.CurrentIcon(), path, ShortName(FileTitle(path).toLower()), original);
}

enum class Read { Opened, Refused };

// An icon file, with the question for several images. A file that is no icon, or whose first
// image cannot be decoded, is refused before any document is added.
Read ReadIcon(Editor& editor, const QString& path, const OpenMessages& texts) {
    Result<IconFileInfo> info = ReadIconFile(path);
    if (!info || !info->Valid || info->Count == 0) return Read::Refused;
    if (info->Count != 1) {
        const Answer answer = editor.host.MessageBox(
            Shown(texts.several), QCoreApplication::translate("MainWindow", "多个图标"),
            Buttons::YesNo, MessageIcon::Question);
        if (answer == Answer::Yes) {
            ShowMultiIcons(editor, std::move(*info), path);
            return Read::Opened;
        }
    }
    if (info->Pictures[0].IsEmpty()) return Read::Refused;
    CreateDocumentWith(editor, info->Entries[0].Width, info->Pictures[0]);
    NameOpenedDocument(editor, path, info->Pictures[0]);
    return Read::Opened;
}

// Bitmap, JPEG, GIF or PNG: a 32x32 document showing the picture at the top left.
Read ReadPicture(Editor& editor, const QString& path) {
    // Only the top left of the picture shows, so only that part need be decoded.
    const Result<Picture> picture = ReadPictureFile(path, QRect(0, 0, 32, 32));
    if (!picture) return Read::Refused;
    CreateDocumentWith(editor, 32, *picture);
    // "Original" brings the opened picture back rather than emptying the document.
    NameOpenedDocument(editor, path, *picture);
    return Read::Opened;
}

Read ReadAs(Editor& editor, FileKind kind, const QString& path, const OpenMessages& texts) {
    switch (Reader(kind)) {
        case FileKind::Icon:
            return ReadIcon(editor, path, texts);
        case FileKind::Picture:
            return ReadPicture(editor, path);
        case FileKind::Layered:
            if (!OpenLayered(editor, path)) return Read::Refused;
            NameOpenedDocument(editor, path, Picture());
            return Read::Opened;
        default:
            return Read::Refused;
    }
}

FileKind KindOfContent(const QString& path) {
    const Result<QByteArray> head = ReadFileStart(path, kKindHeadBytes);
    return head ? KindByContent(*head) : FileKind::Unknown;
}

// Every way of opening a file ends here: the `expected` kind's reader first, then the reader
// that the file's first bytes name. Only a file that no reader takes gets the message.
void OpenPath(Editor& editor, const QString& path, FileKind expected, const OpenMessages& texts) {
    if (expected != FileKind::Unknown && ReadAs(editor, expected, path, texts) == Read::Opened)
        return;
    const FileKind content = KindOfContent(path);
    if (content != FileKind::Unknown && Reader(content) != Reader(expected) &&
        ReadAs(editor, content, path, texts) == Read::Opened)
        return;
    const bool picture = Reader(expected) == FileKind::Picture;
    editor.host.MessageBox(Shown(picture ? texts.notAPicture : texts.notAnIcon), Shown(texts.title),
                           Buttons::Ok, MessageIcon::Critical);
}

bool IsOpen(Editor& editor) {
    return !editor.CurrentIcon().picIcon.Tag.isEmpty();
}

// The recent list and the command line name files that may have gone since.
bool Exists(Editor& editor, const QString& path) {
    if (FileExists(path)) return true;
    editor.host.MessageBox(QCoreApplication::translate("MainWindow", "%1\r\n不存在").arg(path),
                           QCoreApplication::translate("MainWindow", "文件错误"), Buttons::Ok,
                           MessageIcon::Information);
    return false;
}
}  // namespace

void NewIcon(Editor& editor, int size) {
    CreateIconSlot(editor, size);
    editor.CurrentIcon().mOriginal = Picture();
}

void OpenFile(Editor& editor) {
    const auto choice = editor.host.OpenFileDialog(
        QCoreApplication::translate("MainWindow", "打开"), OpenFilter(), 1);
    if (!choice) return;
    OpenPath(editor, choice->path, KindOfOpenType(choice->filterIndex), kOpenMessages);
}

void OpenRecentFile(Editor& editor, int k) {
    const QStringList paths = RecentFiles(editor);
    if (k < 0 || k >= paths.size()) return;
    const QString path = paths[k];
    if (!Exists(editor, path)) return;
    OpenPath(editor, path, KindByExtension(path), kRecentMessages);
}

void DropFile(Editor& editor, const QString& path) {
    OpenPath(editor, path, KindByExtension(path), kOpenMessages);
}

void OpenNamedFile(Editor& editor, const QString& named) {
    // The path becomes the document's name and a recent file, which must hold from anywhere.
    const QString path = QFileInfo(named).absoluteFilePath();
    if (!Exists(editor, path)) return;
    OpenPath(editor, path, KindByExtension(path), kOpenMessages);
}

void CloseIcon(Editor& editor) {
    if (!IsOpen(editor)) return;
    IconDocument& doc = editor.CurrentIcon();
    if (doc.IsModified()) {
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
    // The frame belongs to the picture that goes; left standing, it would keep Cut and Copy on.
    editor.HideSelection();
    doc.picIcon.Tag.clear();
    doc.visible = false;
    doc.txtIcon = QString();
    RestackStrip(editor);
    doc.mOriginal = Picture();
    for (Surface& layer : editor.picLyr) layer.EmptyPicture();
    doc.mLayerStore = {};
    doc.history->clear();
    editor.views.Notify({ViewPart::History});
    // A closed document has nothing left to keep.
    editor.DocumentChanged(editor.mCurrIcon);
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
