#pragma once

namespace pictavo {

class Editor;

inline constexpr unsigned kGridColour = 0x00BEBEBE;

// The zoom command: z is 1, 5, 10 or 20; icons wider than 32 pixels stop at 10.
void Zoom(Editor& editor, int z);
// Ctrl+wheel: `steps` zooms up (positive) or down through 1, 5, 10 and 20, held at the ends;
// each lands in Zoom as F5-F8 do.
void StepZoom(Editor& editor, int steps);
// Draws the grid into the canvas image (never into the icon or its layers).
void DrawGrid(Editor& editor);
void ToggleGrid(Editor& editor);
// Canvas: Clear, the icon's committed picture enlarged by mZoom, the grid, Refresh, Commit.
void RepaintCanvas(Editor& editor);
// Sizes the canvas and lays out the editor area for it (the scroll bars go back to 0).
void SetCanvasSize(Editor& editor, int width, int height);
// hsEdit / vsEdit changes.
void ScrollCanvasTo(Editor& editor, int horizontal, int vertical);

}  // namespace pictavo
