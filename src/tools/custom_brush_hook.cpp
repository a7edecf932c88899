#include "tools/custom_brush_hook.h"

namespace pictavo {

namespace {
// One runner serves every editor of the process: it holds no state of its own.
BrushProgramRunner gRunner = nullptr;
}  // namespace

void InstallBrushProgramRunner(BrushProgramRunner runner) {
    gRunner = runner;
}

void RunCustomBrush(Editor& editor, int button) {
    if (gRunner) gRunner(editor, button);
}

}  // namespace pictavo
