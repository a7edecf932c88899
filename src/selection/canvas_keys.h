#pragma once

#include "editor/tool_table.h"

namespace pictavo {

class Editor;

// Registers the canvas keys in the editor's canvas key table, which asks them before a key
// held in a drag is recorded in mKeyDown; they work whatever the tool:
// - D (68, with any modifiers): the left colour becomes black, the right one white, and the
//   read-outs show the left one;
// - Ctrl alone with an arrow key (37 left, 38 up, 39 right, 40 down): the current layer
//   shifts one pixel that way; the row or column that leaves it is lost, the one that comes
//   in is transparent. The shift is an edit: undoable, and the document is marked modified.
// An arrow key without Ctrl alone is not taken.
void RegisterCanvasKeys(CanvasKeyTable& keys);

// The shift of the current layer by (dx, dy), each -1, 0 or 1.
void ShiftLayer(Editor& editor, int dx, int dy);

}  // namespace pictavo
