#include "tools/brush_loading.h"

#include <QFile>
#include <QFileInfo>

#include "editor/editor.h"
#include "picture/app_folder.h"
#include "tools/tool_set.h"

namespace pictavo {

namespace {
// Brush programs are a few lines; anything far larger is not one, and a device file would
// never end.
constexpr qint64 kMaxBrushFileSize = 1 << 20;

Result<QByteArray> ReadBrushFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return Failure{FailureKind::CannotRead, QStringLiteral("not a file: %1").arg(path)};
    if (info.size() > kMaxBrushFileSize)
        return Failure{FailureKind::TooLarge, QStringLiteral("larger than a brush program")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{FailureKind::CannotRead, file.errorString()};
    return file.readAll();
}
}  // namespace

Result<LoadedBrush> ParseBrushFile(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return Failure{FailureKind::Malformed, QStringLiteral("an empty brush file")};
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    const QString kind = lines.front().toLower();
    LoadedBrush brush;
    brush.type = kind == QLatin1String("box")    ? kBrushBox
                 : kind == QLatin1String("draw") ? kBrushPen
                                                 : -1;
    for (qsizetype i = 1; i < lines.size(); ++i) brush.data += lines[i] + QStringLiteral("\r\n");
    return brush;
}

void LoadCustomBrush(Editor& editor, int strip) {
    const QString filter = strip == 1 ? QStringLiteral("Custom Pens (*.ccp)|*.ccp")
                                      : QStringLiteral("Custom Boxes (*.ccb)|*.ccb");
    // With no brush yet the dialog starts in the program's folder (where Brushes/ lies), else
    // at the file it named last.
    if (editor.mBrushData.isEmpty()) editor.brushDialogFile = AppFolder();
    const std::optional<FileChoice> choice =
        editor.host.OpenFileDialog(QStringLiteral("打开"), filter, 1, editor.brushDialogFile);
    if (choice) editor.brushDialogFile = choice->path;
    editor.mToolType = kToolCustomBrush;
    const Result<QByteArray> bytes = ReadBrushFile(editor.brushDialogFile);
    if (!bytes) return;
    const Result<LoadedBrush> brush = ParseBrushFile(*bytes);
    if (!brush) return;
    editor.mBrushType = brush->type;
    editor.mBrushData = brush->data;
}

}  // namespace pictavo
