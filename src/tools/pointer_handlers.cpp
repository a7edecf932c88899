#include "tools/pointer_handlers.h"

#include "document/history.h"
#include "document/icon_documents.h"
#include "document/icon_size.h"
#include "editor/editor.h"
#include "tools/canvas_cells.h"
#include "tools/custom_brush_hook.h"
#include "tools/freehand.h"
#include "tools/gradients.h"
#include "tools/rubber_bands.h"
#include "tools/shapes.h"
#include "tools/tool_hooks.h"
#include "tools/tool_set.h"

namespace pictavo {

namespace {
constexpr int kLeft = 1;
constexpr int kRight = 2;

bool IsColourButton(int button) {
    return button == kLeft || button == kRight;
}

bool IsLineTool(int tool) {
    return tool == kToolLine || tool == kToolThickLine || tool == kToolThickerLine;
}

bool IsCustomBrush(const Editor& editor, int brushType) {
    return editor.mToolType == kToolCustomBrush && editor.mBrushType == brushType;
}

// A custom brush runs with x2, y2 on the top-left corner of the cell under (x, y).
void RunCustomBrushAt(Editor& editor, int button, int x, int y) {
    editor.mX2 = CellOrigin(x, editor.mZoom);
    editor.mY2 = CellOrigin(y, editor.mZoom);
    RunCustomBrush(editor, button);
}

bool IsShapeTool(int tool) {
    switch (tool) {
        case kToolBox:
        case kToolFilledBox:
        case kToolBorderedBox:
        case kToolCircle:
        case kToolFilledCircle:
        case kToolBorderedCircle:
        case kToolGradientBoxEW:
        case kToolGradientBoxNS:
        case kToolGradientBoxNESW:
        case kToolGradientBoxNWSE:
        case kToolGradientCircle:
            return true;
        default:
            return false;
    }
}

void ShowPointerInTitle(Editor& editor, int x, int y) {
    const IconDocument& doc = editor.CurrentIcon();
    const int z = editor.mZoom;
    editor.title = FileTitle(doc.picIcon.Tag) +
                   (doc.IsModified() ? QStringLiteral(" *") : QString()) +
                   QStringLiteral(" - Pictavo [") + QString::number(FloorDiv(x, z)) +
                   QStringLiteral(", ") + QString::number(FloorDiv(y, z)) + QStringLiteral("]");
}

void EndDrag(Editor& editor) {
    editor.mButtonSlot = 0;
    editor.mDragged = false;
    RefreshIcon(editor);
    editor.mX1 = -1;
    editor.mY1 = -1;
}

// The band of a shape tool (the box kind of custom brush included); other tools draw none.
void DrawShapeBand(Editor& editor, int x, int y) {
    const int tool = editor.mToolType;
    if (tool == kToolBox || tool == kToolFilledBox || tool == kToolBorderedBox ||
        IsCustomBrush(editor, kBrushBox)) {
        DrawBoxBand(editor, x, y, kBandOutline, false);
    } else if (tool == kToolGradientBoxEW || tool == kToolGradientBoxNS ||
               tool == kToolGradientBoxNESW || tool == kToolGradientBoxNWSE) {
        const int mode = tool == kToolGradientBoxEW     ? kBandEW
                         : tool == kToolGradientBoxNS   ? kBandNS
                         : tool == kToolGradientBoxNWSE ? kBandNWSE
                                                        : kBandNESW;
        DrawBoxBand(editor, x, y, mode, false);
    } else if (tool == kToolCircle || tool == kToolFilledCircle || tool == kToolBorderedCircle ||
               tool == kToolGradientCircle) {
        DrawEllipseBand(editor, x, y);
    } else {
        return;
    }
    editor.mDragged = true;
}

void DrawShape(Editor& editor, int x, int y) {
    switch (editor.mToolType) {
        case kToolBox:
            return DrawBoxShape(editor, false, false);
        case kToolFilledBox:
            return DrawBoxShape(editor, true, false);
        case kToolBorderedBox:
            return DrawBoxShape(editor, true, true);
        case kToolCircle:
            return DrawEllipseShape(editor, false, false);
        case kToolFilledCircle:
            return DrawEllipseShape(editor, true, false);
        case kToolBorderedCircle:
            return DrawEllipseShape(editor, true, true);
        case kToolGradientBoxNS:
            return DrawGradientBox(editor, x, y, kGradientNS);
        case kToolGradientBoxEW:
            return DrawGradientBox(editor, x, y, kGradientEW);
        case kToolGradientBoxNESW:
            return DrawGradientBox(editor, x, y, kGradientNESW);
        case kToolGradientBoxNWSE:
            return DrawGradientBox(editor, x, y, kGradientNWSE);
        case kToolGradientCircle:
            return DrawGradientEllipse(editor);
        default:
            return;
    }
}
}  // namespace

void CanvasMouseDown(Editor& editor, int button, int, int x, int y) {
    IconDocument& doc = editor.CurrentIcon();
    if (!IsIconSize(doc.picIcon.Width())) {
        editor.host.MessageBox(QStringLiteral("Pictavo仅仅能够编辑48x48, 32x32  16x16 格式的图标"),
                               QStringLiteral("错误"), Buttons::Ok, MessageIcon::Information);
        return;
    }
    if (!IsColourButton(button)) return;
    doc.picIcon.Commit();
    BeginStroke(editor);
    const int z = editor.mZoom;
    editor.mButtonSlot = button;
    editor.mX1 = CellOrigin(x, z);
    editor.mY1 = CellOrigin(y, z);
    const int tool = editor.mToolType;
    if (tool == kToolPen) {
        PenDown(editor, x, y);
    } else if (tool == kToolPicker) {
        PickColour(editor, button, x, y);
    } else if (IsLineTool(tool)) {
        // A release without a move draws the pressed cell, not a line to a stale end corner.
        editor.mX2 = editor.mX1 + z - 1;
        editor.mY2 = editor.mY1 + z - 1;
    } else if (IsCustomBrush(editor, kBrushPen)) {
        RunCustomBrushAt(editor, button, x, y);
    } else if (const ToolHooks* hooks = FindToolHooks(tool); hooks && hooks->press) {
        hooks->press(editor, x, y);
    }
}

void CanvasMouseMove(Editor& editor, int buttons, int, int x, int y) {
    ShowPointerInTitle(editor, x, y);
    if (editor.mX1 == -1 || !IsColourButton(buttons)) return;
    const int tool = editor.mToolType;
    if (tool == kToolPen) {
        if (!PenMove(editor, x, y)) return;
    } else if (tool == kToolPicker) {
        if (!PickColour(editor, buttons, x, y)) return;
    } else if (IsLineTool(tool)) {
        DrawLineBand(editor, x, y);
    } else if (IsCustomBrush(editor, kBrushPen)) {
        RunCustomBrushAt(editor, buttons, x, y);
    } else if (const ToolHooks* hooks = FindToolHooks(tool); hooks && hooks->move) {
        hooks->move(editor, x, y);
    } else {
        DrawShapeBand(editor, x, y);
    }
}

namespace {
// The release's drawing, and the end of the drag unless the tool keeps it.
void ReleaseDrag(Editor& editor, int button, int x, int y) {
    const int tool = editor.mToolType;
    if (const ToolHooks* hooks = FindToolHooks(tool); hooks && hooks->release) {
        if (!hooks->release(editor, x, y)) return;
    } else if (IsShapeTool(tool)) {
        if (!editor.mDragged) return;
        DrawShape(editor, x, y);
    } else if (editor.mButtonSlot != 0) {
        // Only a release that ends a handled press has a colour to draw with.
        if (tool == kToolFill) FloodFillAt(editor, x, y);
        if (IsLineTool(tool)) DrawLineTool(editor, button);
        if (IsCustomBrush(editor, kBrushBox)) RunCustomBrushAt(editor, button, x, y);
    }
    EndDrag(editor);
}
}  // namespace

void CanvasMouseUp(Editor& editor, int button, int, int x, int y) {
    // Only the buttons that own a colour end a drag; another one (the middle button) released
    // meanwhile neither draws nor ends it.
    if (!IsColourButton(button)) return;
    ReleaseDrag(editor, button, x, y);
    // Whatever the release drew, the stroke is one step.
    EndStroke(editor);
}

void CanvasKeyDown(Editor& editor, int keyCode, int shift) {
    if (const CanvasKeyHook hook = FindCanvasKeyHook(); hook && hook(editor, keyCode, shift))
        return;
    if (editor.mButtonSlot != 0) editor.mKeyDown = keyCode + shift;
}

void CanvasKeyUp(Editor& editor, int, int) {
    editor.mKeyDown = 0;
}

}  // namespace pictavo
