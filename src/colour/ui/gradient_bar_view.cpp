/*
 * Shows one of the editor's two gradient bars and hands presses and drags on it to
 * PickFromGradientBar, with the buttons as a mask.
 */
#include "colour/ui/gradient_bar_view.h"

#include <QMouseEvent>

#include "colour/colour_state.h"
#include "editor/editor.h"
#include "widgets/mouse_buttons.h"

namespace pictavo {

GradientBarView::GradientBarView(Editor& editor, int bar, QWidget* parent)
    : SurfaceView(
          QStringLiteral("picClrSel(%1)").arg(bar),
          [&editor, bar] { return &editor.picClrSel[bar]; }, parent),
      mEditor(editor),
      mBar(bar) {}

void GradientBarView::mousePressEvent(QMouseEvent* event) {
    Pick(event->button(), event->position());
}

void GradientBarView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) Pick(event->buttons(), event->position());
}

void GradientBarView::Pick(Qt::MouseButtons buttons, QPointF pos) {
    // Floor keeps positions left of or above the bar negative: x = -0.5 becomes -1, where a plain
    // cast would give column 0.
    PickFromGradientBar(mEditor, mBar, ButtonMask(buttons), int(std::floor(pos.x())),
                        int(std::floor(pos.y())));
}

}  // namespace pictavo
