#pragma once

#include <array>

#include <QImage>

namespace pictavo {

// The sizes the application icon is drawn at, smallest first.
inline constexpr std::array<int, 4> kAppIconSizes{16, 24, 32, 48};

// The application icon: a pencil over a pixel grid, drawn pixel by pixel at `size`. The
// window's icon and the Test Icon command both show it.
QImage AppIconImage(int size);

}  // namespace pictavo
