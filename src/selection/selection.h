#pragma once

#include "editor/menu_model.h"

namespace pictavo {

// Hooks the select tool and the canvas keys into the tools' canvas handlers and registers the
// Edit menu's selection commands.
void RegisterSelection(CommandTable& table);

}  // namespace pictavo
