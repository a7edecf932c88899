#include "shell/commands.h"

#include "document/undo.h"
#include "editor/editor.h"
#include "filter/filter_runner.h"
#include "iconfile/document_commands.h"
#include "imageops/image_commands.h"
#include "selection/selection.h"
#include "shell/languages.h"

namespace pictavo {

void RegisterCommands(Editor& editor) {
    RegisterViewCommands(editor.commands);
    RegisterUndoCommands(editor.commands);
    RegisterSelection(editor.commands);
    RegisterFilterCommands(editor.commands);
    RegisterFileCommands(editor.commands);
    RegisterImageCommands(editor.commands);
    RegisterLanguageCommands(editor.commands);
}

}  // namespace pictavo
