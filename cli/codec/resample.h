#pragma once

// Pictures brought to an icon size. A picture that is not square is first centred on a
// transparent square of its longer side. Making it smaller averages areas: each target pixel
// is the mean of the source pixels it covers, each counted by the area it covers, in
// premultiplied alpha, so thin lines keep their weight and transparent pixels lend no colour
// to the edges. Making it larger repeats pixels (nearest neighbour), so pixel art stays crisp.

#include "codec/rgba_image.h"

namespace pictavo::cli {

// The picture at `side` x `side` pixels, by the rules above.
RgbaImage ResizeToSquare(const RgbaImage& source, int side);

}  // namespace pictavo::cli
