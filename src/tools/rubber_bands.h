#pragma once

namespace pictavo {

class Editor;

// Rubber bands drawn by the pointer move handler in invert mode on the canvas. Each one first
// clears the canvas back to its committed image, which removes the previous band, then puts
// mX2, mY2 on the bottom-right corner of the cell under (x, y), the pointer in canvas pixels.
// The canvas always ends in draw mode CopyPen.

// A line from the middle of the start cell to the middle of the cell under the pointer.
void DrawLineBand(Editor& editor, int x, int y);

// Box band modes: the outline alone (0), plus the axis of a gradient box: the horizontal middle
// line (1, EW), the vertical middle line (2, NS), the top-right to bottom-left diagonal (3, NWSE)
// or the top-left to bottom-right diagonal (4, NESW).
enum BoxBandMode { kBandOutline = 0, kBandEW = 1, kBandNS = 2, kBandNWSE = 3, kBandNESW = 4 };
// The box outline, squared with Shift held (mKeyDown 17: mY2 = mY1 + mX2 - mX1), unless
// outlineOff; then the mode's axis line. Nothing while no drag is on.
void DrawBoxBand(Editor& editor, int x, int y, int mode, bool outlineOff);

// The ellipse inscribed in the band's rectangle with that rectangle, or a circle (without the
// rectangle) with Shift held. Nothing while no drag is on.
void DrawEllipseBand(Editor& editor, int x, int y);

}  // namespace pictavo
