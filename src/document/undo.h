#pragma once

#include "editor/menu_model.h"

namespace pictavo {

class Editor;

// Called before a command changes the current layer: its undo copy picLyr(mLayer + 5) takes
// the layer's picture as it is now. Only the current layer is saved.
void TakeUndoSnapshot(Editor& editor);
// "撤销": the current layer goes back to its copy (an empty layer when it never had one) and
// the document is marked modified. The copy stays, so undoing twice gives the same result.
void Undo(Editor& editor);

void RegisterUndoCommands(CommandTable& table);

}  // namespace pictavo
