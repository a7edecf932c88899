/*
 * Takes brush files apart: tells a file's kind from its first bytes, separates the brush text from
 * the preview block, and paints the preview's characters onto a cell. The kind word is matched in
 * any case, but the preview tags only in lower case.
 */
#include "brushes/brush_file.h"

#include <optional>

#include "picture/surface.h"

namespace pictavo {

namespace {
bool StartsWithWord(QByteArrayView start, QByteArrayView word) {
    // The length is tested first because first() must not be asked for more bytes than there are.
    return start.size() >= word.size() &&
           QByteArrayView(start.first(word.size())).compare(word, Qt::CaseInsensitive) == 0;
}

// The preview character's colour, or nothing for the cell's own colour.
std::optional<Colour> PreviewColour(QChar c) {
    switch (c.unicode()) {
        case '.':
            return kBlack;
        case ',':
            return kWhite;
        case '\'':
            return Rgb(192, 192, 192);
        default:
            return std::nullopt;
    }
}
}  // namespace

int BrushKindOf(QByteArrayView start) {
    if (StartsWithWord(start, "box")) return kListsBoxes;
    if (StartsWithWord(start, "draw")) return kListsPens;
    return -1;
}

BrushFileParts SplitBrushFile(const QString& text) {
    const qsizetype open = text.indexOf(QLatin1String("<pre>"));
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1String("</pre>"), open + 5);
    // Also reached without "<pre>", since close is then -1.
    if (close < 0) return {text, {}};
    // The 5 is the length of "<pre>". In "draw<pre>.,</pre>" open is 4 and close 11, so the
    // preview is the 2 characters from 9. Text after "</pre>" is in neither part.
    return {text.left(open), text.mid(open + 5, close - open - 5)};
}

void DrawPreview(Surface& cell, QStringView preview) {
    // A short preview leaves the remaining squares untouched, and characters past the 25th are
    // ignored.
    for (qsizetype k = 0; k < preview.size() && k < kPreviewSquares; ++k) {
        const std::optional<Colour> colour = PreviewColour(preview[k]);
        if (!colour) continue;
        // Character 7 is column 2, row 1: its square runs from (8, 4) to (12, 8), both corners
        // included. The last one ends at (20, 20), the cell's last pixel.
        const int c = 4 * int(k % 5);
        const int r = 4 * int(k / 5);
        cell.FillBox(c, r, c + 4, r + 4, *colour);
    }
}

}  // namespace pictavo
