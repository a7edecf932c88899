#pragma once

namespace pictavo {

class Editor;

// The tools that need no shape geometry. Positions are canvas pixels.

// Pen at the press: paints the pressed cell on the canvas, the icon and the current layer.
void PenDown(Editor& editor, int x, int y);
// Pen at a move: paints the newly entered cell and the cells of the line tool's one-pixel line
// from the last one to it; false when the pointer stays in its cell, so that the canvas is not
// refreshed.
bool PenMove(Editor& editor, int x, int y);
// Colour picker: the composed icon's pixel under (x, y) becomes mColor(slot) and the colour bar
// shows it; false when (x, y) lies outside the picture.
bool PickColour(Editor& editor, int slot, int x, int y);
// Flood fill of the current layer's own pixels at the release point, then the icon is composed.
void FloodFillAt(Editor& editor, int x, int y);
// Line tools (10, 19, 20) at the release with button `button`: a line `width` 1, 2 or 3 pixels
// wide from the start cell to the band's end cell, end pixel included.
void DrawLineTool(Editor& editor, int button, int width);

}  // namespace pictavo
