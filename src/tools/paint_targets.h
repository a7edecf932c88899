#pragma once

#include "editor/editor.h"

namespace pictavo {

// Tools write the icon picture first, so that the strip follows at once, then the current
// layer; the end of the release recomposes the icon from the layers.
template <typename Draw>
void DrawOnIconAndLayer(Editor& editor, Draw draw) {
    draw(editor.CurrentIcon().picIcon);
    draw(editor.CurrentLayer());
}

// The colour of the button that started the drag, and the other button's colour.
inline Colour MainColour(const Editor& editor) {
    return editor.mColor[editor.mButtonSlot];
}
inline Colour OtherColour(const Editor& editor) {
    return editor.mColor[editor.mButtonSlot == 1 ? 2 : 1];
}

}  // namespace pictavo
