#include "selection/framed_pixels.h"

#include "editor/editor.h"
#include "selection/selection_frame.h"

namespace pictavo {

namespace {
// mKeyDown when the Ctrl key (17) went down with its own modifier (2) during the drag.
constexpr int kCtrlKeyHeld = 19;
}  // namespace

QRect FramedArea(const Editor& editor, const QRect& frame) {
    const Surface& icon = editor.icons[editor.mCurrIcon].picIcon;
    return PixelRect(frame, editor.mZoom) & QRect(0, 0, icon.Width(), icon.Height());
}

Picture CopyIntoScratch(Editor& editor, const Picture& source, const QRect& area) {
    Surface& scratch = editor.picTemp;
    scratch.SetSize(area.width(), area.height());
    scratch.EmptyPicture();
    scratch.PaintPicture(source, 0, 0, area.width(), area.height(), area.left(), area.top(),
                         area.width(), area.height());
    scratch.Commit();
    return scratch.GetPicture();
}

void EmptyArea(Surface& layer, const QRect& area) {
    if (area.isEmpty()) return;
    layer.FillBox(area.left(), area.top(), area.right(), area.bottom(), kTransparent);
}

void MoveFramedPixels(Editor& editor) {
    const QRect source = FramedArea(editor, editor.mSelRect);
    // The frame and its source area have the same size; the move shifts by whole pixels.
    const QPoint shift = PixelRect(editor.shpSel, editor.mZoom).topLeft() -
                         PixelRect(editor.mSelRect, editor.mZoom).topLeft();
    const Picture moved =
        CopyIntoScratch(editor, editor.CurrentIcon().picIcon.GetPicture(), source);
    Surface& layer = editor.CurrentLayer();
    if (editor.mKeyDown != kCtrlKeyHeld) EmptyArea(layer, source);
    if (source.isEmpty()) return;
    const QPoint to = source.topLeft() + shift;
    layer.PaintPicture(moved, to.x(), to.y());
}

}  // namespace pictavo
