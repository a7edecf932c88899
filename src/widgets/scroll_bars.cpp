/*
 * Copies a model scroll bar onto a Qt one, mirroring ranges below zero.
 */
#include "widgets/scroll_bars.h"

#include <algorithm>

#include <QScrollBar>
#include <QSignalBlocker>

namespace pictavo {

void ApplyScroll(QScrollBar* bar, const ScrollBar& model, bool negative) {
    QSignalBlocker block(bar);
    bar->setGeometry(model.rect);
    if (negative) {
        // Maximum -18 and value -5 become range 0 to 18 and value 5; setValue clamps, so the range
        // goes first.
        bar->setRange(0, -std::min(0, model.maximum));
        bar->setValue(-model.value);
    } else {
        bar->setRange(0, std::max(0, model.maximum));
        bar->setValue(model.value);
    }
    bar->setSingleStep(model.smallChange);
    bar->setPageStep(model.largeChange);
}

}  // namespace pictavo
