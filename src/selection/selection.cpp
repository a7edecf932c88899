#include "selection/selection.h"

#include "selection/canvas_keys.h"
#include "selection/clipboard_commands.h"
#include "selection/selection_frame.h"
#include "tools/tool_hooks.h"
#include "tools/tool_set.h"

namespace pictavo {

void RegisterSelection(CommandTable& table) {
    SetToolHooks(kToolSelect, {SelectToolPress, SelectToolMove, SelectToolRelease});
    SetCanvasKeyHook(CanvasCommandKey);
    RegisterEditCommands(table);
}

}  // namespace pictavo
