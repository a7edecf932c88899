#pragma once

// The saving half of the File menu: Save, Save As, Save All As and the save of a close prompt.
// Every file is written atomically, so a failed save leaves the earlier file whole, and a
// failed write is reported (a message box) instead of passing for a save.

namespace pictavo {

class Editor;

// How a save ended. A refusal or a failed write has shown its message already.
enum class [[nodiscard]] SaveResult{Saved, Cancelled, Failed};

// Save: writes the file its path tag names, as the kind its extension says in any case
// (".ico" and ".cur" an icon file, ".cci" the layered file, ".bmp" a bitmap); any other path,
// or none, runs Save As instead.
SaveResult SaveIcon(Editor& editor, int icon);
// Save As: the dialog adds the chosen type's extension to a name that ends in none the editor
// writes; the final name's extension then decides the format (icon, bitmap, layered file).
// Only an icon file gives the document its name and path.
SaveResult SaveIconAs(Editor& editor, int icon);
// Every open document in strip order as one icon file.
SaveResult SaveAllAs(Editor& editor);

// The "Yes" of a close prompt for document `icon`: Save. False when nothing was saved (cancelled,
// refused or failed), which abandons the close.
bool SaveDocumentForClose(Editor& editor, int icon);

}  // namespace pictavo
