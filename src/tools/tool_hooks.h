#pragma once

namespace pictavo {

class Editor;

// Handlers that a subsystem above the tools supplies for a tool it owns (the select tool).
// The canvas pointer handlers call them at fixed points of a drag, with (x, y) in canvas pixels:
// 1. press: after the common press steps (icon committed, undo snapshot taken, mButtonSlot,
//    mX1 and mY1 set);
// 2. move: while a drag is on and exactly the left or right button is held; the canvas is
//    refreshed after it;
// 3. release: before the common end of drag; false ends the release there and keeps the drag
//    state.
// Any of them may be left out.
struct ToolHooks {
    void (*press)(Editor& editor, int x, int y) = nullptr;
    void (*move)(Editor& editor, int x, int y) = nullptr;
    bool (*release)(Editor& editor, int x, int y) = nullptr;
};

// Registered at start-up; a later registration for the same tool replaces the earlier one.
void SetToolHooks(int toolType, ToolHooks hooks);
// nullptr when no subsystem registered hooks for the tool.
const ToolHooks* FindToolHooks(int toolType);

// A key-down handler of a higher subsystem, asked before the key is recorded in mKeyDown:
// true when it took the key, which is then not recorded.
using CanvasKeyHook = bool (*)(Editor& editor, int keyCode, int shift);
void SetCanvasKeyHook(CanvasKeyHook hook);
CanvasKeyHook FindCanvasKeyHook();

}  // namespace pictavo
