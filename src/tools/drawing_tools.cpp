#include "tools/drawing_tools.h"

#include "editor/editor.h"
#include "tools/freehand.h"
#include "tools/gradients.h"
#include "tools/rubber_bands.h"
#include "tools/shapes.h"

namespace pictavo {

namespace {
// Pen: paints the pressed cell, then each newly entered one.
void PenPress(Editor& editor, int, int x, int y) {
    PenDown(editor, x, y);
}
void PenDrag(Editor& editor, int, int x, int y) {
    PenMove(editor, x, y);
}

// Picker: the pressed button's colour becomes the colour under the pointer, at the press and
// at each move.
void PickerPress(Editor& editor, int button, int x, int y) {
    PickColour(editor, button, x, y);
}
void PickerDrag(Editor& editor, int buttons, int x, int y) {
    PickColour(editor, buttons, x, y);
}

// Fill: at the release that ends a handled press.
bool FillRelease(Editor& editor, int, int x, int y) {
    if (editor.mButtonSlot != 0) FloodFillAt(editor, x, y);
    return true;
}

// Lines: a release without a move draws the pressed cell, not a line to a stale end corner.
void LinePress(Editor& editor, int, int, int) {
    editor.mX2 = editor.mX1 + editor.mZoom - 1;
    editor.mY2 = editor.mY1 + editor.mZoom - 1;
}
// The line's band is drawn at each move; unlike a shape's, it does not arm the release.
void LineDrag(Editor& editor, int, int x, int y) {
    DrawLineBand(editor, x, y);
}
// At the release that ends a handled press, in the colour of the button released.
template <int kWidth>
bool LineRelease(Editor& editor, int button, int, int) {
    if (editor.mButtonSlot != 0) DrawLineTool(editor, button, kWidth);
    return true;
}

// Shapes: a band at each move; the shape at a release once a band was drawn since the press.
// A release without a band keeps the drag state.
template <int kMode>
bool BoxBand(Editor& editor, int x, int y) {
    DrawBoxBand(editor, x, y, kMode, false);
    return true;
}
bool EllipseBand(Editor& editor, int x, int y) {
    DrawEllipseBand(editor, x, y);
    return true;
}
template <void (*kDraw)(Editor& editor, int x, int y)>
bool ShapeRelease(Editor& editor, int, int x, int y) {
    if (!editor.mDragged) return false;
    kDraw(editor, x, y);
    return true;
}
template <bool kFilled, bool kBorder>
void Box(Editor& editor, int, int) {
    DrawBoxShape(editor, kFilled, kBorder);
}
template <bool kFilled, bool kBorder>
void Ellipse(Editor& editor, int, int) {
    DrawEllipseShape(editor, kFilled, kBorder);
}
template <int kDirection>
void GradientBox(Editor& editor, int x, int y) {
    DrawGradientBox(editor, x, y, kDirection);
}
void GradientEllipse(Editor& editor, int, int) {
    DrawGradientEllipse(editor);
}
}  // namespace

void RegisterDrawingTools(ToolTable& table) {
    table.Register(kToolPen, {.press = PenPress, .move = PenDrag});
    table.Register(kToolPicker, {.press = PickerPress, .move = PickerDrag});
    table.Register(kToolFill, {.release = FillRelease});

    table.Register(kToolLine, {.press = LinePress, .move = LineDrag, .release = LineRelease<1>});
    table.Register(kToolThickLine,
                   {.press = LinePress, .move = LineDrag, .release = LineRelease<2>});
    table.Register(kToolThickerLine,
                   {.press = LinePress, .move = LineDrag, .release = LineRelease<3>});

    table.Register(kToolBox,
                   {.band = BoxBand<kBandOutline>, .release = ShapeRelease<Box<false, false>>});
    table.Register(kToolFilledBox,
                   {.band = BoxBand<kBandOutline>, .release = ShapeRelease<Box<true, false>>});
    table.Register(kToolBorderedBox,
                   {.band = BoxBand<kBandOutline>, .release = ShapeRelease<Box<true, true>>});
    table.Register(kToolCircle,
                   {.band = EllipseBand, .release = ShapeRelease<Ellipse<false, false>>});
    table.Register(kToolFilledCircle,
                   {.band = EllipseBand, .release = ShapeRelease<Ellipse<true, false>>});
    table.Register(kToolBorderedCircle,
                   {.band = EllipseBand, .release = ShapeRelease<Ellipse<true, true>>});

    table.Register(kToolGradientBoxEW,
                   {.band = BoxBand<kBandEW>, .release = ShapeRelease<GradientBox<kGradientEW>>});
    table.Register(kToolGradientBoxNS,
                   {.band = BoxBand<kBandNS>, .release = ShapeRelease<GradientBox<kGradientNS>>});
    table.Register(kToolGradientBoxNESW, {.band = BoxBand<kBandNESW>,
                                          .release = ShapeRelease<GradientBox<kGradientNESW>>});
    table.Register(kToolGradientBoxNWSE, {.band = BoxBand<kBandNWSE>,
                                          .release = ShapeRelease<GradientBox<kGradientNWSE>>});
    table.Register(kToolGradientCircle,
                   {.band = EllipseBand, .release = ShapeRelease<GradientEllipse>});
}

}  // namespace pictavo
