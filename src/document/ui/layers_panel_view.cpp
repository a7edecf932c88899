/*
 * Builds the widgets of the layers panel and keeps them in step with the editor's state, in both
 * directions. Clicks go through Select to the editor. A scroll changes only the layout's
 * rectangles, and SyncGeometry later puts those on the widgets, while SyncFromModel copies
 * visibility and the current layer to the rows. Thumbnails and labels lie in two lists with the
 * layer number as the shared index.
 */
#include "document/ui/layers_panel_view.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>

#include "document/layers.h"
#include "document/ui/layer_tool_bar.h"
#include "editor/editor.h"
#include "widgets/background.h"
#include "widgets/scroll_bars.h"
#include "widgets/surface_view.h"
#include "widgets/translated.h"

namespace pictavo {

// Qt parents own all the widgets, and picBack owns this object too. The editor is held by
// reference and must outlive it. The highlight gets its row only once SyncFromModel runs.
LayersPanelView::LayersPanelView(Editor& editor, QWidget* picBack, QWidget* canvas)
    : QObject(picBack),
      mEditor(editor),
      mCanvas(canvas),
      mLayers(NamedArea(QStringLiteral("picLayers"), picBack, 0x00C8D0D4)) {
    auto* bar = new QToolBar(mLayers);
    bar->setObjectName(QStringLiteral("tbLyr"));
    bar->setGeometry(0, 0, MainLayout::kPanelWidth, MainLayout::kLayerToolBarHeight);
    FillLayerToolBar(bar, [this](LayerCommand command) { RunLayerCommand(mEditor, command); });
    mLayersBack = NamedArea(QStringLiteral("picLayersBack"), mLayers, 0x0080C0FF);
    // Created before the thumbnails and labels, so it is stacked beneath them; on top it would
    // cover its row and take the clicks.
    mHighlight = new QWidget(mLayersBack);
    mHighlight->setObjectName(QStringLiteral("shpLyrSel"));
    mHighlight->setStyleSheet(QStringLiteral("border: 1px solid #8080ff;"));
    for (int l = 0; l < Editor::kLayers; ++l) {
        auto* view = new SurfaceView(
            QStringLiteral("picLyr(%1)").arg(l), [this, l] { return &mEditor.picLyr[l]; },
            mLayersBack);
        view->move(LayerThumbnailPos(l));
        connect(view, &SurfaceView::clicked, this, [this, l](Qt::MouseButton button) {
            if (button == Qt::LeftButton) Select(l);
        });
        auto* label = new QLabel(mLayersBack);
        label->setObjectName(QStringLiteral("lblLyr(%1)").arg(l));
        label->move(LayerLabelPos(l));
        ShowTranslated(label, [label, l] {
            // Layer 0 is the background, the others show their index, 1 to 4. No Qt layout manages
            // the label, so it must be resized whenever its text changes.
            label->setText(l == 0 ? QCoreApplication::translate("MainWindow", "背景")
                                  : QCoreApplication::translate("MainWindow", "层 %1").arg(l));
            label->adjustSize();
        });
        // The name selects its layer as the thumbnail does.
        label->installEventFilter(this);
        mThumbnails.push_back(view);
        mLabels.push_back(label);
    }
    // The list scrolls up behind the tool bar, which stays on top and clickable.
    bar->raise();
    mScroll = new QScrollBar(Qt::Vertical, mLayers);
    mScroll->setObjectName(QStringLiteral("vsLyr"));
    // LayoutLayersPanel clamps the stored value before it moves the list. Qt emits valueChanged
    // only for a different value, so setting the same one again does not come back here.
    connect(mScroll, &QScrollBar::valueChanged, this, [this](int v) {
        mEditor.layout.vsLyr.value = v;
        LayoutLayersPanel(mEditor.layout);
    });
}

void LayersPanelView::Select(int layer) {
    SelectLayer(mEditor, layer);
    if (mEditor.canvasVisible) mCanvas->setFocus();
}

bool LayersPanelView::eventFilter(QObject* watched, QEvent* event) {
    const auto label = std::find(mLabels.begin(), mLabels.end(), watched);
    if (label == mLabels.end() || event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    // The label's position in mLabels is its layer number. A press of another button selects
    // nothing but is still consumed below.
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Select(int(label - mLabels.begin()));
    return true;
}

void LayersPanelView::SyncFromModel() {
    for (int l = 0; l < Editor::kLayers; ++l) {
        QLabel* label = mLabels[l];
        const bool struck = mEditor.layerVisibility[l] == LayerVisibility::Invisible;
        if (label->font().strikeOut() == struck) continue;
        QFont f = label->font();
        f.setStrikeOut(struck);
        label->setFont(f);
        label->adjustSize();
    }
    mHighlight->setGeometry(LayerHighlight(mEditor.mLayer));
}

// The areas are bit flags, so one call may carry both groups: kAreaBack with kAreaLayers is 12 and
// runs both branches.
void LayersPanelView::SyncGeometry(int areas) {
    const MainLayout& l = mEditor.layout;
    if (areas & kAreaBack) {
        mLayers->setGeometry(l.picLayers);
        mLayers->setVisible(l.layersVisible);
    }
    if (areas & kAreaLayers) {
        mLayersBack->setGeometry(l.picLayersBack);
        ApplyScroll(mScroll, l.vsLyr, false);
    }
}

void LayersPanelView::Rewatch() {
    for (SurfaceView* view : mThumbnails) view->Rewatch();
}

}  // namespace pictavo
