#pragma once

// The File menu: new, open, recent files, save, save as, save all as, close, and an icon file
// dropped onto the canvas. Every opened file becomes a new document at the end of the strip.
// Saving is in document_save.h.

#include <QString>

#include "editor/menu_model.h"

namespace pictavo {

class Editor;

// New 16x16, 32x32, 48x48.
void NewIcon(Editor& editor, int size);
// Open: the filter index chosen in the dialog decides how the file is read (1 icon,
// 2-4 bitmap, JPEG or GIF, 5 layered file), whatever its extension.
void OpenFile(Editor& editor);
// The recent-file item k.
void OpenRecentFile(Editor& editor, int k);
// A file dropped onto the canvas: only names ending in ".ico" (case-sensitive) are taken. The
// path goes to the recent list and a document is added; one whose picture cannot be read stays
// blank and "无标题", so that Save asks for a name instead of overwriting the file.
void DropFile(Editor& editor, const QString& path);
// A file named on the command line (or by a file manager's "Open with"), read by its
// extension in any case: ".ico" and ".cur" as an icon file with Open's multi-image question,
// ".cci" as the layered file, anything else as a picture. A missing or unreadable file gets
// the message Open or a recent file gives, and adds no document.
void OpenNamedFile(Editor& editor, const QString& path);

// Close of the current document; asks first when it is modified.
void CloseIcon(Editor& editor);

void RegisterFileCommands(CommandTable& table);

}  // namespace pictavo
