#pragma once

namespace pictavo {

class Editor;

// Tool 16 draws with the selected custom brush. Its drawing language belongs to the brushes
// subsystem, which sits above the tools, so the brushes install their runner here at start-up;
// until one is installed, tool 16 draws nothing.
using BrushProgramRunner = void (*)(Editor& editor, int button);
void InstallBrushProgramRunner(BrushProgramRunner runner);

// Runs mBrushData once with the drag state as the pointer handlers left it (mX2, mY2 already
// on the current cell); `button` (1 left, 2 right) picks the colour slot of an empty colour.
void RunCustomBrush(Editor& editor, int button);

}  // namespace pictavo
