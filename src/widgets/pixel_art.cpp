/*
 * Pictures written as rows of text become images here: each character picks a colour from a fixed
 * table, and the other two entry points hand their rows to the vector overload, which does the
 * drawing.
 */
#include "widgets/pixel_art.h"

#include <cstring>

namespace pictavo {

namespace {
QRgb ArtColour(char c) {
    switch (c) {
        case 'k':
            return qRgb(0, 0, 0);
        case 'w':
            return qRgb(255, 255, 255);
        case 'g':
            return qRgb(128, 128, 128);
        case 'l':
            return qRgb(192, 192, 192);
        case 'r':
            return qRgb(220, 0, 0);
        case 'p':
            return qRgb(255, 150, 170);
        case 'y':
            return qRgb(250, 210, 40);
        case 'n':
            return qRgb(222, 184, 135);
        case 'b':
            return qRgb(80, 160, 255);
        case 'd':
            return qRgb(0, 60, 200);
        // Any unlisted character, '.' included, gives a transparent pixel, not an error.
        default:
            return qRgba(0, 0, 0, 0);
    }
}
}  // namespace

QImage PixelArtImage(std::initializer_list<const char*> rows) {
    return PixelArtImage(std::vector<const char*>(rows));
}

QImage PixelArtImage(const std::vector<const char*>& rows) {
    const int height = int(rows.size());
    // The first row sets the width; without rows the image is 0 x 0 and front() is not called.
    const int width = height ? int(std::strlen(rows.front())) : 0;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = 0;
    for (const char* row : rows) {
        // A shorter row stops at its terminator and stays transparent beyond; characters past the
        // width are dropped.
        for (int x = 0; x < width && row[x]; ++x) image.setPixel(x, y, ArtColour(row[x]));
        ++y;
    }
    return image;
}

QPixmap PixelArt(std::initializer_list<const char*> rows) {
    return QPixmap::fromImage(PixelArtImage(rows));
}

}  // namespace pictavo
