#pragma once

// The saving half of the File menu: Save, Save As, Save All As and the save of a close prompt.
// Every file is written atomically, so a failed save leaves the earlier file whole, and a
// failed write is reported (a message box) instead of passing for a save.

namespace pictavo {

class Editor;

// How a save ended. A refusal or a failed write has shown its message already.
enum class [[nodiscard]] SaveResult{Saved, Cancelled, Failed};

// Save: writes the document's icon file at its path tag when the tag names one ("ico" in it),
// else runs Save As.
SaveResult SaveIcon(Editor& editor, int icon);
// Save As: the file type chosen in the dialog decides the format (icon, bitmap, layered file).
SaveResult SaveIconAs(Editor& editor, int icon);
// Every open document in strip order as one icon file.
SaveResult SaveAllAs(Editor& editor);

// The "Yes" of a close prompt for document `icon`: writes its icon file, or runs Save As for
// it. False when nothing was saved (cancelled, refused or failed), which abandons the close.
bool SaveDocumentForClose(Editor& editor, int icon);

}  // namespace pictavo
