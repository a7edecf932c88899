#include "tools/picked_colour.h"

namespace pictavo {

// The swatches, read-outs and gradient bars belong to the colour subsystem, which connects them
// here when it joins the editor (ShowColourReadouts and DrawGradientBar).
void ShowPickedColour(Editor&, int) {}

}  // namespace pictavo
