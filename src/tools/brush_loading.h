#pragma once

#include <QByteArray>
#include <QString>

#include "picture/result.h"

namespace pictavo {

class Editor;
class Host;

// Brush programs are a few lines, run again at every pointer move; a file far larger than any
// of them is refused up front with a message.
inline constexpr qint64 kMaxBrushFileBytes = 64 * 1024;

enum class BrushRead { Ok, Unreadable, TooLarge };
struct BrushFileBytes {
    BrushRead status = BrushRead::Unreadable;
    QByteArray bytes;
};
// Reads a whole brush file; a folder, a device or a missing file is Unreadable, a file over
// kMaxBrushFileBytes TooLarge (and not read).
BrushFileBytes ReadBrushFile(const QString& path);
// Tells the user that `fileName` is over the limit.
void RefuseLargeBrushFile(Host& host, const QString& fileName);

struct LoadedBrush {
    int type;      // mBrushType: 1 "box", 2 "draw", -1 any other first line
    QString data;  // mBrushData: the lines after the first, each followed by "\r\n"
};

// Splits a brush file at CR LF; the first line, in any case, names the kind. An empty file,
// which has no first line, is refused.
Result<LoadedBrush> ParseBrushFile(const QByteArray& bytes);

// The load cell of strip 1 (custom pen) or strip 3 (custom box): the open dialog, then tool 16
// and the brush read from the chosen file. A cancelled dialog still leaves tool 16 and reads the
// file the dialog last named again, if any; an unreadable file leaves the brush unchanged, and
// so does a file over the size limit, after its message.
void LoadCustomBrush(Editor& editor, int strip);

}  // namespace pictavo
