#pragma once

namespace pictavo {

// The sides of the icons the editor edits and writes: 16, 32 and 48 pixels. Other documents
// (an opened bitmap or icon image of another size) are shown but neither drawn on nor saved
// as icons.
inline constexpr bool IsIconSize(int side) {
    return side == 16 || side == 32 || side == 48;
}

}  // namespace pictavo
