#pragma once

#include <QRect>

namespace pictavo {

class Editor;

// The select tool's frame shpSel lives in the Editor in canvas pixels (hidden: left -10000);
// the canvas shows it as a dotted outline. A drag with the select tool goes so:
// 1. Press: a press outside the frame (its edges count as inside) hides it and clears
//    mSelMoving.
// 2. Move: with mSelMoving set the frame follows the pointer in whole cells from mSelBaseX,
//    mSelBaseY; otherwise a new frame is drawn from the pressed cell, to the right and
//    downwards only, at most mZoom times the icon's size.
// 3. Release: a drawn frame becomes complete (mSelMoving set); a moved frame carries the
//    pixels it framed at the press (see framed_pixels.h) to its new place.

// The icon pixels a frame covers: floor(left / z), floor(top / z), floor(width / z) columns,
// floor(height / z) rows.
// sync: tools/canvas_cells.h maps canvas positions to icon pixels the same way.
QRect PixelRect(const QRect& frame, int zoom);

void SelectToolPress(Editor& editor, int x, int y);
void SelectToolMove(Editor& editor, int x, int y);
// False when the release stops before the common end of drag: a move of a hidden frame or
// of an empty source area.
bool SelectToolRelease(Editor& editor, int x, int y);

// "全选": chooses the select tool and frames the whole icon, ready to be moved.
void SelectAll(Editor& editor);

}  // namespace pictavo
