#include "selection/selection.h"

#include "selection/canvas_keys.h"
#include "selection/clipboard_commands.h"
#include "selection/selection_frame.h"

namespace pictavo {

namespace {
// The select tool: the frame's press, move and release (selection/selection_frame.h). Its move
// draws the frame's band itself; that band does not arm a shape's release.
void Press(Editor& editor, int, int x, int y) {
    SelectToolPress(editor, x, y);
}
void Move(Editor& editor, int, int x, int y) {
    SelectToolMove(editor, x, y);
}
bool Release(Editor& editor, int, int x, int y) {
    return SelectToolRelease(editor, x, y);
}
}  // namespace

void RegisterSelection(CommandTable& commands, ToolTable& tools, CanvasKeyTable& keys) {
    tools.Register(kToolSelect, {.press = Press, .move = Move, .release = Release});
    RegisterCanvasKeys(keys);
    RegisterEditCommands(commands);
}

}  // namespace pictavo
