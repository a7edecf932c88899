#pragma once

#include <QString>
#include <QStringList>

#include "editor/view_changes.h"

namespace pictavo {

class Editor;
class RecoveryCopies;

// The load event of the main window: the first 32x32 document, colours, the canvas, the brush
// programs of tool 16, the Filters and Plugins folders and their menus. (The brush browsers
// belong to the brushes panel, which sets them up as it is built.)
void StartUp(Editor& editor);

// After start-up, once the window shows: offers the recovery copies that editors which have
// gone left behind, then opens the files named on the command line in order. When the only
// document was still the untouched one of start-up, it gives way to the documents opened.
void OpenStartFiles(Editor& editor, RecoveryCopies& recovery, const QStringList& files);

// The close request: asks about each modified document. Returns false when the close is
// abandoned (Cancel, or a save that did not happen); true when the program is to end.
bool CloseRequest(Editor& editor);

// Enables the items of a top-level menu before it drops down.
void OnMenuOpen(Editor& editor, const QString& menu);
// Applies the enabling of every menu as if each had just opened, so that a shortcut finds its
// item as the menu would show it. Only items whose state changes are reported.
void EnableMenuItems(Editor& editor);
// Keeps that enabling current after a change that the menu-open rules read: the canvas shown
// or hidden, the selection frame shown or hidden. The window calls it with each report.
void FollowEnabling(Editor& editor, ViewChange change);

// The panel toggles of the View menu.
void ToggleBrushesPanel(Editor& editor);
void ToggleLayersPanel(Editor& editor);

// Click on picBack: the chosen colour becomes its background colour.
void ClickBack(Editor& editor);
// Click on optEdit: shows the selected custom brush's text.
void ClickOptEdit(Editor& editor);

}  // namespace pictavo
