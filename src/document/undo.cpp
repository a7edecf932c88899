/*
 * Gives each layer one undo step by copying pictures between working layer L and slot L + 5.
 */
#include "document/undo.h"

#include "document/icon_documents.h"
#include "editor/editor.h"

namespace pictavo {

void TakeUndoSnapshot(Editor& editor) {
    Surface& layer = editor.CurrentLayer();
    layer.Commit();
    editor.picLyr[editor.mLayer + Editor::kLayers].SetPicture(layer.GetPicture());
}

void Undo(Editor& editor) {
    editor.MarkModified();
    // The layer is the one current now: after a switch, its own copy returns.
    editor.CurrentLayer().SetPicture(editor.picLyr[editor.mLayer + Editor::kLayers].Snapshot());
    RefreshIcon(editor);
}

void RegisterUndoCommands(CommandTable& table) {
    table["mnuEditUndo"] = [](Editor& e, int) { Undo(e); };
}

}  // namespace pictavo
