#pragma once

#include <functional>

#include <QWidget>

#include "colour/color_picker.h"

namespace pictavo {

// A ColorPicker on screen: paints the control's surface and turns presses, and moves with a
// button held, into its Pick events (buttons 1 left, 2 right, 4 middle).
class ColorPickerView : public QWidget {
    Q_OBJECT
public:
    ColorPickerView(const QString& name, int width, int height, Colour backColor, QWidget* parent);

    ColorPicker& picker() { return mPicker; }
    // Raised with the button and the colour (-1 outside the control).
    std::function<void(int button, int64_t colour)> onPick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Pick(int button, QPoint pos);

    ColorPicker mPicker;
};

}  // namespace pictavo
