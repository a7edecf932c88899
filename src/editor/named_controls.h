#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

namespace pictavo {

class MenuBar;

// A window element found by its name, as a language pack addresses it: a menu item of the
// model or a widget of the toolkit. Menu items count as controls.
class NamedControl {
public:
    virtual ~NamedControl() = default;
    virtual QString Name() const = 0;
    // The element's index within its family ("picLyr(2)" is picLyr, 2); none outside a family.
    virtual std::optional<int> Index() const = 0;
    // Each returns false when the control has no such property or refuses the value.
    virtual bool SetCaption(const QString& caption) = 0;
    virtual bool SetText(const QString& text) = 0;
    virtual bool SetFontName(const QString& name) = 0;
    virtual bool SetFontSize(int size) = 0;
};

using NamedControls = std::vector<std::unique_ptr<NamedControl>>;

// An open window under its name (frmMain, frmText...).
class NamedWindow {
public:
    virtual ~NamedWindow() = default;
    virtual QString Name() const = 0;
    // Its controls in the window's own order.
    virtual NamedControls Controls() = 0;
};

using NamedWindows = std::vector<std::unique_ptr<NamedWindow>>;

// Every item of the menu bar, top-level menus included, depth first in menu order. A menu item
// takes a caption only; it has no text and no font of its own.
NamedControls MenuControls(MenuBar& menus);

}  // namespace pictavo
