#include "imageops/flip_mirror.h"

#include "document/history.h"
#include "document/icon_documents.h"
#include "editor/editor.h"

namespace pictavo {

namespace {
// Every layer turns with the picture, so the flip stays through later compositing and saves.
void FlipLayers(Editor& editor, void (*reverse)(Surface&)) {
    HistoryStep step(editor);
    for (Surface& layer : editor.picLyr) {
        reverse(layer);
        layer.Commit();
    }
    RefreshIcon(editor);
}
}  // namespace

// Extents of opposite signs mirror, and equal magnitudes map every row or column onto exactly
// one other, so no pixel is lost or doubled at the border.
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
    FlipLayers(editor, IconMirror);
}

void FlipVertically(Editor& editor) {
    FlipLayers(editor, IconFlip);
}

}  // namespace pictavo
