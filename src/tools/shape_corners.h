#pragma once

#include "editor/editor.h"
#include "tools/canvas_cells.h"
#include "tools/pointer_handlers.h"

namespace pictavo {

// The drag's start and end pixels: the cells of the corners mX1, mY1 and mX2, mY2.
struct PixelCorners {
    int sx, sy, ex, ey;
};

inline PixelCorners DragPixels(const Editor& editor) {
    const int z = editor.mZoom;
    return {FloorDiv(editor.mX1, z), FloorDiv(editor.mY1, z), FloorDiv(editor.mX2, z),
            FloorDiv(editor.mY2, z)};
}

// The box and ellipse tools keep the corners as pixels afterwards.
inline PixelCorners TakeDragPixels(Editor& editor) {
    const PixelCorners p = DragPixels(editor);
    editor.mX1 = p.sx;
    editor.mY1 = p.sy;
    editor.mX2 = p.ex;
    editor.mY2 = p.ey;
    return p;
}

}  // namespace pictavo
