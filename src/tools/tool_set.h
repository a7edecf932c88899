#pragma once

#include <QString>

#include "editor/tool_table.h"

namespace pictavo {

class Editor;

// mBrushType: which custom brush is loaded.
inline constexpr int kBrushBox = 1;
inline constexpr int kBrushPen = 2;

inline constexpr int kToolButtons = 8;
inline constexpr int kStripCell = 20;

// A tool-bar button of tbTools, by 1-based position.
struct ToolButton {
    ToolType tag;
    const char* toolTip;  // source text, shown translated
};
ToolButton ToolBarButton(int position);

// One cell of an option strip picToolSel(n). A load cell reads a brush file before it sets
// its type.
struct StripCell {
    ToolType type = kToolPen;
    const char* name = "";  // source text, shown translated
    bool loadsBrush = false;
};
// The strips are n = 1, 3, 5 and 10; other n have no strip (0 columns, 0 rows).
int StripColumns(int strip);
int StripRows(int strip);
// The cell at (column, row), or nullptr outside the strip.
const StripCell* StripCellAt(int strip, int column, int row);
// The tool tip for the pointer at (x, y) inside the strip, translated; empty outside.
QString StripToolTip(int strip, int x, int y);

enum class ToolBarResult { Done, OpenTextDialog };

// Click on the tool-bar button at `position` (1..8): clears the canvas's rubber band, hides the
// selection frame, then either asks for the text dialog or chooses the button's tool with the
// first variant of its strip.
ToolBarResult ClickToolBar(Editor& editor, int position);
// Press on picToolSel(strip) at (x, y), any button.
void PressToolStrip(Editor& editor, int strip, int x, int y);

enum class BrushBrowser { Pens, Boxes };
// BrushClick of cbPens or cbBox: `brushData` is what the browser's GetBrushData handed out.
void BrushClick(Editor& editor, BrushBrowser browser, const QString& brushData);

// Click on tabBrushes: tab 1 "画笔" shows cbPens, any other cbBox.
void ClickBrushTab(Editor& editor, int index);

}  // namespace pictavo
