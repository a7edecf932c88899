#pragma once

#include <functional>

class QWidget;

namespace pictavo {

// Calls `show` now, and again each time the language shown changes while `widget` exists, so
// that the texts `show` sets on `widget` or its children always speak the language shown.
void ShowTranslated(QWidget* widget, std::function<void()> show);

}  // namespace pictavo
