#pragma once

#include <Qt>

namespace pictavo {

// Buttons as the core counts them: 1 left, 2 right, 4 middle, added when held together.
inline int ButtonMask(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace pictavo
