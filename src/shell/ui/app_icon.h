#pragma once

#include <QIcon>
#include <QImage>

namespace pictavo {

// The application icon: a pencil over a pixel grid, drawn pixel by pixel at 16, 24, 32 and 48.
QImage AppIconImage(int size);
QIcon AppIcon();

}  // namespace pictavo
