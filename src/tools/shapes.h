#pragma once

namespace pictavo {

class Editor;

// Box and ellipse tools at the release, once a band was drawn since the press. Both replace
// mX1, mY1, mX2, mY2 by the start and end pixels and draw in the colour of the button that
// started the drag on the icon picture, then on the current layer.

// Outline (3), filled (4), or filled with an outline in the other button's colour (14); both
// corner pixels included in whichever order they lie.
void DrawBoxShape(Editor& editor, bool filled, bool border);

// The ellipse inscribed between the two corner pixels (5, 6, 15 as for the boxes); with Shift
// held (mKeyDown 17) a circle of the larger radius around the same centre. Nothing when both
// extents are 0, or one is 0 without Shift.
void DrawEllipseShape(Editor& editor, bool filled, bool border);

}  // namespace pictavo
