#pragma once

// modFileIcon, writing: true-colour icon images (24 bits per pixel, no palette, a 1-bit mask
// made from the transparent pixels) and icon files of one or several such images. Nothing is
// written to disk here; callers write the bytes.
//
// Only squares of 16, 32 or 48 pixels are encoded. Any other picture raises error 10001
// "Unsupported Icon Size" as the exception UnsupportedIconSize, which callers catch (the
// document commands check the size first and show their own messages).

#include <stdexcept>
#include <vector>

#include <QByteArray>

#include "picture/picture.h"
#include "picture/surface.h"

namespace pictavo {

class UnsupportedIconSize : public std::runtime_error {
public:
    static constexpr int kNumber = 10001;
    UnsupportedIconSize() : std::runtime_error("Unsupported Icon Size") {}
    int Number() const { return kNumber; }
};

// One image of an icon set: its size and the bytes EncodeIconImage made of it.
struct IconImage {
    int Width = 0;
    int Height = 0;
    QByteArray Bytes;
};

// Bytes per mask row as the editor writes them: 4 for widths 0-32, 8 for 33-48, else 0.
int MaskStride(int width);

// One image without file header and directory: 40-byte header, colour bitmap, mask.
// A surface's pixels equal to its BackColor are transparent; a picture's pixels are
// transparent when masked or equal to kTransparent (as it shows in a document).
QByteArray EncodeIconImage(const Surface& surface);
QByteArray EncodeIconImage(const Picture& picture);

// A whole one-image icon file.
QByteArray EncodeIcon(const Surface& surface);
QByteArray EncodeIcon(const Picture& picture);

// A whole icon file of the images in the order given; six bytes when the list is empty.
QByteArray EncodeIconSet(const std::vector<IconImage>& images);

}  // namespace pictavo
