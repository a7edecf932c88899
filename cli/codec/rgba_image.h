#pragma once

// A picture with its alpha, as the command line's codecs pass it around: 8 bits each of red,
// green, blue and alpha per pixel, rows from the top. The colour of a fully transparent pixel
// is kept, since icon masks may hide colours that a later tool shows.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictavo::cli {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const Rgba&) const = default;
};

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // width * height, row after row

    RgbaImage() = default;
    RgbaImage(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    bool IsEmpty() const { return pixels.empty(); }
    Rgba& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// The editor's transparent colour: in bitmaps and icon images it stands for "no pixel here".
inline constexpr Rgba kTransparentColour{0, 128, 128, 255};

// Pixels of the transparent colour become alpha 0, as in the editor's documents.
void ClearTransparentColour(RgbaImage& image);

}  // namespace pictavo::cli
