#pragma once

namespace pictavo {

class Editor;

// Saves the current layer into its undo copy picLyr(mLayer + 5): commits the layer and gives the
// copy that committed picture. Only the current layer is saved.
void TakeUndoSnapshot(Editor& editor);

}  // namespace pictavo
