#include "shell/commands.h"

#include "shell/editor.h"

namespace pictavo {

void RegisterCommands(Editor& editor) {
    RegisterViewCommands(editor.commands);
}

}  // namespace pictavo
