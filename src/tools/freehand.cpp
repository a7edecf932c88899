#include "tools/freehand.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QPoint>
#include <QRect>

#include "colour/colour_state.h"
#include "document/icon_documents.h"
#include "picture/scoped_fill.h"
#include "tools/canvas_cells.h"
#include "tools/paint_targets.h"
#include "tools/tool_set.h"

namespace pictavo {

namespace {
void PaintPixel(Editor& editor, int px, int py, Colour c) {
    DrawOnIconAndLayer(editor, [&](Surface& s) { s.SetPixel(px, py, c); });
}

// One copy of a line: the surface line leaves out its end point, so it is added.
void LineWithEnd(Editor& editor, int sx, int sy, int ex, int ey, Colour c) {
    DrawOnIconAndLayer(editor, [&](Surface& s) { s.DrawLine(sx, sy, ex, ey, c); });
    DrawOnIconAndLayer(editor, [&](Surface& s) { s.SetPixel(ex, ey, c); });
}

// The pixels of the line tool's one-pixel line from (sx, sy) to (ex, ey), both ends included,
// drawn by the surfaces' own line into a scratch surface just large enough.
std::vector<QPoint> LinePixels(int sx, int sy, int ex, int ey) {
    const QRect box(QPoint(std::min(sx, ex), std::min(sy, ey)),
                    QPoint(std::max(sx, ex), std::max(sy, ey)));
    Surface scratch(box.width(), box.height(), kBlack);
    const QPoint from = QPoint(sx, sy) - box.topLeft();
    const QPoint to = QPoint(ex, ey) - box.topLeft();
    scratch.DrawLine(from.x(), from.y(), to.x(), to.y(), kWhite);
    scratch.SetPixel(to.x(), to.y(), kWhite);
    std::vector<QPoint> pixels;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (scratch.GetPixel(x, y) == kWhite) pixels.push_back(box.topLeft() + QPoint(x, y));
    return pixels;
}
}  // namespace

void PenDown(Editor& editor, int x, int y) {
    const int z = editor.mZoom;
    const Colour c = MainColour(editor);
    editor.mX2 = editor.mX1 + z - 1;
    editor.mY2 = editor.mY1 + z - 1;
    editor.picEdit.FillBox(editor.mX1, editor.mY1, editor.mX2, editor.mY2, c);
    editor.picEdit.Commit();
    PaintPixel(editor, FloorDiv(x, z), FloorDiv(y, z), c);
}

bool PenMove(Editor& editor, int x, int y) {
    const int z = editor.mZoom;
    const int cellX = CellOrigin(x, z);
    const int cellY = CellOrigin(y, z);
    if (cellX == editor.mX1 && cellY == editor.mY1) return false;
    // The toolkit merges moves, so the stroke joins the last cell to this one with the line
    // tool's one-pixel line: no gaps, however fast the pointer went.
    const std::vector<QPoint> cells = LinePixels(FloorDiv(editor.mX1, z), FloorDiv(editor.mY1, z),
                                                 FloorDiv(cellX, z), FloorDiv(cellY, z));
    editor.mX1 = editor.mX2 = cellX;
    editor.mY1 = editor.mY2 = cellY;
    const Colour c = MainColour(editor);
    for (const QPoint& cell : cells) {
        // One canvas pixel more to the right and below than the cell, as the stroke always
        // drew.
        editor.picEdit.FillBox(cell.x() * z, cell.y() * z, cell.x() * z + z, cell.y() * z + z, c);
        PaintPixel(editor, cell.x(), cell.y(), c);
    }
    editor.picEdit.Commit();
    return true;
}

bool PickColour(Editor& editor, int slot, int x, int y) {
    const int z = editor.mZoom;
    const int64_t c = editor.CurrentIcon().picIcon.GetPixel(FloorDiv(x, z), FloorDiv(y, z));
    if (c < 0) return false;
    TakePickedColour(editor, slot, Colour(c));
    return true;
}

void FloodFillAt(Editor& editor, int x, int y) {
    const int z = editor.mZoom;
    const int px = FloorDiv(x, z);
    const int py = FloorDiv(y, z);
    Surface& layer = editor.CurrentLayer();
    const int64_t seed = layer.GetPixel(px, py);
    if (seed >= 0) {
        ScopedFill fill(layer, {FillKind::Solid, MainColour(editor)});
        // The fill leaves the layer's fill settings at the defaults, whatever they were.
        fill.RestoreTo(kDefaultFill);
        layer.FloodFill(px, py, Colour(seed));
    }
    ComposeLayers(editor, editor.mCurrIcon, -1);
}

void DrawLineTool(Editor& editor, int button, int width) {
    const int z = editor.mZoom;
    const Colour c = editor.mColor[button];
    const int sx = FloorDiv(editor.mX1, z);
    const int sy = FloorDiv(editor.mY1, z);
    const int ex = FloorDiv(editor.mX2, z);
    const int ey = FloorDiv(editor.mY2, z);
    LineWithEnd(editor, sx, sy, ex, ey, c);
    if (width < 2) return;
    // The test compares the start cell's top-left with the end cell's bottom-right corner, so
    // it leans towards "shallow" for lines going right and "steep" for lines going down.
    const bool shallow = std::abs(editor.mY2 - editor.mY1) < std::abs(editor.mX2 - editor.mX1);
    const int dx = shallow ? 0 : 1;
    const int dy = shallow ? 1 : 0;
    LineWithEnd(editor, sx + dx, sy + dy, ex + dx, ey + dy, c);
    if (width >= 3) LineWithEnd(editor, sx - dx, sy - dy, ex - dx, ey - dy, c);
}

}  // namespace pictavo
