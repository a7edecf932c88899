#pragma once

// The commands that act on the current document as a whole: "清除", "拷贝到" > "新建",
// "Original" and "Test Icon"; and the registration of every Image-menu command.

#include "editor/menu_model.h"

namespace pictavo {

class Editor;

// "清除": the strip picture and the five layers become empty, as one history step.
void ClearImage(Editor& editor);
// "拷贝到" > "新建": a new untitled document of the same size whose current layer (whatever
// index mLayer holds) is the flattened picture of the layers; unmodified, with no original.
void CopyToNew(Editor& editor);
// "Original": layer 0 takes the picture the document was loaded from and the other layers
// empty, as one history step.
void ShowOriginal(Editor& editor);
// "Test Icon": the strip shows the application icon at the largest size that fits the
// document, drawn at (0, 0) and clipped. The layers are untouched, so the next compositing
// brings their picture back; until then files and commands still read the layers
// (DocumentPicture).
void ShowTestIcon(Editor& editor);

void RegisterImageCommands(CommandTable& table);

}  // namespace pictavo
