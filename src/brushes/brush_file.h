#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace pictavo {

class Surface;

// A brush file is text split at CR LF: it begins with its kind word, "draw" for a custom pen or
// "box" for a custom box (in any case), goes on with drawing command lines and may hold a
// preview block "<pre>" + 25 preview characters + "</pre>" after them.

// The browsers' BrushType: which kind a browser lists.
inline constexpr int kListsPens = 0;
inline constexpr int kListsBoxes = 1;

// The kind of a file from its first bytes: kListsBoxes when the first three characters,
// lower-cased, are "box", else kListsPens when the first four are "draw", else -1.
int BrushKindOf(QByteArrayView start);

struct BrushFileParts {
    QString brushText;  // what the browser hands out: the text before the first "<pre>"
    QString preview;    // between "<pre>" and the first "</pre>" after it; empty without
};
// Without "</pre>" after the first "<pre>" there is no preview block and the brush text is
// the whole text.
BrushFileParts SplitBrushFile(const QString& text);

// Preview cells are 21 x 21 pixels: 5 x 5 squares of 5 x 5 pixels on a 4-pixel pitch, so
// neighbours share a row or column and the later square covers it.
inline constexpr int kPreviewCellSize = 21;
inline constexpr int kPreviewSquares = 25;
// Draws the preview characters onto a cell, row by row from the top left: "." black, ","
// white, "'" light grey; any other character leaves its square in the cell's colour.
void DrawPreview(Surface& cell, QStringView preview);

}  // namespace pictavo
