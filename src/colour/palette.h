#pragma once

// The palette dialog frmPal ("调色板"): the colours of the current icon, as its icon file's
// palette or as the colours its picture uses, drawn in rows of 16 on picPal.

#include <QByteArrayView>
#include <vector>

#include "colour/color_picker.h"
#include "picture/colour.h"
#include "picture/surface.h"

namespace pictavo {

// The palette of one icon image's data (40-byte header, then the colour table): the low byte
// of the bits-per-pixel field (offset 14) gives 16 colours for 4, 256 for 8, more than 256 for
// 24 and none for any other value. Nullopt when the image has more than 256 colours; entries
// that the data is too short to hold are left out.
std::optional<std::vector<Colour>> ImagePalette(QByteArrayView imageData);

// The colours a picture uses: black first, then each pixel colour, rows from the top and each
// row from the left, that is neither the transparent colour nor already listed. Collection
// stops when entry 256 is reached; that entry is then black, so at most 257 entries.
std::vector<Colour> CollectColours(const Surface& icon);

// The palette dialog's model: picPal's inner 256x256 surface and the preview swatch picClr.
class PaletteForm {
public:
    static constexpr int kInnerSize = 256;
    static constexpr int kCell = 16;

    // Draws the colours as 16-pixel boxes (each reaching one pixel into its neighbours), left
    // to right, wrapping when the next box would pass the inner width: rows of 16 colours.
    explicit PaletteForm(const std::vector<Colour>& colours);

    Surface picPal{kInnerSize, kInnerSize, kButtonFace};
    Colour picClr = kBlack;

    // A press on picPal, any button: the preview takes the pixel under the pointer.
    void Press(int x, int y);
};

}  // namespace pictavo
