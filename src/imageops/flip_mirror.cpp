#include "imageops/flip_mirror.h"

#include "document/canvas_view.h"
#include "document/undo.h"
#include "editor/editor.h"

namespace pictavo {

namespace {
// Extents of opposite signs mirror, and equal magnitudes map every row or column onto exactly
// one other, so no pixel is lost or doubled at the border.
void FlipStrip(Editor& editor, void (*reverse)(Surface&)) {
    editor.MarkModified();
    Surface& strip = editor.CurrentIcon().picIcon;
    strip.Commit();
    TakeUndoSnapshot(editor);
    reverse(strip);
    strip.Commit();
    RepaintCanvas(editor);
}
}  // namespace

void IconFlip(Surface& surface) {
    const int w = surface.Width();
    const int h = surface.Height();
    surface.MirrorCopy(0, h - 1, w, -h, 0, 0, w, h);
}

void IconMirror(Surface& surface) {
    const int w = surface.Width();
    const int h = surface.Height();
    surface.MirrorCopy(w - 1, 0, -w, h, 0, 0, w, h);
}

void FlipHorizontally(Editor& editor) {
    FlipStrip(editor, IconMirror);
}

void FlipVertically(Editor& editor) {
    FlipStrip(editor, IconFlip);
}

}  // namespace pictavo
