/*
 * Presents the items of a menu bar as controls that are addressed by name. Collect walks the tree
 * and makes a control for each item that is not a separator. A control keeps the item's full name,
 * not a pointer, and looks it up at each SetCaption, so it stays usable when the item vectors
 * move. The MenuBar must outlive its controls.
 */
#include "editor/named_controls.h"

#include "editor/menu_model.h"

namespace pictavo {

namespace {
class MenuItemControl : public NamedControl {
public:
    MenuItemControl(MenuBar& menus, const QString& fullName) : mMenus(menus), mFullName(fullName) {
        const auto [base, index] = SplitIndexedName(fullName);
        mName = base;
        if (index >= 0) mIndex = index;
    }

    QString Name() const override { return mName; }
    std::optional<int> Index() const override { return mIndex; }

    bool SetCaption(const QString& caption) override {
        // SetPackCaption ignores an unknown name silently, so the lookup comes first to report it
        // as false.
        if (!mMenus.Find(mFullName)) return false;
        mMenus.SetPackCaption(mFullName, caption);
        return true;
    }
    bool SetText(const QString&) override { return false; }
    bool SetFontName(const QString&) override { return false; }
    bool SetFontSize(int) override { return false; }

private:
    MenuBar& mMenus;
    QString mFullName;
    QString mName;
    std::optional<int> mIndex;
};

void Collect(MenuBar& menus, const std::vector<MenuItem>& items, NamedControls& out) {
    for (const MenuItem& item : items) {
        if (item.separator) continue;
        out.push_back(std::make_unique<MenuItemControl>(menus, item.name));
        Collect(menus, item.items, out);
    }
}
}  // namespace

NamedControls MenuControls(MenuBar& menus) {
    NamedControls out;
    Collect(menus, menus.Menus(), out);
    return out;
}

}  // namespace pictavo
