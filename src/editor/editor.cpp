#include "editor/editor.h"

namespace pictavo {

Editor::Editor(Host& hostRef) : host(hostRef), menus(BuildMainMenus()) {}

void Editor::HideSelection() {
    shpSel = QRect(-10000, -10000, 10, 20);
    mSelMoving = false;
}

bool Editor::RunCommand(const QString& name) {
    auto [base, index] = SplitIndexedName(name);
    auto it = commands.find(base);
    if (it == commands.end()) return false;
    it->second(*this, index);
    return true;
}

}  // namespace pictavo
