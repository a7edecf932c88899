// pictavo-cli brush: runs a custom brush over one drag, as the editor's canvas would at zoom 1,
// so that brush authors can try their work from a terminal.

#include <QFileInfo>

#include "brushes/brush_file.h"
#include "brushes/brush_program.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "qt_command.h"
#include "tools/brush_loading.h"
#include "tools/pointer_handlers.h"
#include "tools/tool_set.h"

namespace pictavo::cli {

namespace {

const QString kUsage = QStringLiteral(
    "usage: pictavo-cli brush FILE IN OUT --from X,Y --to X,Y [--button left|right]");

struct BrushArguments {
    QString brush;
    QString in;
    QString out;
    QPoint from;
    QPoint to;
    int button = 1;
};

bool ParsePoint(const QString& text, QPoint& point) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) return false;
    bool xOk = false;
    bool yOk = false;
    // Pixels of a drag may lie left of or above the picture, as when the pointer leaves it.
    point = QPoint(parts[0].trimmed().toShort(&xOk), parts[1].trimmed().toShort(&yOk));
    return xOk && yOk;
}

bool ParseBrushArguments(const QStringList& args, BrushArguments& parsed) {
    QStringList positional;
    bool from = false;
    bool to = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool option = a == QLatin1String("--from") || a == QLatin1String("--to") ||
                            a == QLatin1String("--button");
        if (!option) {
            positional << a;
            continue;
        }
        if (++i == args.size()) return false;
        if (a == QLatin1String("--from")) {
            from = ParsePoint(args[i], parsed.from);
            if (!from) return false;
        } else if (a == QLatin1String("--to")) {
            to = ParsePoint(args[i], parsed.to);
            if (!to) return false;
        } else if (args[i] == QLatin1String("left") || args[i] == QLatin1String("right")) {
            parsed.button = args[i] == QLatin1String("left") ? 1 : 2;
        } else {
            return false;
        }
    }
    if (positional.size() != 3 || !from || !to) return false;
    parsed.brush = positional[0];
    parsed.in = positional[1];
    parsed.out = positional[2];
    return true;
}

// The brush as a browser hands it out, and its kind as mBrushType; an error otherwise.
bool ReadBrush(const QString& path, QString& text, int& type, QString& error) {
    const BrushFileBytes file = ReadBrushFile(path);
    if (file.status == BrushRead::TooLarge) {
        error = QStringLiteral("%1: too large for a brush (over %2 KB)")
                    .arg(path)
                    .arg(kMaxBrushFileBytes / 1024);
        return false;
    }
    if (file.status != BrushRead::Ok) {
        error = QStringLiteral("%1: cannot be read").arg(path);
        return false;
    }
    const int kind = BrushKindOf(file.bytes);
    if (kind < 0) {
        error = QStringLiteral("%1: not a brush (it begins with neither \"draw\" nor \"box\")")
                    .arg(path);
        return false;
    }
    type = kind == kListsPens ? kBrushPen : kBrushBox;
    text = SplitBrushFile(QString::fromUtf8(file.bytes)).brushText;
    return true;
}

// A pen runs at the press and at the move to the end point; a box draws its band on the move
// and runs at the release. A press that the editor refuses with a message ends the drag.
void Drag(Editor& editor, const ScriptedHost& host, const BrushArguments& a) {
    CanvasMouseDown(editor, a.button, 0, a.from.x(), a.from.y());
    if (!host.prompts.empty()) return;
    CanvasMouseMove(editor, a.button, 0, a.to.x(), a.to.y());
    CanvasMouseUp(editor, a.button, 0, a.to.x(), a.to.y());
}

}  // namespace

int RunBrush(const QStringList& args) {
    BrushArguments parsed;
    if (!ParseBrushArguments(args, parsed)) return Fail(kExitUsage, kUsage);
    QString text;
    int type = 0;
    QString error;
    if (!ReadBrush(parsed.brush, text, type, error)) return Fail(kExitFailure, error);
    const Picture picture = ReadInputPicture(parsed.in);
    if (picture.IsEmpty())
        return Fail(kExitFailure,
                    QStringLiteral("%1: not a picture that can be opened").arg(parsed.in));

    ScriptedHost host;
    Editor editor(host);
    RegisterCustomBrush(editor.tools);
    OpenAsDocument(editor, picture);
    editor.mToolType = kToolCustomBrush;
    editor.mBrushType = type;
    editor.mBrushData = text;
    Drag(editor, host, parsed);
    // The editor's only message here refuses a picture size it cannot draw on.
    if (!host.prompts.empty())
        return Fail(kExitFailure, QStringLiteral("%1: %2").arg(parsed.in, host.prompts[0].text));
    const Result<void> written = WritePicture(editor.picLyr[0].Snapshot(), parsed.out);
    if (!written)
        return Fail(kExitFailure, QStringLiteral("%1: %2").arg(parsed.out, written.Error().text));
    return kExitOk;
}

}  // namespace pictavo::cli
