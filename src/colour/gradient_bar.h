#pragma once

#include "picture/colour.h"

namespace pictavo {

class Surface;

// Fills the bar column by column from `from` towards `to`. A bar narrower than 256 columns
// spreads the change over its width; a wider one reaches `to` at x = 255 and holds it there.
void DrawGradientBar(Surface& bar, Colour from, Colour to);

}  // namespace pictavo
