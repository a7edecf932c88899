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
// Open. Every way of opening a file takes the same path: the reader of the expected kind
// first (the dialog's type; for the others the name's extension), then, when it refuses the
// file, the reader its content names (icon header, "CCI", BMP, PNG, JPEG, GIF). A reader that
// refuses adds no document; only a file that no reader takes gets a message. An opened file's
// document carries its name and path, and the path joins the recent list.
void OpenFile(Editor& editor);
// The recent-file item k; a file that has gone since gets a message.
void OpenRecentFile(Editor& editor, int k);
// A file dropped onto the canvas.
void DropFile(Editor& editor, const QString& path);
// A file named on the command line (or by a file manager's "Open with"), kept under its
// absolute path; a missing file gets the message a recent file gives.
void OpenNamedFile(Editor& editor, const QString& path);

// Close of the current document; asks first when it is modified.
void CloseIcon(Editor& editor);

void RegisterFileCommands(CommandTable& table);

}  // namespace pictavo
