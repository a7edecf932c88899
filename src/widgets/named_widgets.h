#pragma once

#include <functional>

#include <QWidget>

#include "editor/named_controls.h"

namespace pictavo {

// The named widgets of a window as language-pack controls, in creation order: labels and
// buttons take a caption, frames a caption as their title, text boxes a text, every widget a
// font; each tab of a tab bar is an element of the bar's family, numbered from 1, that takes a
// caption. Menus are left out: their items are the model's (MenuControls).
NamedControls WidgetControls(QWidget* window);

// A top-level window under its object name. `leading` lists controls of the model that come
// before the widgets (the main window's menu items).
std::unique_ptr<NamedWindow> WidgetWindow(QWidget* window,
                                          std::function<NamedControls()> leading = {});

}  // namespace pictavo
