/*
 * Connects the editor's watched fields to its notifier and holds the state changes that need a
 * follow-up, such as watching documents again or telling onDocumentChanged.
 */
#include "editor/editor.h"

namespace pictavo {

// The layout, the menus and the watched fields keep pointers to this object's views, so the editor
// must stay where it was built.
Editor::Editor(Host& hostRef) : host(hostRef), menus(BuildMainMenus()) {
    layout.notifier = &views;
    menus.notifier = &views;
    title.Watch(&views, {ViewPart::Title});
    canvasVisible.Watch(&views, {ViewPart::Canvas});
    backColor.Watch(&views, {ViewPart::Canvas});
    mLayer.Watch(&views, {ViewPart::Layers});
    for (Watched<int>* tools : {&tbToolsPressed, &shownToolStrip, &toolStripLeft})
        tools->Watch(&views, {ViewPart::Tools});
    for (Watched<QPoint>& marker : shpToolSel) marker.Watch(&views, {ViewPart::Tools});
    // The slot travels with the report, so a change of picClr[2] arrives as Swatch 2.
    for (int slot = 0; slot < int(picClr.size()); ++slot)
        picClr[slot].Watch(&views, {ViewPart::Swatch, slot});
    for (int i = 0; i < int(txtClr.size()); ++i) txtClr[i].Watch(&views, {ViewPart::Readout, i});
    cbBoxVisible.Watch(&views, {ViewPart::Brushes});
    shpSel.Watch(&views, {ViewPart::Selection});
}

// References to documents, such as one from CurrentIcon, may dangle after this call; indices stay
// valid.
int Editor::AddIcon(IconDocument doc) {
    icons.push_back(std::move(doc));
    // Growing may have moved every document, and copies start unwatched.
    for (int i = 0; i < int(icons.size()); ++i) {
        IconDocument& each = icons[i];
        for (Watched<QPoint>* place : {&each.iconPos, &each.labelPos})
            place->Watch(&views, {ViewPart::Document, i});
        each.txtIcon.Watch(&views, {ViewPart::Document, i});
        each.visible.Watch(&views, {ViewPart::Document, i});
    }
    views.Notify({ViewPart::Documents});
    return int(icons.size()) - 1;
}

void Editor::SetModified(int icon, bool modified) {
    icons[icon].mModified = modified;
    if (onDocumentChanged) onDocumentChanged(icon);
}

void Editor::HideSelection() {
    // SelectionVisible tests only for a left edge above -10000, so that coordinate is what hides
    // the frame.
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
