#pragma once

#include <QImage>
#include <QPixmap>

namespace pictavo {

// The 16x16 picture of the tool-bar button at `position` (1..8).
QPixmap ToolButtonPicture(int position);
// The whole option strip picToolSel(strip): one 20x20 picture a cell, in the cells' order.
QImage StripPicture(int strip);

}  // namespace pictavo
