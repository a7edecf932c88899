#pragma once

#include <array>
#include <map>

namespace pictavo {

class Editor;

// The values of Editor::mToolType. The numbers are fixed: they are the tool bar's button tags
// and the strip numbers n of picToolSel(n) (1 pen, 3 box, 5 circle, 10 line), and brushes and
// tests use them. 12 is the text button's tag and never a tool type: no tool is registered for it.
enum ToolType : int {
    kToolPen = 1,
    kToolFill = 2,
    kToolBox = 3,
    kToolFilledBox = 4,
    kToolCircle = 5,
    kToolFilledCircle = 6,
    kToolGradientBoxEW = 7,
    kToolGradientCircle = 8,
    kToolPicker = 9,
    kToolLine = 10,
    kToolSelect = 11,
    kToolText = 12,
    kToolGradientBoxNS = 13,
    kToolBorderedBox = 14,
    kToolBorderedCircle = 15,
    kToolCustomBrush = 16,
    kToolGradientBoxNESW = 17,
    kToolGradientBoxNWSE = 18,
    kToolThickLine = 19,
    kToolThickerLine = 20,
};
inline constexpr int kLastToolType = kToolThickerLine;

// What one tool does in each step of a drag on the canvas. The canvas pointer handlers
// (tools/pointer_handlers.h) call the tool's entry at fixed points, with (x, y) in canvas
// pixels and `button` 1 left or 2 right (a move passes the held buttons, exactly one of them):
// - press: after the common press steps (icon committed, undo snapshot taken, mButtonSlot,
//   mX1 and mY1 set);
// - move: at each move while a drag is on;
// - band: the tool's rubber band, drawn on the canvas at each move while a drag is on, after
//   `move`; true when it drew one, which arms the release of a shape (mDragged);
// - release: at the release of the left or right button; true goes on to the common end of the
//   drag, false ends the release there and keeps the drag state. A tool without one always
//   goes on to the common end.
// Any of them may be left out.
struct ToolBehaviour {
    void (*press)(Editor& editor, int button, int x, int y) = nullptr;
    void (*move)(Editor& editor, int buttons, int x, int y) = nullptr;
    bool (*band)(Editor& editor, int x, int y) = nullptr;
    bool (*release)(Editor& editor, int button, int x, int y) = nullptr;
};

// The editor's tools, by type. Each subsystem registers the tools it owns at start-up (the
// drawing tools by the tools, the select tool by the selection, the custom brush by the
// brushes); a later registration for the same tool replaces the earlier one.
class ToolTable {
public:
    void Register(ToolType tool, ToolBehaviour behaviour);
    // The tool's entry; one with every step left out for a tool nobody registered.
    const ToolBehaviour& Of(ToolType tool) const;

private:
    std::array<ToolBehaviour, kLastToolType + 1> mEntries{};
};

// The canvas keys, which work whatever the tool: asked, by key code, before a key held in a
// drag is recorded in mKeyDown, with the key code and the shift mask (Shift 1, Ctrl 2, Alt 4);
// true when the handler took the key, which is then not recorded.
using CanvasKey = bool (*)(Editor& editor, int keyCode, int shift);
using CanvasKeyTable = std::map<int, CanvasKey>;

}  // namespace pictavo
