#pragma once

#include <memory>
#include <vector>

#include <QImage>

#include "picture/colour.h"

namespace pictavo {

// An immutable picture value: a raster of its own size, shared cheaply between surfaces,
// stores and history steps. A picture may carry a mask; masked pixels take the BackColor of
// the surface the picture is put into. The default-constructed picture is the empty picture.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, std::vector<Colour> pixels, std::vector<bool> mask = {});

    bool IsEmpty() const { return !mData; }
    int Width() const { return mData ? mData->width : 0; }
    int Height() const { return mData ? mData->height : 0; }
    bool HasMask() const { return mData && !mData->mask.empty(); }

    Colour Pixel(int x, int y) const { return mData->pixels[Index(x, y)]; }
    bool Masked(int x, int y) const { return HasMask() && mData->mask[Index(x, y)]; }
    const std::vector<Colour>& Pixels() const { return mData->pixels; }

    // Conversions at the edge: pixels with alpha below 128 become masked.
    static Picture FromImage(const QImage& image);
    // Masked pixels are drawn in `maskColour`.
    QImage ToImage(Colour maskColour = kTransparent) const;

    bool SameAs(const Picture& other) const { return mData == other.mData; }

    // The pixel buffer of a picture nobody else holds, for overwriting in place; null when
    // the picture is shared, masked or of another size.
    std::vector<Colour>* ExclusivePixels(int width, int height);

private:
    struct Data {
        int width;
        int height;
        std::vector<Colour> pixels;
        std::vector<bool> mask;
    };
    size_t Index(int x, int y) const { return size_t(y) * mData->width + x; }

    // Created writable, so that ExclusivePixels may reuse a buffer nobody else holds; every
    // other access goes through the const members above.
    std::shared_ptr<Data> mData;
};

}  // namespace pictavo
