#pragma once

#include "editor/layout.h"

class QScrollBar;

namespace pictavo {

// Puts a model scroll bar's place, range, value and steps on a Qt scroll bar without signalling
// a change of value. Qt's ranges run upwards; with `negative` the model's runs from 0 down to a
// negative maximum (the canvas's scroll bars).
void ApplyScroll(QScrollBar* bar, const ScrollBar& model, bool negative);

}  // namespace pictavo
