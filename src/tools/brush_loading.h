#pragma once

#include <QByteArray>
#include <QString>

#include "picture/result.h"

namespace pictavo {

class Editor;

struct LoadedBrush {
    int type;      // mBrushType: 1 "box", 2 "draw", -1 any other first line
    QString data;  // mBrushData: the lines after the first, each followed by "\r\n"
};

// Splits a brush file at CR LF; the first line, in any case, names the kind. An empty file,
// which has no first line, is refused.
Result<LoadedBrush> ParseBrushFile(const QByteArray& bytes);

// The load cell of strip 1 (custom pen) or strip 3 (custom box): the open dialog, then tool 16
// and the brush read from the chosen file. A cancelled dialog still leaves tool 16 and reads the
// file the dialog last named again, if any; an unreadable file leaves the brush unchanged.
void LoadCustomBrush(Editor& editor, int strip);

}  // namespace pictavo
