#pragma once

namespace pictavo {

class Editor;
class Surface;

// Reverses the order of the surface's rows, in place: row y takes row H - 1 - y.
void IconFlip(Surface& surface);
// Reverses the order of the surface's columns, in place: column x takes column W - 1 - x.
void IconMirror(Surface& surface);

// "水平翻转" and "垂直翻转": flip the current document's strip picture, not its layers, so
// Save writes the flipped picture and the next compositing shows the layers unflipped again.
// Both take the undo snapshot of the current layer and mark the document modified.
void FlipHorizontally(Editor& editor);
void FlipVertically(Editor& editor);

}  // namespace pictavo
