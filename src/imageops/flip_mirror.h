#pragma once

namespace pictavo {

class Editor;
class Surface;

// Reverses the order of the surface's rows, in place: row y takes row H - 1 - y.
void IconFlip(Surface& surface);
// Reverses the order of the surface's columns, in place: column x takes column W - 1 - x.
void IconMirror(Surface& surface);

// "水平翻转" and "垂直翻转": flip all five layers of the current document, and the composed
// picture with them, as one history step.
void FlipHorizontally(Editor& editor);
void FlipVertically(Editor& editor);

}  // namespace pictavo
