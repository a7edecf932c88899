/*
 * Joins the brush tabs and the two browser controls to the editor. A tab change or a cell click
 * updates the editor first and calls `changed` after it, while SyncFromModel carries placement and
 * visibility back to the widgets. The views keep references into mBrowsers, which therefore has to
 * stay in place while they are in use.
 */
#include "brushes/ui/brush_panel_view.h"

#include <QTabBar>
#include <QWidget>

#include "brushes/ui/custom_brushes_view.h"
#include "editor/editor.h"
#include "tools/tool_set.h"

namespace pictavo {

BrushPanelView::BrushPanelView(Editor& editor, QTabBar* tabs, QWidget* picBrushes,
                               std::function<void()> changed)
    : QObject(tabs),
      mEditor(editor),
      mBrowsers(editor.host, editor.layout.cbPens.size(), editor.layout.cbBox.size()) {
    // The lists are filled before the views exist, because each view mirrors its model while being
    // built.
    SetUpBrushBrowsers(mBrowsers);
    mPens = new CustomBrushesView(mBrowsers.cbPens, QStringLiteral("cbPens"), picBrushes);
    mBox = new CustomBrushesView(mBrowsers.cbBox, QStringLiteral("cbBox"), picBrushes);
    connect(tabs, &QTabBar::currentChanged, this, [this, changed](int index) {
        // Qt numbers tabs from 0, so the first tab goes on as 1.
        ClickBrushTab(mEditor, index + 1);
        changed();
    });
    auto pick = [this, changed](BrushBrowser browser) {
        return [this, changed, browser](int index) {
            PickBrush(mEditor, mBrowsers, browser, index);
            changed();
        };
    };
    connect(mPens, &CustomBrushesView::brushClick, this, pick(BrushBrowser::Pens));
    connect(mBox, &CustomBrushesView::brushClick, this, pick(BrushBrowser::Boxes));
}

void BrushPanelView::SyncFromModel() {
    mPens->setGeometry(mEditor.layout.cbPens);
    mBox->setGeometry(mEditor.layout.cbBox);
    mBox->setVisible(mEditor.cbBoxVisible);
    // Both browsers share one spot; on top, a visible cbBox covers cbPens.
    mBox->raise();
}

}  // namespace pictavo
