/*
 * Shows the editor's selection frame as a child widget over the canvas; SyncFromModel copies
 * visibility and geometry from the editor and changes nothing there.
 */
#include "selection/ui/selection_frame_view.h"

#include <QPainter>

#include "editor/editor.h"

namespace pictavo {

SelectionFrameView::SelectionFrameView(const Editor& editor, QWidget* canvas)
    : QWidget(canvas), mEditor(editor) {
    setObjectName(QStringLiteral("shpSel"));
    setAccessibleName(QStringLiteral("shpSel"));
    // Presses and drags inside the frame must reach the canvas underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void SelectionFrameView::SyncFromModel() {
    const bool shown = mEditor.SelectionVisible();
    if (shown && geometry() != mEditor.shpSel) setGeometry(mEditor.shpSel);
    if (shown != isVisible()) setVisible(shown);
}

void SelectionFrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A one-pixel pen draws one pixel beyond the rectangle's size, so a widget 64 wide needs 63 to
    // keep its right edge visible.
    const QRect outline(0, 0, width() - 1, height() - 1);
    // White under black dots, so that the frame shows on dark and light pixels alike.
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawRect(outline);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(outline);
}

}  // namespace pictavo
