#include "brushes/ui/brush_panel_view.h"

#include <QTabBar>
#include <QWidget>

#include "brushes/ui/custom_brushes_view.h"
#include "editor/editor.h"
#include "tools/tool_set.h"

namespace pictavo {

BrushPanelView::BrushPanelView(Editor& editor, QTabBar* tabs, QWidget* picBrushes)
    : QObject(tabs),
      mEditor(editor),
      mBrowsers(editor.host, editor.layout.cbPens.size(), editor.layout.cbBox.size()) {
    SetUpBrushBrowsers(mBrowsers);
    mPens = new CustomBrushesView(mBrowsers.cbPens, QStringLiteral("cbPens"), picBrushes);
    mBox = new CustomBrushesView(mBrowsers.cbBox, QStringLiteral("cbBox"), picBrushes);
    connect(tabs, &QTabBar::currentChanged, this,
            [this](int index) { ClickBrushTab(mEditor, index + 1); });
    auto pick = [this](BrushBrowser browser) {
        return [this, browser](int index) { PickBrush(mEditor, mBrowsers, browser, index); };
    };
    connect(mPens, &CustomBrushesView::brushClick, this, pick(BrushBrowser::Pens));
    connect(mBox, &CustomBrushesView::brushClick, this, pick(BrushBrowser::Boxes));
}

void BrushPanelView::SyncGeometry() {
    mPens->setGeometry(mEditor.layout.cbPens);
    mBox->setGeometry(mEditor.layout.cbBox);
}

void BrushPanelView::SyncShown() {
    mBox->setVisible(mEditor.cbBoxVisible);
    mBox->raise();
}

}  // namespace pictavo
