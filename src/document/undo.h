#pragma once

namespace pictavo {

class Editor;

// Before a command changes the current layer: commits it and makes that picture the layer's
// one-step undo copy, picLyr(mLayer + 5).
void TakeUndoSnapshot(Editor& editor);

}  // namespace pictavo
