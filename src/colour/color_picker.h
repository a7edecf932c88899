#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "picture/colour.h"
#include "picture/surface.h"

namespace pictavo {

// The system's button-face colour, a control's default background.
inline constexpr Colour kButtonFace = 0x00C8D0D4;

// ColorPicker, the swatch control: a grid of sunken colour cells drawn on its own surface,
// which reports the colour under the pointer. Colours are numbered from 1; entry 0 exists but
// is never shown.
class ColorPicker {
public:
    // `width` x `height` is the inner area; the control has no border of its own.
    ColorPicker(int width, int height, Colour backColor = kButtonFace);

    Surface surface;
    int SelWidth = 16;  // cell size in pixels
    int SelHeight = 16;

    void ClearColors();
    void AddColor(Colour c);
    int ColorCount() const { return int(mColors.size()) - 1; }
    // Draws every cell, row by row, wrapping before a cell would pass the inner width. Nothing
    // is cleared first, and an empty list draws nothing.
    void ShowColors();

    // Mouse down, or a move with `button` held: only the left (1) and right (2) buttons act.
    // The colour is the pixel 4 inside the top-left corner of the cell under (x, y), -1 with
    // the pointer outside the control.
    struct PickEvent {
        int button;
        int64_t colour;
    };
    std::optional<PickEvent> Pick(int button, int x, int y) const;

private:
    std::vector<Colour> mColors{kBlack};
};

// One cell with its sunken border, w + 1 pixels wide and h + 1 high: the border column and
// row are shared with the next cell.
void DrawColourCell(Surface& surface, int x, int y, int w, int h, Colour colour);

// The 28 colours of cp at start-up, in their order; the sixth is the transparent colour plus
// one, so that it paints as an ordinary colour.
const std::array<Colour, 28>& DefaultPalette();
// Start-up of the colour bar's cp: ClearColors, the default palette, ShowColors.
void FillDefaultPalette(ColorPicker& cp);

}  // namespace pictavo
