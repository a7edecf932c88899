#pragma once

// The pictures ico-pack takes in, with their alpha: an icon file's first image (the command
// line's own decoder), a bitmap as the editor reads it (its mask as alpha 0), or any other
// picture Qt's readers take (PNG, GIF, JPEG) with its alpha. In bitmaps and icons, pixels of the
// transparent colour count as alpha 0.

#include <QString>

#include "codec/rgba_image.h"

namespace pictavo::cli {

// The picture, or false with `error` saying why there is none.
bool ReadAlphaPicture(const QString& path, RgbaImage& image, QString& error);

}  // namespace pictavo::cli
