#include "document/undo.h"

#include "shell/editor.h"

namespace pictavo {

void TakeUndoSnapshot(Editor& editor) {
    Surface& layer = editor.picLyr[editor.mLayer];
    layer.Commit();
    editor.picLyr[editor.mLayer + Editor::kLayers].SetPicture(layer.GetPicture());
}

}  // namespace pictavo
