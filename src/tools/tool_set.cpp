/*
 * Turns clicks on the tool bar, its strips of tool variants and the brush browser into the
 * editor's current tool. Two constant tables describe the buttons and the strips, and the lookups
 * answer out-of-range requests with an empty result that the click handlers test. A bar click sets
 * the tool and shows the strip whose number equals that tool's type; a strip press then picks a
 * variant or loads a brush. Choosing a brush in the browser replays the bar click first and
 * overrides its result.
 */
#include "tools/tool_set.h"

#include <array>
#include <cmath>

#include <QCoreApplication>

#include "editor/editor.h"
#include "tools/brush_loading.h"

namespace pictavo {

namespace {
// Order matters: a button's place here, counted from 1, is its tool bar position, and BrushClick
// relies on the pen being 3 and the box 7.
constexpr std::array<ToolButton, kToolButtons> kButtons = {{
    {kToolSelect, QT_TRANSLATE_NOOP("MainWindow", "选择")},
    {kToolText, QT_TRANSLATE_NOOP("MainWindow", "文本")},
    {kToolPen, QT_TRANSLATE_NOOP("MainWindow", "笔工具")},
    {kToolLine, QT_TRANSLATE_NOOP("MainWindow", "线条")},
    {kToolPicker, QT_TRANSLATE_NOOP("MainWindow", "取色器")},
    {kToolFill, QT_TRANSLATE_NOOP("MainWindow", "填充颜色")},
    {kToolBox, QT_TRANSLATE_NOOP("MainWindow", "盒子")},
    {kToolCircle, QT_TRANSLATE_NOOP("MainWindow", "圆")},
}};

// Strips with fewer than eight cells leave the tail of the array value-initialised; columns and
// rows bound what may be read.
struct Strip {
    int number;
    int columns;
    int rows;
    std::array<StripCell, 8> cells;  // row by row
};

// The first cell of each strip is the bar's own tool, which ShowStripFor counts on when it puts
// the frame at (0, 0).
constexpr std::array<Strip, 4> kStrips = {{
    {1,
     1,
     2,
     {{{kToolPen, QT_TRANSLATE_NOOP("MainWindow", "Pen Tool")},
       {kToolCustomBrush, QT_TRANSLATE_NOOP("MainWindow", "Custom Pen Tool"), true}}}},
    {3,
     2,
     4,
     {{{kToolBox, QT_TRANSLATE_NOOP("MainWindow", "Box Tool")},
       {kToolFilledBox, QT_TRANSLATE_NOOP("MainWindow", "Filled Box")},
       {kToolBorderedBox, QT_TRANSLATE_NOOP("MainWindow", "Filled Box w/ Border")},
       {kToolCustomBrush, QT_TRANSLATE_NOOP("MainWindow", "Custom Box Tool"), true},
       {kToolGradientBoxEW, QT_TRANSLATE_NOOP("MainWindow", "Gradient Filled Box EW")},
       {kToolGradientBoxNESW, QT_TRANSLATE_NOOP("MainWindow", "Gradient Filled Box NESW")},
       {kToolGradientBoxNS, QT_TRANSLATE_NOOP("MainWindow", "Gradient Filled Box NS")},
       {kToolGradientBoxNWSE, QT_TRANSLATE_NOOP("MainWindow", "Gradient Filled Box NWSE")}}}},
    {5,
     1,
     4,
     {{{kToolCircle, QT_TRANSLATE_NOOP("MainWindow", "Circle Tool")},
       {kToolFilledCircle, QT_TRANSLATE_NOOP("MainWindow", "Filled Circle")},
       {kToolBorderedCircle, QT_TRANSLATE_NOOP("MainWindow", "Filled Circle w/ Border")},
       {kToolGradientCircle, QT_TRANSLATE_NOOP("MainWindow", "Gradient Filled Circle")}}}},
    {10,
     1,
     3,
     {{{kToolLine, QT_TRANSLATE_NOOP("MainWindow", "Line Tool")},
       {kToolThickLine, QT_TRANSLATE_NOOP("MainWindow", "Thick Line Tool")},
       {kToolThickerLine, QT_TRANSLATE_NOOP("MainWindow", "Thicker Line Tool")}}}},
}};

const Strip* FindStrip(int strip) {
    for (const Strip& s : kStrips)
        if (s.number == strip) return &s;
    return nullptr;
}

// Pointer positions may be fractional in a view; cells are whole 20-pixel squares.
int CellIndex(int pixel) {
    // Floor sends -1 to cell -1, which StripCellAt rejects; integer division would give cell 0.
    return int(std::floor(pixel / double(kStripCell)));
}

// A tool without a strip leaves 0, so the previous tool's strip does not stay shown.
void ShowStripFor(Editor& editor, int toolType) {
    editor.shownToolStrip = 0;
    if (!FindStrip(toolType)) return;
    editor.shpToolSel[toolType] = QPoint(0, 0);
    editor.shownToolStrip = toolType;
    // Centres the strip, then shifts it 4 left: width 100 and two columns give 50 - 20 - 4 = 26.
    editor.toolStripLeft =
        editor.layout.picExtra.width() / 2 - StripColumns(toolType) * kStripCell / 2 - 4;
}
}  // namespace

ToolButton ToolBarButton(int position) {
    // Tag 0 marks a position without a button.
    if (position < 1 || position > kToolButtons) return {ToolType(0), ""};
    return kButtons[position - 1];
}

int StripColumns(int strip) {
    const Strip* s = FindStrip(strip);
    return s ? s->columns : 0;
}

int StripRows(int strip) {
    const Strip* s = FindStrip(strip);
    return s ? s->rows : 0;
}

// The result points into the constant table, so it stays valid and is not to be freed.
const StripCell* StripCellAt(int strip, int column, int row) {
    const Strip* s = FindStrip(strip);
    if (!s || column < 0 || row < 0 || column >= s->columns || row >= s->rows) return nullptr;
    return &s->cells[row * s->columns + column];
}

QString StripToolTip(int strip, int x, int y) {
    const StripCell* cell = StripCellAt(strip, CellIndex(x), CellIndex(y));
    // Translated on each call, because QT_TRANSLATE_NOOP only marks the table's text for
    // extraction.
    return cell ? QCoreApplication::translate("MainWindow", cell->name) : QString();
}

ToolBarResult ClickToolBar(Editor& editor, int position) {
    const ToolButton button = ToolBarButton(position);
    if (button.tag == 0) return ToolBarResult::Done;
    editor.picEdit.Clear();
    // Hidden the model's way: off at -10000. The frame keeps its size and mSelMoving.
    editor.shpSel = QRect(QPoint(-10000, -10000), editor.shpSel->size());
    // Returns before the tool and the pressed button change, so the current tool survives the
    // dialog.
    if (button.tag == kToolText) return ToolBarResult::OpenTextDialog;
    editor.mToolType = button.tag;
    editor.tbToolsPressed = position;
    ShowStripFor(editor, editor.mToolType);
    return ToolBarResult::Done;
}

void PressToolStrip(Editor& editor, int strip, int x, int y) {
    const int column = CellIndex(x);
    const int row = CellIndex(y);
    const StripCell* cell = StripCellAt(strip, column, row);
    if (!cell) return;
    // In strip 3 a press at (25, 47) is column 1, row 2: the frame goes to (20, 40) and cell 5,
    // the NESW gradient, is chosen.
    editor.shpToolSel[strip] = QPoint(kStripCell * column, kStripCell * row);
    if (cell->loadsBrush)
        LoadCustomBrush(editor, strip);
    else
        editor.mToolType = cell->type;
}

void BrushClick(Editor& editor, BrushBrowser browser, const QString& brushData) {
    const bool pens = browser == BrushBrowser::Pens;
    // Must come first: it selects the plain pen or box and resets the frame, which the lines below
    // replace with the custom brush and its cell in row 1.
    ClickToolBar(editor, pens ? 3 : 7);
    editor.shpToolSel[pens ? 1 : 3] = QPoint(pens ? 0 : kStripCell, kStripCell);
    editor.mToolType = kToolCustomBrush;
    editor.mBrushType = pens ? kBrushPen : kBrushBox;
    editor.mBrushData = brushData;
}

void ClickBrushTab(Editor& editor, int index) {
    editor.tabBrushesIndex = index;
    editor.cbBoxVisible = index != 1;
}

}  // namespace pictavo
