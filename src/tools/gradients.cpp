#include "tools/gradients.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "picture/scoped_fill.h"
#include "tools/paint_targets.h"
#include "tools/shape_corners.h"

namespace pictavo {

namespace {
// Per channel (red, green, blue): the current value, the end value and the step.
class GradientRamp {
public:
    GradientRamp(Colour from, Colour to)
        : mCurrent{RedByte(from), GreenByte(from), BlueByte(from)},
          mEnd{RedByte(to), GreenByte(to), BlueByte(to)} {}

    // Steps that reach the end value after `divisor` steps; a zero divisor keeps them 0.
    void SpreadOver(int divisor) {
        if (divisor == 0) return;
        for (int i = 0; i < 3; ++i)
            mStep[i] = RoundHalfEven(double(mEnd[i] - mCurrent[i]) / divisor);
    }

    // The colour of this pass, its channels held inside 0..255 from here on.
    Colour Take() {
        for (int& v : mCurrent) v = std::clamp(v, 0, 255);
        return Rgb(mCurrent[0], mCurrent[1], mCurrent[2]);
    }

    void Advance() {
        for (int i = 0; i < 3; ++i) mCurrent[i] += mStep[i];
    }

private:
    std::array<int, 3> mCurrent;
    std::array<int, 3> mEnd;
    std::array<int, 3> mStep{0, 0, 0};
};

void StraightGradient(Editor& editor, const PixelCorners& p, int releaseCell, bool rows) {
    GradientRamp ramp(MainColour(editor), OtherColour(editor));
    ramp.SpreadOver(releaseCell - (rows ? p.sy : p.sx) - 1);
    const int first = rows ? p.sy : p.sx;
    const int last = rows ? p.ey : p.ex;
    for (int k = first; k <= last; ++k) {
        const Colour c = ramp.Take();
        DrawOnIconAndLayer(editor, [&](Surface& s) {
            if (rows)
                s.FillBox(p.sx, k, p.ex, k, c);
            else
                s.FillBox(k, p.sy, k, p.ey, c);
        });
        ramp.Advance();
    }
}

// The diagonals are drawn as parallel lines on picTemp, one pixel narrower and lower than the
// box, which is then stretched onto the box. A box dragged up or left is taken as the box
// between its corners; a box one pixel wide or high gets a scratch picture one pixel wide or
// high, and each line's end point, which never falls inside the scratch picture otherwise, is
// drawn too so that such a picture is covered.
void DiagonalGradient(Editor& editor, const PixelCorners& p, bool nesw) {
    const int left = std::min(p.sx, p.ex);
    const int top = std::min(p.sy, p.ey);
    const int w = std::abs(p.ex - p.sx);
    const int h = std::abs(p.ey - p.sy);
    const int half = RoundHalfEven(h / 2.0);
    const int tempW = std::max(w, 1);
    const int tempH = std::max(h, 1);

    Surface& temp = editor.picTemp;
    temp.EmptyPicture();
    temp.SetSize(tempW, tempH);
    GradientRamp ramp(MainColour(editor), OtherColour(editor));
    ramp.SpreadOver(w + 2 * half);
    auto line = [&](int x0, int x1) {
        const Colour c = ramp.Take();
        temp.DrawLine(x0, 0, x1, h, c);
        temp.SetPixel(x1, h, c);
        ramp.Advance();
    };
    if (nesw) {
        for (int i = -half; i <= w + half; ++i) line(i + half, i - half);
    } else {
        for (int i = w + half; i >= -half; --i) line(i - half, i + half);
    }
    temp.Commit();
    const Picture& picture = temp.GetPicture();
    DrawOnIconAndLayer(editor, [&](Surface& s) {
        s.PaintPicture(picture, left, top, w + 1, h + 1, 0, 0, tempW, tempH);
    });
}
}  // namespace

void DrawGradientBox(Editor& editor, int x, int y, int direction) {
    const PixelCorners p = DragPixels(editor);
    const int z = editor.mZoom;
    switch (direction) {
        case kGradientNS:
            return StraightGradient(editor, p, FloorDiv(y, z), true);
        case kGradientEW:
            return StraightGradient(editor, p, FloorDiv(x, z), false);
        case kGradientNESW:
            return DiagonalGradient(editor, p, true);
        case kGradientNWSE:
            return DiagonalGradient(editor, p, false);
        default:
            return;
    }
}

void DrawGradientEllipse(Editor& editor) {
    const PixelCorners p = TakeDragPixels(editor);
    const int dx = p.ex - p.sx;
    const int dy = p.ey - p.sy;
    const int w = std::abs(dx);
    const int h = std::abs(dy);
    const bool shift = editor.mKeyDown == kShiftKeyHeld;
    if (!shift && (w == 0 || h == 0)) return;
    const double outer = (h < w ? w : h) / 2.0;
    const double aspect = shift ? 1.0 : double(h) / w;
    const double cx = p.sx + dx / 2.0;
    const double cy = p.sy + dy / 2.0;

    GradientRamp ramp(MainColour(editor), OtherColour(editor));
    ramp.SpreadOver(int(std::floor(outer - 1)));
    Surface& icon = editor.CurrentIcon().picIcon;
    Surface& layer = editor.CurrentLayer();
    const ScopedFill iconFill(icon, {FillKind::Solid, icon.FillColor});
    const ScopedFill layerFill(layer, {FillKind::Solid, layer.FillColor});
    for (double r = outer; r >= 0; r -= 1) {
        const Colour c = ramp.Take();
        DrawOnIconAndLayer(editor, [&](Surface& s) {
            s.FillColor = c;
            s.DrawEllipse(cx, cy, r, c, aspect);
        });
        ramp.Advance();
    }
}

}  // namespace pictavo
