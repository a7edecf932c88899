#pragma once

#include "editor/menu_model.h"

namespace pictavo {

class Editor;

// The Edit menu's commands on the framed pixels of the current layer. The clipboard holds a
// bitmap whose transparent pixels are the transparent colour (red 0, green 128, blue 128).

// "拷贝": the framed pixels of the current layer go to the clipboard; nothing without a
// visible frame or with a frame outside the icon.
void CopySelection(Editor& editor);
// "删除": the framed pixels of the current layer become transparent, undoably.
void DeleteSelection(Editor& editor);
// "剪切": Copy, then Delete.
void CutSelection(Editor& editor);
// "粘贴": without a visible frame the clipboard's bitmap lands at the layer's top-left corner
// at its own size, its transparent pixels leaving the layer as it was; into a visible frame it
// is stretched to the frame and replaces every pixel. A clipboard without a picture ends the
// command after the undo snapshot and the modified mark.
void PasteClipboard(Editor& editor);

// Cut, copy, paste, delete and select all.
void RegisterEditCommands(CommandTable& table);

}  // namespace pictavo
