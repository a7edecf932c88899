// How the main window follows the model: each report of the editor (ViewChange) brings up to
// date only the widgets that show what changed; pixels reach the surface views on their own.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include "brushes/ui/brush_panel_view.h"
#include "colour/ui/colour_controls.h"
#include "document/icon_documents.h"
#include "document/ui/canvas_widget.h"
#include "selection/ui/selection_frame_view.h"
#include "shell/ui/main_window.h"
#include "tools/ui/tool_column.h"
#include "widgets/background.h"
#include "widgets/display_text.h"
#include "widgets/surface_view.h"

namespace pictavo {

namespace {

// Qt's ranges run upwards; the model's run from 0 down to a negative maximum.
void ApplyScroll(QScrollBar* bar, const ScrollBar& model, bool negative) {
    QSignalBlocker block(bar);
    bar->setGeometry(model.rect);
    if (negative) {
        bar->setRange(0, -std::min(0, model.maximum));
        bar->setValue(-model.value);
    } else {
        bar->setRange(0, std::max(0, model.maximum));
        bar->setValue(model.value);
    }
    bar->setSingleStep(model.smallChange);
    bar->setPageStep(model.largeChange);
}

}  // namespace

void MainWindow::ModelChanged(ViewChange change) {
    switch (change.part) {
        case ViewPart::Title:
            if (windowTitle() != mEditor->title) setWindowTitle(mEditor->title);
            return;
        case ViewPart::Canvas:
            return SyncCanvas();
        case ViewPart::Layout:
            return SyncGeometry(change.index);
        case ViewPart::Menu:
            return SyncMenu(change.index);
        case ViewPart::Document:
            return SyncStripEntry(change.index);
        case ViewPart::Documents:
            return GrowStrip();
        case ViewPart::Layers:
            return SyncLayersPanel();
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

void MainWindow::GrowStrip() {
    Editor& e = *mEditor;
    const size_t known = mStrip.size();
    while (mStrip.size() < e.icons.size()) {
        const int i = int(mStrip.size());
        auto* view = new SurfaceView(
            QStringLiteral("picIcon(%1)").arg(i), [this, i] { return &mEditor->icons[i].picIcon; },
            mIconsMove);
        connect(view, &SurfaceView::clicked, this, [this, i] { SelectIcon(*mEditor, i); });
        auto* label = new QLabel(mIconsMove);
        label->setObjectName(QStringLiteral("txtIcon(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        FillBackground(label, 0x00C0FFFF);
        QFont small = label->font();
        small.setPixelSize(11);
        label->setFont(small);
        mStrip.emplace_back(view, label);
    }
    // The documents' pictures may have moved with the growth.
    for (size_t i = 0; i < known; ++i) mStrip[i].first->Rewatch();
    for (size_t i = known; i < mStrip.size(); ++i) SyncStripEntry(int(i));
}

void MainWindow::SyncStripEntry(int index) {
    if (index < 0 || index >= int(mStrip.size()) || index >= int(mEditor->icons.size())) return;
    auto [view, label] = mStrip[index];
    const IconDocument& doc = mEditor->icons[index];
    const bool shown = doc.visible && !doc.picIcon.Tag.isEmpty();
    view->move(doc.iconPos);
    label->setGeometry(QRect(doc.labelPos, QSize(Editor::kLabelWidth, Editor::kLabelHeight)));
    const QString text = DisplayText(doc.txtIcon);
    if (label->text() != text) label->setText(text);
    view->setVisible(shown);
    label->setVisible(shown);
}

void MainWindow::SyncLayersPanel() {
    Editor& e = *mEditor;
    for (int l = 0; l < Editor::kLayers; ++l) {
        QLabel* label = mLayerLabels[l];
        const bool struck = e.layerVisibility[l] == LayerVisibility::Invisible;
        if (label->font().strikeOut() == struck) continue;
        QFont f = label->font();
        f.setStrikeOut(struck);
        label->setFont(f);
        label->adjustSize();
    }
    const int top = 8 + 56 * e.mLayer - 5;
    mLayerHighlight->setGeometry(3, top, 145, 58);
}

void MainWindow::SyncCanvas() {
    FillBackground(mBack, mEditor->backColor);
    mCanvas->setVisible(mEditor->canvasVisible);
}

void MainWindow::SyncGeometry(int areas) {
    const MainLayout& l = mEditor->layout;
    if (areas & kAreaWindow) {
        mTools->setGeometry(l.tbTools);
        mExtra->setGeometry(l.picExtra);
        mIconsBack->setGeometry(l.picIconsBack);
        mBack->setGeometry(l.picBack);
        mFrame1->setGeometry(l.Frame1);
        mColourControls->SyncGeometry();
    }
    if (areas & kAreaIcons) {
        mIconsMove->setGeometry(l.picIconsMove);
        ApplyScroll(mIconsScroll, l.vsIcons, false);
    }
    if (areas & kAreaBack) {
        ApplyScroll(mHScroll, l.hsEdit, true);
        ApplyScroll(mVScroll, l.vsEdit, true);
        mOptEdit->setGeometry(l.optEdit);
        mLayers->setGeometry(l.picLayers);
        mLayers->setVisible(l.layersVisible);
        mBrushes->setGeometry(l.picBrushes);
        mBrushes->setVisible(l.brushesVisible);
    }
    if (areas & kAreaLayers) {
        mLayersBack->setGeometry(l.picLayersBack);
        ApplyScroll(mLayersScroll, l.vsLyr, false);
    }
    if (areas & kAreaBrushes) {
        mBrushTabs->setGeometry(l.tabBrushes.left(), l.tabBrushes.top(), l.tabBrushes.width(), 24);
        mBrushPanel->SyncGeometry();
    }
    if (areas & kAreaCanvas) mCanvas->setGeometry(l.picEdit);
}

void MainWindow::SyncFromModel() {
    for (int top = 0; top < int(mEditor->menus.Menus().size()); ++top) SyncMenu(top);
    SyncGeometry(kAreaAll);
    GrowStrip();
    for (int i = 0; i < int(mStrip.size()); ++i) SyncStripEntry(i);
    SyncLayersPanel();
    for (SurfaceView* view : mLayerViews) view->Rewatch();
    mCanvas->Rewatch();
    SyncCanvas();
    mToolColumn->SyncFromModel();
    mColourControls->SyncFromModel();
    mBrushPanel->SyncShown();
    mSelFrame->SyncFromModel();
    ModelChanged({ViewPart::Title});
}

}  // namespace pictavo
