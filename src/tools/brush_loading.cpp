/*
 * Loads custom brushes from disk into the editor. LoadCustomBrush asks for a file, ReadBrushFile
 * fetches its bytes within the size limit, and ParseBrushFile splits them into a kind and a
 * program; the editor's brush changes only after all of that has succeeded.
 */
#include "tools/brush_loading.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "editor/editor.h"
#include "picture/app_folder.h"
#include "picture/whole_file.h"
#include "tools/tool_set.h"

namespace pictavo {

BrushFileBytes ReadBrushFile(const QString& path) {
    Result<QByteArray> bytes = ReadWholeFile(path, kMaxBrushFileBytes);
    if (bytes) return {BrushRead::Ok, std::move(bytes).Value()};
    if (bytes.Error().kind == FailureKind::TooLarge) return {BrushRead::TooLarge, {}};
    // The default status is Unreadable, which covers the remaining failures.
    return {};
}

void RefuseLargeBrushFile(Host& host, const QString& fileName) {
    host.MessageBox(
        QCoreApplication::translate("MainWindow", "Brush file \"%1\" is too large (over %2 KB)")
            .arg(fileName)
            .arg(kMaxBrushFileBytes / 1024),
        QStringLiteral("Pictavo"), Buttons::Ok, MessageIcon::Warning);
}

Result<LoadedBrush> ParseBrushFile(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return Failure{FailureKind::Malformed, QStringLiteral("an empty brush file")};
    // Only CR LF separates lines: "box\nA" is a single line, matches no kind and leaves the data
    // empty.
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    const QString kind = lines.front().toLower();
    LoadedBrush brush;
    brush.type = kind == QLatin1String("box")    ? kBrushBox
                 : kind == QLatin1String("draw") ? kBrushPen
                                                 : -1;
    // "box\r\nA" gives "A\r\n". A file that already ends in CR LF has an empty last piece, so
    // "box\r\nA\r\n" gives "A\r\n\r\n".
    for (qsizetype i = 1; i < lines.size(); ++i) brush.data += lines[i] + QStringLiteral("\r\n");
    return brush;
}

// The strip only picks the dialog's filter; whether the brush is a pen or a box comes from the
// file's first line.
void LoadCustomBrush(Editor& editor, int strip) {
    const QString filter = strip == 1 ? QStringLiteral("Custom Pens (*.ccp)|*.ccp")
                                      : QStringLiteral("Custom Boxes (*.ccb)|*.ccb");
    // With no brush yet the dialog starts in the program's folder (where Brushes/ lies), else
    // at the file it named last.
    if (editor.mBrushData.isEmpty()) editor.brushDialogFile = AppFolder();
    const std::optional<FileChoice> choice = editor.host.OpenFileDialog(
        QCoreApplication::translate("MainWindow", "打开"), filter, 1, editor.brushDialogFile);
    if (choice) editor.brushDialogFile = choice->path;
    // Set before the file is read, so the tool stays selected on each early return below.
    editor.mToolType = kToolCustomBrush;
    const BrushFileBytes file = ReadBrushFile(editor.brushDialogFile);
    if (file.status == BrushRead::TooLarge)
        RefuseLargeBrushFile(editor.host, QFileInfo(editor.brushDialogFile).fileName());
    if (file.status != BrushRead::Ok) return;
    const Result<LoadedBrush> brush = ParseBrushFile(file.bytes);
    if (!brush) return;
    editor.mBrushType = brush->type;
    editor.mBrushData = brush->data;
}

}  // namespace pictavo
