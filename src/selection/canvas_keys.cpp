/*
 * Gives the canvas its keys for resetting the two colours and for shifting the current layer. The
 * registered handlers return whether they took the key. A shift goes through the editor's picTemp,
 * which it overwrites: the surviving pixels are copied there, the layer is emptied, and they are
 * written back one step over.
 */
#include "selection/canvas_keys.h"

#include <algorithm>
#include <cstdlib>

#include <QPoint>

#include "colour/colour_state.h"
#include "document/icon_documents.h"
#include "document/undo.h"
#include "editor/editor.h"
#include "selection/framed_pixels.h"

namespace pictavo {

namespace {
constexpr int kKeyD = 68;
constexpr int kKeyLeft = 37;
constexpr int kKeyDown = 40;
constexpr int kCtrlAlone = 2;

void ResetColours(Editor& editor) {
    editor.mColor[1] = kBlack;
    editor.mColor[2] = kWhite;
    editor.picClr[1] = kBlack;
    editor.picClr[2] = kWhite;
    ShowColourReadouts(editor, 1);
}

// Valid for codes 37 to 40 only, as the code indexes the table directly: 38 gives entry 1, (0,
// -1), which is up because y grows downwards.
QPoint ArrowDirection(int keyCode) {
    static constexpr QPoint kDirections[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    return kDirections[keyCode - kKeyLeft];
}

bool DKey(Editor& editor, int, int) {
    ResetColours(editor);
    return true;
}

bool ArrowKey(Editor& editor, int keyCode, int shift) {
    if (shift != kCtrlAlone) return false;
    const QPoint d = ArrowDirection(keyCode);
    ShiftLayer(editor, d.x(), d.y());
    return true;
}
}  // namespace

void RegisterCanvasKeys(CanvasKeyTable& keys) {
    keys[kKeyD] = DKey;
    for (int arrow = kKeyLeft; arrow <= kKeyDown; ++arrow) keys[arrow] = ArrowKey;
}

void ShiftLayer(Editor& editor, int dx, int dy) {
    const Surface& icon = editor.CurrentIcon().picIcon;
    // What stays on the layer: all of it but the row or column that leaves it.
    const QRect kept(std::max(-dx, 0), std::max(-dy, 0), icon.Width() - std::abs(dx),
                     icon.Height() - std::abs(dy));
    editor.MarkModified();
    TakeUndoSnapshot(editor);
    Surface& layer = editor.CurrentLayer();
    CopyIntoScratch(editor, layer.GetPicture(), kept);
    layer.EmptyPicture();
    const Surface& scratch = editor.picTemp;
    // With dx = -1 on an icon 32 wide, kept covers columns 1 to 31 and lands on 0 to 30; column 31
    // stays transparent.
    const QPoint to = kept.topLeft() + QPoint(dx, dy);
    for (int j = 0; j < scratch.Height(); ++j)
        for (int i = 0; i < scratch.Width(); ++i)
            if (const Colour c = scratch.At(i, j); c != kTransparent)
                layer.SetPixel(to.x() + i, to.y() + j, c);
    RefreshIcon(editor);
}

}  // namespace pictavo
