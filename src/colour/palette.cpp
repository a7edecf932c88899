/*
 * Gathers the colours of an icon and shows them as a grid to pick from. One list is read from the
 * colour table in an image's bytes, the other by scanning a picture's pixels. PaletteForm draws
 * the list it is given and keeps no copy: a press reads the colour back from the drawn pixels.
 */
#include "colour/palette.h"

#include <algorithm>

#include "picture/image_header.h"

namespace pictavo {

namespace {
constexpr size_t kCollectLimit = 256;

int PaletteCount(int bitCount) {
    switch (bitCount) {
        case 4:
            return 16;
        case 8:
            return 256;
        case 24:
            return 16777216;
        default:
            return 0;
    }
}
}  // namespace

std::optional<std::vector<Colour>> ImagePalette(QByteArrayView imageData) {
    const int bitCount =
        imageData.size() > kBitCountOffset ? uint8_t(imageData[kBitCountOffset]) : 0;
    // An unknown depth counts 0 and so gives an empty list, not nullopt.
    const int count = PaletteCount(bitCount);
    if (count > 256) return std::nullopt;
    std::vector<Colour> colours;
    for (int i = 0; i < count; ++i) {
        // Entries are four bytes with blue first. Only three are read, so the last entry still
        // counts without its fourth byte.
        const qsizetype at = kInfoHeaderSize + 4 * qsizetype(i);
        if (at + 3 > imageData.size()) break;
        colours.push_back(
            Rgb(uint8_t(imageData[at + 2]), uint8_t(imageData[at + 1]), uint8_t(imageData[at])));
    }
    return colours;
}

std::vector<Colour> CollectColours(const Surface& icon) {
    std::vector<Colour> colours{kBlack};
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            const Colour c = icon.At(x, y);
            if (c == icon.BackColor() ||
                std::find(colours.begin(), colours.end(), c) != colours.end())
                continue;
            if (colours.size() == kCollectLimit) {
                colours.push_back(kBlack);
                return colours;
            }
            colours.push_back(c);
        }
    }
    return colours;
}

PaletteForm::PaletteForm(const std::vector<Colour>& colours) {
    int a = 0;
    int b = 0;
    for (Colour c : colours) {
        picPal.FillBox(a, b, a + kCell, b + kCell, c);
        // At a = 224 the sum is 256 and the row goes on; at a = 240 it is 272 and the next box
        // starts a new row.
        if (a + 2 * kCell > picPal.Width()) {
            a = 0;
            b += kCell;
        } else {
            a += kCell;
        }
    }
    picPal.Refresh();
}

void PaletteForm::Press(int x, int y) {
    const int64_t c = picPal.GetPixel(x, y);
    if (c >= 0) picClr = Colour(c);
}

}  // namespace pictavo
