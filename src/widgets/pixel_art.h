#pragma once

#include <initializer_list>
#include <vector>

#include <QImage>
#include <QPixmap>

namespace pictavo {

// Small pictures drawn as text, one character a pixel: '.' transparent, 'k' black, 'w' white,
// 'g' grey, 'l' light grey, 'r' red, 'p' pink, 'y' yellow, 'n' tan, 'b' light blue, 'd' blue.
// Every row must have the picture's width.
QImage PixelArtImage(const std::vector<const char*>& rows);
QImage PixelArtImage(std::initializer_list<const char*> rows);
QPixmap PixelArt(std::initializer_list<const char*> rows);

}  // namespace pictavo
