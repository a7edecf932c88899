/*
 * Translates Qt's input on the canvas into plain numbers and hands them to the callbacks the owner
 * sets; one left unset is skipped. Positions are in the widget's own pixels, without regard to
 * zoom. The one state kept between events is the part of a Ctrl+wheel turn that does not yet make
 * a notch.
 */
#include "document/ui/canvas_widget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

#include "widgets/mouse_buttons.h"

namespace pictavo {

CanvasWidget::CanvasWidget(Source source, QWidget* parent)
    : SurfaceView(QStringLiteral("picEdit"), std::move(source), parent) {
    setCursor(Qt::CrossCursor);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Key events reach only the widget with the focus; this policy lets both Tab and a click give
    // it.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
}

// Qt's codes for A-Z and 0-9 are 65-90 and 48-57, the numbers wanted here, so they pass unchanged.
// A key not listed gives 0, and the handler is still called with it.
int CanvasWidget::KeyCode(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    switch (qtKey) {
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Space:
            return 32;
        default:
            return 0;
    }
}

// The values add up: Shift with Ctrl gives 3.
int CanvasWidget::ShiftMask(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

void CanvasWidget::Forward(Pointer kind, QMouseEvent* event, int button) {
    if (!onPointer) return;
    const QPoint p = event->position().toPoint();
    onPointer(kind, button, ShiftMask(event->modifiers()), p.x(), p.y());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // Press and release pass the one button that changed; a move passes the buttons held down,
    // which may be none.
    Forward(Pointer::Down, event, ButtonMask(event->button()));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    Forward(Pointer::Move, event, ButtonMask(event->buttons()));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    Forward(Pointer::Up, event, ButtonMask(event->button()));
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    // Some platforms report a modifier key's own press without its modifier; the mask
    // includes it, so that the Shift key always gives 16 + 1.
    int shift = ShiftMask(event->modifiers());
    if (event->key() == Qt::Key_Shift) shift |= 1;
    if (event->key() == Qt::Key_Control) shift |= 2;
    if (event->key() == Qt::Key_Alt) shift |= 4;
    if (onKey) onKey(true, KeyCode(event->key()), shift);
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* event) {
    if (onKey) onKey(false, KeyCode(event->key()), ShiftMask(event->modifiers()));
}

void CanvasWidget::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers no drop to a widget that did not accept the drag when it entered.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CanvasWidget::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !onDrop) return;
    event->acceptProposedAction();
    // Of several files dropped together, only the first is passed on.
    onDrop(urls.first().toLocalFile());
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Drops the unfinished part, so it cannot count towards a later zoom.
        mWheelAngle = 0;
        return event->ignore();
    }
    event->accept();
    // A touchpad turns in small steps; they count once they add up to a notch.
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    mWheelAngle += event->angleDelta().y();
    // Three turns of 50 give 0, 0 and then 150 / 120 = 1 step, with 30 kept. Division truncates
    // towards zero, so -150 likewise gives -1 and keeps -30.
    const int steps = mWheelAngle / kNotch;
    mWheelAngle -= steps * kNotch;
    if (steps != 0 && onZoomSteps) onZoomSteps(steps);
}

}  // namespace pictavo
