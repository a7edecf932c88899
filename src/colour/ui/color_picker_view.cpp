/*
 * Puts a ColorPicker on screen as a widget. Painting copies the picker's surface; presses and
 * moves reach the picker as a button mask and a whole-pixel position, and what it picks, if
 * anything, goes on to onPick.
 */
#include "colour/ui/color_picker_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/mouse_buttons.h"

namespace pictavo {

ColorPickerView::ColorPickerView(const QString& name, int width, int height, Colour backColor,
                                 QWidget* parent)
    : QWidget(parent), mPicker(width, height, backColor) {
    setObjectName(name);
    setAccessibleName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(width, height);
}

void ColorPickerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, mPicker.surface.Image());
}

void ColorPickerView::mousePressEvent(QMouseEvent* event) {
    Pick(ButtonMask(event->button()), event->position().toPoint());
}

void ColorPickerView::mouseMoveEvent(QMouseEvent* event) {
    // In a move event button() is NoButton, so the held buttons are read instead.
    Pick(ButtonMask(event->buttons()), event->position().toPoint());
}

void ColorPickerView::Pick(int button, QPoint pos) {
    const auto picked = mPicker.Pick(button, pos.x(), pos.y());
    if (picked && onPick) onPick(picked->button, picked->colour);
}

}  // namespace pictavo
