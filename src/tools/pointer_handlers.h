#pragma once

namespace pictavo {

class Editor;

// mKeyDown while the Shift key (16 + Shift 1) is held in a drag: the shapes square up.
inline constexpr int kShiftKeyHeld = 17;

// The canvas picEdit's pointer and key handlers. The canvas widget calls them with positions in
// canvas pixels, buttons 1 left, 2 right, 4 middle (a move passes the held buttons or'ed), the
// shift mask Shift 1, Ctrl 2, Alt 4, and key codes of the original platform (Shift 16, Ctrl 17,
// arrows 37-40, D 68).
//
// A drag runs in three steps; in each, after the common steps, the current tool's entry of the
// editor's tool table (editor/tool_table.h) does the tool's part:
// 1. Press: the icon size is checked (16, 32 or 48 pixels wide, else the "错误" message), then a
//    press of exactly the left or right button commits the icon, takes the undo snapshot,
//    records the slot and the pressed cell (mButtonSlot, mX1, mY1), then calls the tool's
//    press: the pen paints, the picker picks or a custom pen runs its program at once.
// 2. Move: the window title shows the pixel under the pointer; while a drag is on (exactly the
//    left or right button held), the tool's move runs (the pen paints each newly entered cell,
//    the picker picks, a custom pen runs its program again, the line draws its band), then its
//    band (box, ellipse and custom box tools), which arms the release (mDragged).
// 3. Release: the tool's release writes its result into the current layer (and the icon), a
//    custom box runs its program, then the common end of drag resets the drag state, recomposes
//    the icon and marks it modified.
//    A shape released without a band since its press draws nothing and keeps the drag state,
//    and so does the release of a button other than left or right, for every tool. A line
//    takes the colour of the button released, which may differ from the one pressed.
// The tools register their entries themselves: the drawing tools (tools/drawing_tools.h), the
// select tool (selection/selection.h) and the custom brush (brushes/brush_program.h).
void CanvasMouseDown(Editor& editor, int button, int shift, int x, int y);
void CanvasMouseMove(Editor& editor, int buttons, int shift, int x, int y);
void CanvasMouseUp(Editor& editor, int button, int shift, int x, int y);

// A key pressed while a button is held on the canvas is recorded in mKeyDown as key code plus
// shift mask (the Shift key gives 17, the Ctrl key 19); the shapes square up on 17. A key that
// a handler of the editor's canvas key table takes (editor/tool_table.h) is not recorded. The
// press and the moves of a drag count as a repeat of the modifiers they carry: Ctrl gives 19,
// Shift alone 17 (a Ctrl or Shift held down before the press sends no key-down of its own).
void CanvasKeyDown(Editor& editor, int keyCode, int shift);
// Any key release on the canvas clears mKeyDown.
void CanvasKeyUp(Editor& editor, int keyCode, int shift);

}  // namespace pictavo
