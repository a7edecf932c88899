#pragma once

namespace pictavo {

class Editor;

// Called after the colour picker put a colour into mColor(slot) (1 or 2): the colour bar shows
// it, that is the swatch picClr(slot), the read-outs for the slot, and both gradient bars
// running black -> colour -> white.
void ShowPickedColour(Editor& editor, int slot);

}  // namespace pictavo
