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
// A drag runs in three steps:
// 1. Press: the icon size is checked (16, 32 or 48 pixels wide, else the "错误" message), then a
//    press of exactly the left or right button commits the icon, takes the undo snapshot,
//    records the slot and the pressed cell (mButtonSlot, mX1, mY1), and the pen paints, the
//    picker picks or a custom pen runs its program at once.
// 2. Move: the window title shows the pixel under the pointer; while a drag is on, the pen
//    paints each newly entered cell, the picker picks, a custom pen runs its program again,
//    and the line, box, ellipse and custom box tools draw their rubber band on the canvas.
// 3. Release: the tool writes its result into the current layer (and the icon), a custom box
//    runs its program, then the common end of drag resets the drag state, recomposes the icon
//    and marks it modified.
//    A shape released without a band since its press draws nothing and keeps the drag state,
//    and so does the release of a button other than left or right, for every tool. A line
//    takes the colour of the button released, which may differ from the one pressed.
// Tools that a higher subsystem owns (the select tool) hook into these steps through
// tools/tool_hooks.h.
void CanvasMouseDown(Editor& editor, int button, int shift, int x, int y);
void CanvasMouseMove(Editor& editor, int buttons, int shift, int x, int y);
void CanvasMouseUp(Editor& editor, int button, int shift, int x, int y);

// A key pressed while a button is held on the canvas is recorded in mKeyDown as key code plus
// shift mask (the Shift key gives 17, the Ctrl key 19); the shapes square up on 17. A key that
// the canvas key hook takes (tools/tool_hooks.h) is not recorded.
void CanvasKeyDown(Editor& editor, int keyCode, int shift);
// Any key release on the canvas clears mKeyDown.
void CanvasKeyUp(Editor& editor, int keyCode, int shift);

}  // namespace pictavo
