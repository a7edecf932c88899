#pragma once

namespace pictavo {

class Editor;

// Gradient tools at the release, once a band was drawn since the press. Colours run from the
// button that started the drag (S) to the other button's colour (E), channel by channel in
// whole steps rounded half to even; each channel is held inside 0..255 before it is drawn.
// A zero divisor leaves the step 0; an empty range draws nothing.

enum GradientDirection { kGradientNS = 0, kGradientEW = 1, kGradientNESW = 2, kGradientNWSE = 3 };

// A box between the drag's corner pixels, filled row by row (NS), column by column (EW), or
// along one of the diagonals. (x, y) is the release position in canvas pixels: the straight
// gradients divide by the release row (column) minus the start row (column) minus 1, so they
// reach E about one step early; a box dragged up (NS) or left (EW) draws nothing. The diagonals
// divide by the number of lines minus 1 and fill the box the user dragged whichever way.
// mX1..mY2 are left as they are.
void DrawGradientBox(Editor& editor, int x, int y, int direction);

// Solid ellipses inscribed between the corner pixels (a circle with Shift held), from the outer
// radius R inwards one pixel of radius per ring, stepping from S towards E over floor(R - 1)
// steps. Nothing for a zero width or height without Shift. Keeps the corners as pixels.
void DrawGradientEllipse(Editor& editor);

}  // namespace pictavo
