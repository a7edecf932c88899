/*
 * Draws the finished box or ellipse from the dragged corners, on the icon picture first and then
 * on the current layer. Both functions begin with TakeDragPixels, which overwrites the canvas
 * corners with pixel ones, so a second call in the same drag would divide by the zoom again.
 */
#include "tools/shapes.h"

#include <algorithm>
#include <cstdlib>

#include "picture/scoped_fill.h"
#include "tools/paint_targets.h"
#include "tools/shape_corners.h"

namespace pictavo {

void DrawBoxShape(Editor& editor, bool filled, bool border) {
    const PixelCorners p = TakeDragPixels(editor);
    const Colour main = MainColour(editor);
    const Colour other = OtherColour(editor);
    DrawOnIconAndLayer(editor, [&](Surface& s) {
        if (filled)
            s.FillBox(p.sx, p.sy, p.ex, p.ey, main);
        else
            s.DrawBox(p.sx, p.sy, p.ex, p.ey, main);
    });
    // Drawn after the fill, since its outline covers the same edge pixels.
    if (border)
        DrawOnIconAndLayer(editor, [&](Surface& s) { s.DrawBox(p.sx, p.sy, p.ex, p.ey, other); });
}

void DrawEllipseShape(Editor& editor, bool filled, bool border) {
    const PixelCorners p = TakeDragPixels(editor);
    const int dx = p.ex - p.sx;
    const int dy = p.ey - p.sy;
    const int w = std::abs(dx);
    const int h = std::abs(dy);
    if (std::max(w, h) == 0) return;
    const double r = std::max(w, h) / 2.0;
    const bool round = w == h || editor.mKeyDown == kShiftKeyHeld;
    // Also keeps the aspect's division from meeting a zero w.
    if (!round && (w == 0 || h == 0)) return;
    // Corners (2, 3) and (8, 7) give w 6, h 4, r 3, aspect 4/6 and centre (5, 5).
    const double aspect = round ? 1.0 : double(h) / w;
    const double cx = p.sx + dx / 2.0;
    const double cy = p.sy + dy / 2.0;
    const Colour main = MainColour(editor);
    if (filled) {
        DrawOnIconAndLayer(editor, [&](Surface& s) {
            const ScopedFill fill(s, {FillKind::Solid, main});
            s.DrawEllipse(cx, cy, r, main, aspect);
        });
    } else {
        DrawOnIconAndLayer(editor, [&](Surface& s) { s.DrawEllipse(cx, cy, r, main, aspect); });
    }
    // Unlike the box, an unfilled ellipse ignores border.
    if (filled && border) {
        const Colour other = OtherColour(editor);
        DrawOnIconAndLayer(editor, [&](Surface& s) { s.DrawEllipse(cx, cy, r, other, aspect); });
    }
}

}  // namespace pictavo
