#pragma once

#include <QPalette>
#include <QWidget>

#include "picture/colour.h"

namespace pictavo {

// Fills the widget's background with a model colour; nothing happens when it already is.
inline void FillBackground(QWidget* w, Colour c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    if (pal.color(QPalette::Window) == QColor(ToQRgb(c))) return;
    pal.setColor(QPalette::Window, QColor(ToQRgb(c)));
    w->setPalette(pal);
}

}  // namespace pictavo
