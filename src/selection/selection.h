#pragma once

#include "editor/menu_model.h"
#include "editor/tool_table.h"

namespace pictavo {

// Registers what the selection owns: the select tool in the tool table, the canvas keys (D,
// Ctrl+arrows) in the canvas key table and the Edit menu's selection commands.
void RegisterSelection(CommandTable& commands, ToolTable& tools, CanvasKeyTable& keys);

}  // namespace pictavo
