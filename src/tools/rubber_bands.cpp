#include "tools/rubber_bands.h"

#include <algorithm>
#include <cstdlib>

#include "editor/editor.h"
#include "tools/canvas_cells.h"
#include "tools/pointer_handlers.h"

namespace pictavo {

namespace {
// Clears the previous band, moves the end corner under the pointer and starts inverting.
Surface& StartBand(Editor& editor, int x, int y) {
    Surface& canvas = editor.picEdit;
    canvas.Clear();
    editor.mX2 = CellEnd(x, editor.mZoom);
    editor.mY2 = CellEnd(y, editor.mZoom);
    canvas.DrawMode = PenMode::Invert;
    return canvas;
}

// Halfway between two canvas coordinates; odd extents fall on the start side.
int Middle(int from, int to) {
    return from + FloorDiv(to - from, 2);
}
}  // namespace

void DrawLineBand(Editor& editor, int x, int y) {
    Surface& canvas = StartBand(editor, x, y);
    // z / 2 in whole canvas pixels: the middle pixel of a cell for odd z, the one right of and
    // below the middle for even z, alike at both ends.
    const int half = editor.mZoom / 2;
    canvas.DrawLine(editor.mX1 + half, editor.mY1 + half, editor.mX2 - half, editor.mY2 - half,
                    kBlack);
    canvas.DrawMode = PenMode::CopyPen;
}

void DrawBoxBand(Editor& editor, int x, int y, int mode, bool outlineOff) {
    if (editor.mX1 == -1) return;
    Surface& canvas = StartBand(editor, x, y);
    const int x1 = editor.mX1;
    const int y1 = editor.mY1;
    if (!outlineOff) {
        if (editor.mKeyDown == kShiftKeyHeld) editor.mY2 = y1 + (editor.mX2 - x1);
        canvas.DrawBox(x1, y1, editor.mX2, editor.mY2, kBlack);
    }
    const int x2 = editor.mX2;
    const int y2 = editor.mY2;
    switch (mode) {
        case kBandEW:
            canvas.DrawLine(x1, Middle(y1, y2), x2, Middle(y1, y2), kBlack);
            break;
        case kBandNS:
            canvas.DrawLine(Middle(x1, x2), y1, Middle(x1, x2), y2, kBlack);
            break;
        case kBandNWSE:
            canvas.DrawLine(x2, y1, x1, y2, kBlack);
            break;
        case kBandNESW:
            canvas.DrawLine(x1, y1, x2, y2, kBlack);
            break;
        default:
            break;
    }
    canvas.DrawMode = PenMode::CopyPen;
}

void DrawEllipseBand(Editor& editor, int x, int y) {
    if (editor.mX1 == -1) return;
    Surface& canvas = StartBand(editor, x, y);
    const int x1 = editor.mX1;
    const int y1 = editor.mY1;
    const int x2 = editor.mX2;
    const int y2 = editor.mY2;
    const int w = std::abs(x2 - x1);
    const int h = std::abs(y2 - y1);
    const int r = RoundHalfEven((w > h ? w : h) / 2.0);
    const bool shift = editor.mKeyDown == kShiftKeyHeld;
    if (std::max(w, h) > 0 && (shift || (w > 0 && h > 0))) {
        const double aspect = shift ? 1.0 : double(h) / w;
        if (!shift) canvas.DrawBox(x1, y1, x2, y2, kBlack);
        canvas.DrawEllipse(x1 + (x2 - x1) / 2.0, y1 + (y2 - y1) / 2.0, r, kBlack, aspect);
    }
    canvas.DrawMode = PenMode::CopyPen;
}

}  // namespace pictavo
