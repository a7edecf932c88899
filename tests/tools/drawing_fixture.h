#pragma once

#include <initializer_list>
#include <set>
#include <utility>

#include "document/canvas_view.h"
#include "support/editor_fixture.h"
#include "tools/pointer_handlers.h"

namespace pictavo {

using PixelSet = std::set<std::pair<int, int>>;

// A started editor (32x32 document, layer 0, black left and white right colour) driven through
// the canvas handlers in icon pixels.
class DrawingTest : public EditorTest {
protected:
    void Use(ToolType tool, int zoom = 20) {
        editor.mToolType = tool;
        Zoom(editor, zoom);
    }
    // The canvas position of the middle of icon pixel p.
    int Mid(int p) const { return p * editor.mZoom + editor.mZoom / 2; }

    void Press(int px, int py, int button = 1) {
        CanvasMouseDown(editor, button, 0, Mid(px), Mid(py));
    }
    void Move(int px, int py, int buttons = 1) {
        CanvasMouseMove(editor, buttons, 0, Mid(px), Mid(py));
    }
    void Release(int px, int py, int button = 1) {
        CanvasMouseUp(editor, button, 0, Mid(px), Mid(py));
    }
    // Press in one pixel, move through the others, release in the last one.
    void Drag(std::initializer_list<std::pair<int, int>> path, int button = 1) {
        const auto* p = path.begin();
        Press(p->first, p->second, button);
        for (const auto& [x, y] : path) Move(x, y, button);
        const auto& last = *(path.end() - 1);
        Release(last.first, last.second, button);
    }

    int64_t Layer(int x, int y, int layer = -1) const {
        return editor.picLyr[layer < 0 ? editor.mLayer : layer].GetPixel(x, y);
    }
    int64_t Icon(int x, int y) const {
        return editor.icons[editor.mCurrIcon].picIcon.GetPixel(x, y);
    }
    // Pixels of the current layer in colour c.
    PixelSet LayerPixels(Colour c) const {
        PixelSet out;
        const Surface& s = editor.picLyr[editor.mLayer];
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if (s.GetPixel(x, y) == c) out.insert({x, y});
        return out;
    }
};

}  // namespace pictavo
