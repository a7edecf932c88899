#include "tools/ui/brush_tabs.h"

#include <QTabBar>
#include <QWidget>

#include "editor/editor.h"
#include "tools/tool_set.h"

namespace pictavo {

namespace {
QWidget* BrowserArea(const QString& name, QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    area->setAccessibleName(name);
    return area;
}
}  // namespace

BrushTabs::BrushTabs(Editor& editor, QTabBar* tabs, QWidget* picBrushes)
    : QObject(tabs),
      mEditor(editor),
      mPens(BrowserArea(QStringLiteral("cbPens"), picBrushes)),
      mBox(BrowserArea(QStringLiteral("cbBox"), picBrushes)) {
    connect(tabs, &QTabBar::currentChanged, this,
            [this](int index) { ClickBrushTab(mEditor, index + 1); });
}

void BrushTabs::SyncGeometry() {
    mPens->setGeometry(mEditor.layout.cbPens);
    mBox->setGeometry(mEditor.layout.cbBox);
}

void BrushTabs::SyncShown() {
    mBox->setVisible(mEditor.cbBoxVisible);
    mBox->raise();
}

}  // namespace pictavo
