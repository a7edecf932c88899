#pragma once

#include <QRect>

#include "picture/picture.h"

namespace pictavo {

class Editor;
class Surface;

// The pixels a frame covers on the current layer. Parts of a pixel rectangle that lie outside
// the icon (a frame clamped in width but starting further right, or moved past an edge) are
// neither read nor written.

// The part of the frame's pixel rectangle that lies inside the icon.
QRect FramedArea(const Editor& editor, const QRect& frame);

// picTemp takes `area` of `source` (an area inside it); returns picTemp's committed picture.
Picture CopyIntoScratch(Editor& editor, const Picture& source, const QRect& area);

// Fills `area` of the surface with the transparent colour; an empty area fills nothing.
void EmptyArea(Surface& layer, const QRect& area);

// The move at the release of a select-tool drag: the area framed by mSelRect, as the composed
// icon showed it at the press (all visible layers), goes to the frame's place on the current
// layer, replacing every pixel there. The source area is emptied first unless the Ctrl key
// went down during the drag (mKeyDown 19), which copies.
void MoveFramedPixels(Editor& editor);

}  // namespace pictavo
