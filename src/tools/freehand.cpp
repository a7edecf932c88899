#include "tools/freehand.h"

#include <cstdlib>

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
    editor.mX1 = editor.mX2 = cellX;
    editor.mY1 = editor.mY2 = cellY;
    const Colour c = MainColour(editor);
    // One canvas pixel more to the right and below than the cell, as the stroke always drew.
    editor.picEdit.FillBox(cellX, cellY, cellX + z, cellY + z, c);
    editor.picEdit.Commit();
    PaintPixel(editor, FloorDiv(cellX, z), FloorDiv(cellY, z), c);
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
