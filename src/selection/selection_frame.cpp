#include "selection/selection_frame.h"

#include <algorithm>

#include "editor/editor.h"
#include "selection/framed_pixels.h"
#include "tools/canvas_cells.h"
#include "tools/tool_set.h"

namespace pictavo {

namespace {
// Below this a frame's move origin belongs to a hidden frame (left -10000).
constexpr int kHiddenBase = -8999;
constexpr int kSelectButton = 1;

// The origin of the next move: the frame's left and top less (mZoom - 1), which the pointer's
// cell-end corner then adds back.
void TakeMoveOrigin(Editor& editor) {
    const int z = editor.mZoom;
    editor.mSelBaseX = editor.shpSel.left() - z + 1;
    editor.mSelBaseY = editor.shpSel.top() - z + 1;
}

// A frame drawn from the pressed cell to the cell whose bottom-right corner is (x2, y2). An
// extent dragged leftwards or upwards keeps the frame's previous one.
void DrawFrame(Editor& editor) {
    const int z = editor.mZoom;
    const Surface& icon = editor.CurrentIcon().picIcon;
    int width = editor.shpSel.width();
    int height = editor.shpSel.height();
    if (editor.mX1 < editor.mX2) width = std::min(editor.mX2 - editor.mX1 + 2, z * icon.Width());
    if (editor.mY1 < editor.mY2) height = std::min(editor.mY2 - editor.mY1 + 2, z * icon.Height());
    editor.shpSel = QRect(editor.mX1, editor.mY1, width, height);
    editor.mSelRect = editor.shpSel;
}
}  // namespace

QRect PixelRect(const QRect& frame, int zoom) {
    return QRect(FloorDiv(frame.left(), zoom), FloorDiv(frame.top(), zoom),
                 FloorDiv(frame.width(), zoom), FloorDiv(frame.height(), zoom));
}

void SelectToolPress(Editor& editor, int, int) {
    const QRect& f = editor.shpSel;
    const bool inside = editor.mX1 >= f.left() && editor.mX1 <= f.left() + f.width() &&
                        editor.mY1 >= f.top() && editor.mY1 <= f.top() + f.height();
    if (!inside) editor.HideSelection();
}

void SelectToolMove(Editor& editor, int x, int y) {
    const int z = editor.mZoom;
    editor.mX2 = CellEnd(x, z);
    editor.mY2 = CellEnd(y, z);
    if (editor.mSelMoving) {
        editor.shpSel.moveTo(editor.mSelBaseX + editor.mX2 - editor.mX1,
                             editor.mSelBaseY + editor.mY2 - editor.mY1);
        return;
    }
    editor.mSelBaseX = editor.mX1 - z + 1;
    editor.mSelBaseY = editor.mY1 - z + 1;
    DrawFrame(editor);
}

bool SelectToolRelease(Editor& editor, int, int) {
    if (!editor.mSelMoving) {
        editor.mSelMoving = true;
        return true;
    }
    TakeMoveOrigin(editor);
    if (editor.mSelBaseX < kHiddenBase || editor.mSelBaseY < kHiddenBase) return false;
    if (editor.mSelRect.width() < 1 || editor.mSelRect.height() < 1) return false;
    MoveFramedPixels(editor);
    editor.picEdit.Refresh();
    editor.mSelRect = editor.shpSel;
    return true;
}

void SelectAll(Editor& editor) {
    ClickToolBar(editor, kSelectButton);
    const int z = editor.mZoom;
    const Surface& icon = editor.CurrentIcon().picIcon;
    editor.shpSel = QRect(0, 0, z * icon.Width(), z * icon.Height());
    // The whole icon is the source of the next move, so a drag inside the frame moves it all
    // rather than an earlier frame's area.
    editor.mSelRect = editor.shpSel;
    TakeMoveOrigin(editor);
    editor.mSelMoving = true;
}

}  // namespace pictavo
