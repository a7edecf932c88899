// How the main window follows the model: each report of the editor (ViewChange) brings up to
// date only the widgets that show what changed; pixels reach the surface views on their own.
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include "brushes/ui/brush_panel_view.h"
#include "colour/ui/colour_controls.h"
#include "document/icon_documents.h"
#include "document/ui/canvas_widget.h"
#include "document/ui/icon_strip_view.h"
#include "document/ui/layers_panel_view.h"
#include "selection/ui/selection_frame_view.h"
#include "shell/ui/main_window.h"
#include "tools/ui/tool_column.h"
#include "widgets/background.h"
#include "widgets/scroll_bars.h"

namespace pictavo {

// The meaning of change.index depends on the part: for Menu it is the position of a top-level
// menu, for Layout a set of kArea bits. Title, Canvas and several others ignore it, which is why
// callers can pass a Title report without an index.
void MainWindow::ModelChanged(ViewChange change) {
    switch (change.part) {
        case ViewPart::Title:
            if (const QString title = ShownTitle(*mEditor); windowTitle() != title)
                setWindowTitle(title);
            return;
        case ViewPart::Canvas:
            return SyncCanvas();
        case ViewPart::Layout:
            return SyncGeometry(change.index);
        case ViewPart::Menu:
            return SyncMenu(change.index);
        case ViewPart::Document:
            return mStrip->SyncEntry(change.index);
        case ViewPart::Documents:
            return mStrip->Grow();
        case ViewPart::Layers:
            return mLayers->SyncFromModel();
        case ViewPart::Tools:
            return mToolColumn->SyncFromModel();
        case ViewPart::Swatch:
            return mColourControls->SyncSwatch(change.index);
        case ViewPart::Readout:
            return mColourControls->SyncReadout(change.index);
        case ViewPart::Brushes:
            return mBrushPanel->SyncShown();
        case ViewPart::Selection:
            return mSelFrame->SyncFromModel();
        case ViewPart::History:
            return;  // the shell turns it into menu enabling
    }
}

void MainWindow::SyncCanvas() {
    FillBackground(mBack, mEditor->backColor);
    // Must be read before setVisible() below, which changes the answer. isHidden() looks at the
    // canvas's own state, so a hidden parent alone does not count as a return, and repeated
    // reports for a shown canvas do not take the focus from another widget.
    const bool comesBack = mEditor->canvasVisible && mCanvas->isHidden();
    mCanvas->setVisible(mEditor->canvasVisible);
    if (comesBack) FocusCanvas();
}

void MainWindow::FocusCanvas() {
    if (mEditor->canvasVisible) mCanvas->setFocus();
}

// The bits are tested independently, so one call may cover several areas. With kAreaBack alone,
// the scroll bars, optEdit and the brushes panel are placed while picBack itself stays put. The
// strip and the layers panel receive the whole set and pick out their own bits.
void MainWindow::SyncGeometry(int areas) {
    const MainLayout& l = mEditor->layout;
    if (areas & kAreaWindow) {
        mTools->setGeometry(l.tbTools);
        mExtra->setGeometry(l.picExtra);
        mBack->setGeometry(l.picBack);
        mFrame1->setGeometry(l.Frame1);
        mColourControls->SyncGeometry();
    }
    mStrip->SyncGeometry(areas);
    if (areas & kAreaBack) {
        ApplyScroll(mHScroll, l.hsEdit, true);
        ApplyScroll(mVScroll, l.vsEdit, true);
        mOptEdit->setGeometry(l.optEdit);
        mBrushes->setGeometry(l.picBrushes);
        // Visibility is applied under kAreaBack only, so a report that shows or hides this panel
        // must carry that bit.
        mBrushes->setVisible(l.brushesVisible);
    }
    mLayers->SyncGeometry(areas);
    if (areas & kAreaBrushes) {
        // The tab bar is always 24 high; the layout supplies only its position and width.
        mBrushTabs->setGeometry(l.tabBrushes.left(), l.tabBrushes.top(), l.tabBrushes.width(), 24);
        mBrushPanel->SyncGeometry();
    }
    if (areas & kAreaCanvas) mCanvas->setGeometry(l.picEdit);
}

void MainWindow::SyncFromModel() {
    // A menu still without items gets them here, because SyncMenu rebuilds whenever the item names
    // differ from those last shown.
    for (int top = 0; top < int(mEditor->menus.Menus().size()); ++top) SyncMenu(top);
    SyncGeometry(kAreaAll);
    mStrip->SyncFromModel();
    mLayers->SyncFromModel();
    mLayers->Rewatch();
    mCanvas->Rewatch();
    SyncCanvas();
    mToolColumn->SyncFromModel();
    mColourControls->SyncFromModel();
    mBrushPanel->SyncShown();
    mSelFrame->SyncFromModel();
    ModelChanged({ViewPart::Title});
}

}  // namespace pictavo
