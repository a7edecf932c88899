#pragma once

#include <functional>

#include "widgets/surface_view.h"

namespace pictavo {

// The canvas picEdit: paints the canvas surface and turns Qt's pointer and key events into
// (button, shift mask, x, y) and (key code, shift mask) for the core handlers. Buttons are
// 1 left, 2 right, 4 middle; shift masks Shift 1, Ctrl 2, Alt 4; key codes those of the
// original platform (Shift 16, Ctrl 17, arrows 37-40, letters 65-90).
class CanvasWidget : public SurfaceView {
    Q_OBJECT
public:
    enum class Pointer { Down, Move, Up };
    using PointerHandler = std::function<void(Pointer, int button, int shift, int x, int y)>;
    using KeyHandler = std::function<void(bool down, int keyCode, int shift)>;
    using DropHandler = std::function<void(const QString& path)>;
    using ZoomHandler = std::function<void(int steps)>;

    CanvasWidget(Source source, QWidget* parent);

    PointerHandler onPointer;
    KeyHandler onKey;
    DropHandler onDrop;
    // Ctrl+wheel, one step per notch (120 units of wheel angle); other wheel turns are left
    // to the parent.
    ZoomHandler onZoomSteps;

    static int KeyCode(int qtKey);
    static int ShiftMask(Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Forward(Pointer kind, QMouseEvent* event, int button);

    int mWheelAngle = 0;  // Ctrl+wheel turned but not yet a whole notch
};

}  // namespace pictavo
