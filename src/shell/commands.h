#pragma once

#include "editor/menu_model.h"

namespace pictavo {

class Editor;

// Fills editor.commands with the menu commands of every subsystem, editor.tools with every
// tool and editor.canvasKeys with the canvas keys, each registered by the subsystem that owns it.
void RegisterCommands(Editor& editor);

void RegisterViewCommands(CommandTable& table);

}  // namespace pictavo
