/*
 * Shows the current icon enlarged on the canvas and keeps zoom factor, menu checks, canvas size
 * and selection frame in agreement. Zoom stores the factor, resizes the canvas, commits the icon
 * and then repaints; RepaintCanvas paints the picture and has DrawGrid lay the lines over it. The
 * canvas is derived from the icon and the zoom, so a change to either needs a repaint.
 */
#include "document/canvas_view.h"

#include <algorithm>
#include <array>

#include "editor/editor.h"

namespace pictavo {

namespace {
bool IsZoomFactor(int z) {
    return z == 1 || z == 5 || z == 10 || z == 20;
}
}  // namespace

// The surface and the layout each need the canvas size, so changing it here keeps them equal.
void SetCanvasSize(Editor& editor, int width, int height) {
    editor.picEdit.SetSize(width, height);
    SizeCanvas(editor.layout, QSize(width, height));
}

void RepaintCanvas(Editor& editor) {
    const Surface& icon = editor.CurrentIcon().picIcon;
    // This is the committed picture, so callers commit the icon first, as Zoom and ToggleGrid do.
    const Picture& p = icon.GetPicture();
    // Clearing is only visible where the enlarged picture leaves canvas uncovered.
    const bool covers = !p.HasMask() && p.Width() == icon.Width() && p.Height() == icon.Height() &&
                        editor.picEdit.Width() == editor.mZoom * icon.Width() &&
                        editor.picEdit.Height() == editor.mZoom * icon.Height();
    if (!covers) editor.picEdit.Clear();
    editor.picEdit.PaintPicture(p, 0, 0, editor.mZoom * icon.Width(), editor.mZoom * icon.Height(),
                                0, 0, icon.Width(), icon.Height());
    DrawGrid(editor);
    editor.picEdit.Refresh();
    editor.picEdit.Commit();
}

void Zoom(Editor& editor, int z) {
    if (!IsZoomFactor(z)) z = 10;
    Surface& icon = editor.CurrentIcon().picIcon;
    // Tested before anything is changed, so a 48-pixel icon asked for 20 is zoomed just once, to
    // 10.
    if (icon.Width() > 32 && z == 20) return Zoom(editor, 10);
    const int old = editor.mZoom;
    editor.mZoom = z;
    // DrawGrid reads the check on the 20 entry, so the checks must be right before the repaint
    // below.
    for (int f : {1, 5, 10, 20})
        editor.menus.SetChecked(IndexedName(QStringLiteral("mnuViewZoomSize"), f), f == z);
    SetCanvasSize(editor, z * icon.Width(), z * icon.Height());
    icon.Refresh();
    icon.Commit();
    RepaintCanvas(editor);
    if (editor.SelectionVisible()) {
        const QRect& was = editor.shpSel;
        // From zoom 10 to 20, left 30 and width 50 become 60 and 100. Dividing first drops any
        // remainder, so the results are multiples of z.
        editor.shpSel = QRect(was.left() / old * z, was.top() / old * z, was.width() / old * z,
                              was.height() / old * z);
        const QRect& sel = editor.shpSel;
        editor.mSelRect = sel;
        // The move origin follows, so that a move after the zoom starts where the frame is.
        editor.mSelBaseX = sel.left() - z + 1;
        editor.mSelBaseY = sel.top() - z + 1;
    }
    LayoutBack(editor.layout);
}

void StepZoom(Editor& editor, int steps) {
    constexpr std::array<int, 4> kZooms{1, 5, 10, 20};
    const auto at = std::find(kZooms.begin(), kZooms.end(), int(editor.mZoom));
    // A factor outside the list counts as index 2, which is zoom 10.
    const int from = at == kZooms.end() ? 2 : int(at - kZooms.begin());
    const int to = std::clamp(from + steps, 0, int(kZooms.size()) - 1);
    if (to != from) Zoom(editor, kZooms[size_t(to)]);
}

void DrawGrid(Editor& editor) {
    const Surface& icon = editor.CurrentIcon().picIcon;
    // Zoom clears the check on 20 and repaints, which enters DrawGrid again at 10; this test then
    // fails and the recursion ends.
    if (icon.Width() > 32 && editor.menus.IsChecked(QStringLiteral("mnuViewZoomSize(20)")))
        return Zoom(editor, 10);
    Surface& canvas = editor.picEdit;
    // At zoom 1 a square icon's canvas is as high as the icon is wide, and lines at every pixel
    // would cover the picture.
    if (canvas.Height() == icon.Width() || !editor.mGrid) return;
    const PenMode mode = canvas.DrawMode;
    // The lines must replace the pixels under them whatever pen mode is in use; the former mode is
    // put back at the end.
    canvas.DrawMode = PenMode::CopyPen;
    const int z = editor.mZoom;
    const int sw = canvas.Width();
    const int sh = canvas.Height();
    // One line per grid line: a full-height column at every x = j·z, a full-width row at
    // every y = i·z, then the right and bottom edge pixels.
    for (int j = 0; j <= icon.Width(); ++j) canvas.FillBox(j * z, 0, j * z, sh - 1, kGridColour);
    for (int i = 0; i <= icon.Height(); ++i) canvas.FillBox(0, i * z, sw - 1, i * z, kGridColour);
    canvas.Refresh();
    // For 32 pixels at zoom 10 the last grid line falls at x = 320, one past the last column, so
    // the edge at 319 is drawn separately.
    canvas.FillBox(sw - 1, 0, sw - 1, sh - 1, kGridColour);
    canvas.FillBox(0, sh - 1, sw - 1, sh - 1, kGridColour);
    canvas.DrawMode = mode;
}

void ToggleGrid(Editor& editor) {
    editor.mGrid = !editor.mGrid;
    editor.menus.SetChecked(QStringLiteral("mnuViewGrid"), editor.mGrid);
    Surface& icon = editor.CurrentIcon().picIcon;
    icon.Commit();
    // The full repaint is what removes the lines when the grid is turned off.
    RepaintCanvas(editor);
}

void ScrollCanvasTo(Editor& editor, int horizontal, int vertical) {
    // ScrollCanvas receives only the layout, so both positions are stored there first.
    editor.layout.hsEdit.value = horizontal;
    editor.layout.vsEdit.value = vertical;
    ScrollCanvas(editor.layout);
}

}  // namespace pictavo
