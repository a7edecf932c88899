#include "tools/pointer_handlers.h"

#include "document/icon_documents.h"
#include "document/undo.h"
#include "shell/editor.h"
#include "tools/canvas_cells.h"
#include "tools/freehand.h"
#include "tools/gradients.h"
#include "tools/rubber_bands.h"
#include "tools/shapes.h"

namespace pictavo {

namespace {
constexpr int kLeft = 1;
constexpr int kRight = 2;

bool IsColourButton(int button) {
    return button == kLeft || button == kRight;
}

bool IsEditableSize(int width) {
    return width == 16 || width == 32 || width == 48;
}

bool IsLineTool(int tool) {
    return tool == 10 || tool == 19 || tool == 20;
}

bool IsShapeTool(int tool) {
    switch (tool) {
        case 3:
        case 4:
        case 14:
        case 5:
        case 6:
        case 15:
        case 7:
        case 13:
        case 17:
        case 18:
        case 8:
            return true;
        default:
            return false;
    }
}

void ShowPointerInTitle(Editor& editor, int x, int y) {
    const IconDocument& doc = editor.CurrentIcon();
    const int z = editor.mZoom;
    editor.title = FileTitle(doc.picIcon.Tag) + (doc.mModified ? QStringLiteral(" *") : QString()) +
                   QStringLiteral(" - Pictavo [") + QString::number(FloorDiv(x, z)) +
                   QStringLiteral(", ") + QString::number(FloorDiv(y, z)) + QStringLiteral("]");
}

void EndDrag(Editor& editor) {
    editor.mButtonSlot = 0;
    editor.mDragged = false;
    RefreshIcon(editor);
    editor.mX1 = -1;
    editor.mY1 = -1;
    editor.MarkModified();
}

// The band of a shape tool (the box kind of custom brush included); other tools draw none.
void DrawShapeBand(Editor& editor, int x, int y) {
    const int tool = editor.mToolType;
    if (tool == 3 || tool == 4 || tool == 14 || (tool == 16 && editor.mBrushType == 1)) {
        DrawBoxBand(editor, x, y, kBandOutline, false);
    } else if (tool == 7 || tool == 13 || tool == 17 || tool == 18) {
        const int mode = tool == 7    ? kBandEW
                         : tool == 13 ? kBandNS
                         : tool == 18 ? kBandNWSE
                                      : kBandNESW;
        DrawBoxBand(editor, x, y, mode, false);
    } else if (tool == 5 || tool == 6 || tool == 15 || tool == 8) {
        DrawEllipseBand(editor, x, y);
    } else {
        return;
    }
    editor.mDragged = true;
}

void DrawShape(Editor& editor, int x, int y) {
    switch (editor.mToolType) {
        case 3:
            return DrawBoxShape(editor, false, false);
        case 4:
            return DrawBoxShape(editor, true, false);
        case 14:
            return DrawBoxShape(editor, true, true);
        case 5:
            return DrawEllipseShape(editor, false, false);
        case 6:
            return DrawEllipseShape(editor, true, false);
        case 15:
            return DrawEllipseShape(editor, true, true);
        case 13:
            return DrawGradientBox(editor, x, y, kGradientNS);
        case 7:
            return DrawGradientBox(editor, x, y, kGradientEW);
        case 17:
            return DrawGradientBox(editor, x, y, kGradientNESW);
        case 18:
            return DrawGradientBox(editor, x, y, kGradientNWSE);
        case 8:
            return DrawGradientEllipse(editor);
        default:
            return;
    }
}
}  // namespace

void CanvasMouseDown(Editor& editor, int button, int, int x, int y) {
    IconDocument& doc = editor.CurrentIcon();
    if (!IsEditableSize(doc.picIcon.Width())) {
        editor.host.MessageBox(QStringLiteral("Pictavo仅仅能够编辑48x48, 32x32  16x16 格式的图标"),
                               QStringLiteral("错误"), Buttons::Ok, MessageIcon::Information);
        return;
    }
    if (!IsColourButton(button)) return;
    doc.picIcon.Commit();
    TakeUndoSnapshot(editor);
    const int z = editor.mZoom;
    editor.mButtonSlot = button;
    editor.mX1 = CellOrigin(x, z);
    editor.mY1 = CellOrigin(y, z);
    const int tool = editor.mToolType;
    if (tool == 1) {
        PenDown(editor, x, y);
    } else if (tool == 9) {
        PickColour(editor, button, x, y);
    } else if (IsLineTool(tool)) {
        // A release without a move draws the pressed cell, not a line to a stale end corner.
        editor.mX2 = editor.mX1 + z - 1;
        editor.mY2 = editor.mY1 + z - 1;
    }
}

void CanvasMouseMove(Editor& editor, int buttons, int, int x, int y) {
    ShowPointerInTitle(editor, x, y);
    if (editor.mX1 == -1 || !IsColourButton(buttons)) return;
    const int tool = editor.mToolType;
    if (tool == 1) {
        if (!PenMove(editor, x, y)) return;
    } else if (tool == 9) {
        if (!PickColour(editor, buttons, x, y)) return;
    } else if (IsLineTool(tool)) {
        DrawLineBand(editor, x, y);
    } else {
        DrawShapeBand(editor, x, y);
    }
    editor.picEdit.Refresh();
}

void CanvasMouseUp(Editor& editor, int button, int, int x, int y) {
    const int tool = editor.mToolType;
    if (IsShapeTool(tool)) {
        if (!editor.mDragged) return;
        DrawShape(editor, x, y);
    } else if (editor.mButtonSlot != 0) {
        // Only a release that ends a handled press has a colour to draw with.
        if (tool == 2) FloodFillAt(editor, x, y);
        if (IsLineTool(tool) && IsColourButton(button)) DrawLineTool(editor, button);
    }
    EndDrag(editor);
}

void CanvasKeyDown(Editor& editor, int keyCode, int shift) {
    if (editor.mButtonSlot != 0) editor.mKeyDown = keyCode + shift;
}

void CanvasKeyUp(Editor& editor, int, int) {
    editor.mKeyDown = 0;
}

}  // namespace pictavo
