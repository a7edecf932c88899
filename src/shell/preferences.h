#pragma once

#include <QString>

#include "editor/editor.h"
#include "picture/result.h"

namespace pictavo {

// prefs.ini in the app folder, section "Main": GRID, LAYERS, BRUSHES, ZOOM, BACKCOLOR,
// WINDOW, RECENTCOUNT and RECENT0.. (the recent paths, top first), SHOWPLUGINS, which
// shows the hidden Plug-ins menu when it is 1, and LANGUAGE, the code of the language shown
// (written when the user chooses one; Chinese when absent).
QString PreferencesPath();

// Start-up: grid, editor-area colour, panels (then the editor area's layout), zoom, recent
// list, window state, language; then the language pack lan.lpk when it exists. Missing or
// unusable values leave the defaults: grid on, both panels shown, zoom 10, grey, normal window,
// empty recent list, Chinese.
void LoadPreferences(Editor& editor);

// The window state kept in prefs.ini (WINDOW), read on its own: the window is shown in it
// before start-up reads the rest.
Editor::WindowState SavedWindowState();

// First step of the close request: writes every key back. Fails when the file could not be
// written; the close goes on regardless.
Result<void> SavePreferences(Editor& editor);

}  // namespace pictavo
