#pragma once

#include <cstdint>

#include <QString>

#include "picture/colour.h"

namespace pictavo {

class Editor;

// The colour bar's handlers. Slot 1 is the left button's colour, slot 2 the right button's;
// buttons are 1 left, 2 right, 4 middle, as on the canvas.

// Start-up: bar 1 black to white, bar 2 white to black, the swatches and the read-outs.
void SetUpColourBar(Editor& editor);

// Read-outs from mColor(slot): decimal red, green, blue and the code RRGGBB.
void ShowColourReadouts(Editor& editor, int slot);
// "RRGGBB" in upper-case hexadecimal, two digits a channel.
QString ColourCode(Colour c);

// Click on picClr(slot): the colour dialog; a chosen transparent colour is moved off it.
void ClickSwatch(Editor& editor, int slot);
// Press on a gradient bar, or a move over it with `buttons` held.
void PickFromGradientBar(Editor& editor, int bar, int buttons, int x, int y);
// A colour picked from the icon or the swatch control: slot, swatch, read-outs and both bars.
void TakePickedColour(Editor& editor, int slot, Colour c);
// The swatch control's Pick event; -1 is a pointer outside the control.
void PickFromSwatchControl(Editor& editor, int button, int64_t colour);
// Click on lblSwitch.
void SwapColours(Editor& editor);
// Click on picTrans: the left button paints transparent pixels; the clipboard gets its RGB.
void ClickTransparent(Editor& editor);

}  // namespace pictavo
