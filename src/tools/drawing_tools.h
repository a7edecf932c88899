#pragma once

#include "editor/tool_table.h"

namespace pictavo {

// Registers the tools this subsystem owns in the editor's tool table: the pen, the fill, the
// picker, the three line tools, and the eleven shapes (boxes, circles and their gradients).
// Each entry names the function that draws; see tools/pointer_handlers.h for when each step runs.
void RegisterDrawingTools(ToolTable& table);

}  // namespace pictavo
