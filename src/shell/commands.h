#pragma once

#include "editor/menu_model.h"

namespace pictavo {

class Editor;

// Fills editor.commands with the menu commands of every subsystem.
void RegisterCommands(Editor& editor);

void RegisterViewCommands(CommandTable& table);

}  // namespace pictavo
