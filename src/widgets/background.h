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

// A plain area of the window: a widget named (object and accessible name) as the model names
// it, filled with a background colour.
inline QWidget* NamedArea(const QString& name, QWidget* parent, Colour background) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAccessibleName(name);
    FillBackground(w, background);
    return w;
}

}  // namespace pictavo
