/*
 * Keeps a list of colours, paints it as a grid of cells and reads a picked colour back from the
 * painted pixels. Pick never looks at the list, so a colour added by AddColor can be picked only
 * after ShowColors has drawn it. Both rely on the same SelWidth and SelHeight; changing them calls
 * for a redraw.
 */
#include "colour/color_picker.h"

#include <cmath>

namespace pictavo {

namespace {
constexpr Colour kShadow = Rgb(128, 128, 128);
constexpr Colour kLight = Rgb(192, 192, 192);

int CellStart(int pixel, int cell) {
    // Rounds down to the cell's first pixel: pixel 35 with cells of 16 gives 32.
    return cell * int(std::floor(pixel / double(cell)));
}
}  // namespace

ColorPicker::ColorPicker(int width, int height, Colour backColor)
    : surface(width, height, backColor) {}

void ColorPicker::ClearColors() {
    // Entry 0 stays, so ColorCount becomes 0 and the next colour added is number 1.
    mColors.resize(1);
}

void ColorPicker::AddColor(Colour c) {
    mColors.push_back(c);
}

void ColorPicker::ShowColors() {
    int x = 0;
    int y = 0;
    for (int i = 1; i <= ColorCount(); ++i) {
        DrawColourCell(surface, x, y, SelWidth, SelHeight, mColors[i]);
        x += SelWidth;
        // With a width of 130 and cells of 16, the eighth cell ends at 128; a ninth would need
        // 144, so the row breaks.
        if (x + SelWidth > surface.Width()) {
            x = 0;
            y += SelHeight;
        }
    }
    surface.Refresh();
}

std::optional<ColorPicker::PickEvent> ColorPicker::Pick(int button, int x, int y) const {
    if (button != 1 && button != 2) return std::nullopt;
    if (!surface.Contains(x, y)) return PickEvent{button, -1};
    // An offset of 4 lies past the two border lines at the top and left. It needs cells of at
    // least 6 pixels to stay clear of the light line opposite.
    return PickEvent{button,
                     surface.GetPixel(CellStart(x, SelWidth) + 4, CellStart(y, SelHeight) + 4)};
}

void DrawColourCell(Surface& surface, int x, int y, int w, int h, Colour colour) {
    const int x2 = x + w;
    const int y2 = y + h;
    // The fill comes first so that the border lines stay on top. For x = 0 and w = 16, the light
    // line is column 15 and the white one column 16, where the next cell puts its black line.
    surface.FillBox(x, y, x2, y2, colour);
    surface.DrawLine(x, y, x2, y, kBlack);
    surface.DrawLine(x, y + 1, x2 - 1, y + 1, kShadow);
    surface.DrawLine(x, y, x, y2, kBlack);
    surface.DrawLine(x + 1, y + 1, x + 1, y2 - 1, kShadow);
    surface.DrawLine(x2, y, x2, y2 + 1, kWhite);
    surface.DrawLine(x2 - 1, y + 1, x2 - 1, y2, kLight);
    surface.DrawLine(x, y2, x2, y2, kWhite);
    surface.DrawLine(x, y2 - 1, x2 - 1, y2 - 1, kLight);
    surface.Refresh();
}

const std::array<Colour, 28>& DefaultPalette() {
    static constexpr std::array<Colour, 28> kPalette = {
        Rgb(0, 0, 0),       Rgb(128, 128, 128), Rgb(128, 0, 0),     Rgb(128, 128, 0),
        Rgb(0, 128, 0),     Rgb(1, 128, 128),   Rgb(0, 0, 128),     Rgb(128, 0, 128),
        Rgb(128, 128, 64),  Rgb(0, 64, 64),     Rgb(0, 128, 255),   Rgb(0, 64, 128),
        Rgb(64, 0, 255),    Rgb(128, 64, 0),    Rgb(255, 255, 255), Rgb(192, 192, 192),
        Rgb(255, 0, 0),     Rgb(255, 255, 0),   Rgb(0, 255, 0),     Rgb(0, 255, 255),
        Rgb(0, 0, 255),     Rgb(255, 0, 255),   Rgb(255, 255, 128), Rgb(0, 255, 128),
        Rgb(128, 255, 255), Rgb(128, 128, 255), Rgb(255, 0, 128),   Rgb(255, 128, 64)};
    return kPalette;
}

void FillDefaultPalette(ColorPicker& cp) {
    cp.ClearColors();
    for (Colour c : DefaultPalette()) cp.AddColor(c);
    cp.ShowColors();
}

}  // namespace pictavo
