#include "tools/pointer_handlers.h"

#include <QCoreApplication>

#include "document/history.h"
#include "document/icon_documents.h"
#include "document/icon_size.h"
#include "editor/editor.h"
#include "tools/canvas_cells.h"

namespace pictavo {

namespace {
constexpr int kLeft = 1;
constexpr int kRight = 2;

bool IsColourButton(int button) {
    return button == kLeft || button == kRight;
}

void ShowPointerInTitle(Editor& editor, int x, int y) {
    const IconDocument& doc = editor.CurrentIcon();
    const int z = editor.mZoom;
    editor.title = FileTitle(doc.picIcon.Tag) +
                   (doc.IsModified() ? QStringLiteral(" *") : QString()) +
                   QStringLiteral(" - Pictavo [") + QString::number(FloorDiv(x, z)) +
                   QStringLiteral(", ") + QString::number(FloorDiv(y, z)) + QStringLiteral("]");
}

// A modifier held before the press sends its key-down once and no repeats on this platform;
// the press and move events carry it, so they count as that key-down repeated: Ctrl gives
// 19 (Ctrl 17 + 2), whatever else is held, Shift alone 17 (Shift 16 + 1).
void RepeatHeldModifiers(Editor& editor, int shift) {
    constexpr int kShift = 1;
    constexpr int kCtrl = 2;
    constexpr int kCtrlKeyHeld = 19;
    if (shift & kCtrl) {
        editor.mKeyDown = kCtrlKeyHeld;
    } else if (shift & kShift) {
        editor.mKeyDown = kShiftKeyHeld;
    }
}

void EndDrag(Editor& editor) {
    editor.mButtonSlot = 0;
    editor.mDragged = false;
    RefreshIcon(editor);
    editor.mX1 = -1;
    editor.mY1 = -1;
}

}  // namespace

void CanvasMouseDown(Editor& editor, int button, int shift, int x, int y) {
    IconDocument& doc = editor.CurrentIcon();
    if (!IsIconSize(doc.picIcon.Width())) {
        editor.host.MessageBox(
            QCoreApplication::translate("MainWindow",
                                        "Pictavo仅仅能够编辑48x48, 32x32  16x16 格式的图标"),
            QCoreApplication::translate("MainWindow", "错误"), Buttons::Ok,
            MessageIcon::Information);
        return;
    }
    if (!IsColourButton(button)) return;
    doc.picIcon.Commit();
    BeginStroke(editor);
    const int z = editor.mZoom;
    editor.mButtonSlot = button;
    editor.mX1 = CellOrigin(x, z);
    editor.mY1 = CellOrigin(y, z);
    RepeatHeldModifiers(editor, shift);
    if (const auto press = editor.tools.Of(editor.mToolType).press) press(editor, button, x, y);
}

void CanvasMouseMove(Editor& editor, int buttons, int shift, int x, int y) {
    ShowPointerInTitle(editor, x, y);
    if (editor.mX1 == -1 || !IsColourButton(buttons)) return;
    RepeatHeldModifiers(editor, shift);
    const ToolBehaviour& tool = editor.tools.Of(editor.mToolType);
    if (tool.move) tool.move(editor, buttons, x, y);
    if (tool.band && tool.band(editor, x, y)) editor.mDragged = true;
}

void CanvasMouseUp(Editor& editor, int button, int, int x, int y) {
    // Only the buttons that own a colour end a drag; another one (the middle button) released
    // meanwhile neither draws nor ends it.
    if (!IsColourButton(button)) return;
    const auto release = editor.tools.Of(editor.mToolType).release;
    if (!release || release(editor, button, x, y)) EndDrag(editor);
    // Whatever the release drew, the stroke is one step; a tool that keeps its drag keeps no
    // step open.
    EndStroke(editor);
}

void CanvasKeyDown(Editor& editor, int keyCode, int shift) {
    if (const auto key = editor.canvasKeys.find(keyCode);
        key != editor.canvasKeys.end() && key->second(editor, keyCode, shift))
        return;
    if (editor.mButtonSlot != 0) editor.mKeyDown = keyCode + shift;
}

void CanvasKeyUp(Editor& editor, int, int) {
    editor.mKeyDown = 0;
}

}  // namespace pictavo
