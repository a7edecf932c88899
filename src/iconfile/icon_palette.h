#pragma once

#include <vector>

#include "picture/colour.h"

namespace pictavo {

class Editor;

// The colours "调色板" shows for the current icon: when its path names a readable icon file,
// the palette of the file's first image (none for a 32-bit or 1-bit image); when the path is
// "无标题", names no readable icon file, or the image has more than 256 colours, the colours
// the icon picture uses (CollectColours). With no document shown, black alone.
std::vector<Colour> CurrentIconPalette(Editor& editor);

}  // namespace pictavo
