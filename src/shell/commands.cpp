/*
 * Brings the registration functions of the subsystems together in one call, handing each the
 * tables it fills rather than the whole editor.
 */
#include "shell/commands.h"

#include "brushes/brush_program.h"
#include "document/history.h"
#include "editor/editor.h"
#include "filter/filter_runner.h"
#include "iconfile/document_commands.h"
#include "imageops/image_commands.h"
#include "selection/selection.h"
#include "shell/languages.h"
#include "tools/drawing_tools.h"

namespace pictavo {

void RegisterCommands(Editor& editor) {
    RegisterViewCommands(editor.commands);
    RegisterUndoCommands(editor.commands);
    RegisterDrawingTools(editor.tools);
    // Selection is the one subsystem here that is given all three tables: commands, tools and
    // canvas keys.
    RegisterSelection(editor.commands, editor.tools, editor.canvasKeys);
    RegisterFilterCommands(editor.commands);
    RegisterFileCommands(editor.commands);
    RegisterImageCommands(editor.commands);
    RegisterLanguageCommands(editor.commands);
    RegisterCustomBrush(editor.tools);
}

}  // namespace pictavo
