#include "picture/app_icon_image.h"

#include <cmath>

namespace pictavo {

QImage AppIconImage(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const double u = size / 16.0;  // one design pixel
    const QRgb paper = qRgb(250, 250, 245);
    const QRgb grid = qRgb(190, 190, 190);
    const QRgb frame = qRgb(60, 70, 90);
    const QRgb wood = qRgb(240, 180, 60);
    const QRgb lead = qRgb(40, 40, 40);
    const QRgb eraser = qRgb(220, 80, 90);
    const QRgb blue = qRgb(40, 110, 210);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x / u;
            const double dy = y / u;
            QRgb c = 0;
            // The canvas: a framed sheet with a grid and a few painted cells.
            if (dx >= 1 && dx < 14 && dy >= 2 && dy < 15) {
                const bool edge = dx < 2 || dx >= 13 || dy < 3 || dy >= 14;
                const bool line = std::fmod(dx - 2, 3.0) < 1.0 / u + 0.01 ||
                                  std::fmod(dy - 3, 3.0) < 1.0 / u + 0.01;
                c = edge ? frame : (line && size >= 24 ? grid : paper);
                if (!edge && dx >= 2 && dx < 8 && dy >= 9 && dy < 14) c = blue;
            }
            // The pencil, along the diagonal from the lower left to the upper right.
            const double along = (dx - dy + 16) / 2.0 - 8;  // across the diagonal
            const double pos = (dx + dy) / 2.0;             // along the diagonal
            if (std::abs(along - 3.5) < 1.3 && pos > 6 && pos < 15.5) {
                c = pos < 7.5 ? lead : pos < 9 ? qRgb(245, 215, 160) : pos > 14 ? eraser : wood;
            }
            if (c) img.setPixel(x, y, c);
        }
    }
    return img;
}

}  // namespace pictavo
