#include "tools/ui/tool_column.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

#include "editor/editor.h"
#include "tools/tool_set.h"
#include "tools/ui/text_dialog.h"
#include "tools/ui/tool_pictures.h"
#include "widgets/translated.h"

namespace pictavo {

namespace {
constexpr int kButtonWidth = 30;
constexpr int kButtonHeight = 26;
constexpr int kStripTop = 4;
}  // namespace

ToolStripView::ToolStripView(Editor& editor, int strip, QWidget* parent)
    : QWidget(parent), mEditor(editor), mStrip(strip), mPicture(StripPicture(strip)) {
    const QString name = QStringLiteral("picToolSel(%1)").arg(strip);
    setObjectName(name);
    setAccessibleName(name);
    setMouseTracking(true);
    resize(mPicture.size());
    hide();
}

void ToolStripView::SyncFromModel() {
    setVisible(mEditor.shownToolStrip == mStrip);
    move(mEditor.toolStripLeft, kStripTop);
    update();
}

void ToolStripView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, mPicture);
    p.setPen(QColor(255, 0, 0));
    p.setBrush(Qt::NoBrush);
    const QPoint marker = mEditor.shpToolSel[mStrip];
    p.drawRect(marker.x(), marker.y(), kStripCell - 1, kStripCell - 1);
}

void ToolStripView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    PressToolStrip(mEditor, mStrip, pos.x(), pos.y());
}

void ToolStripView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QString tip = StripToolTip(mStrip, pos.x(), pos.y());
    if (tip != toolTip()) {
        setToolTip(tip);
        if (QToolTip::isVisible()) QToolTip::showText(event->globalPosition().toPoint(), tip, this);
    }
}

ToolColumn::ToolColumn(Editor& editor, QWidget* tbTools, QWidget* picExtra)
    : QObject(tbTools), mEditor(editor), mParent(tbTools) {
    for (int position = 1; position <= kToolButtons; ++position) {
        const ToolButton model = ToolBarButton(position);
        auto* button = new QToolButton(tbTools);
        button->setObjectName(QStringLiteral("tbTools(%1)").arg(position));
        button->setProperty("tag", QString::number(model.tag));
        button->setIcon(ToolButtonPicture(position));
        button->setIconSize(QSize(16, 16));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setGeometry((position - 1) % 2 * kButtonWidth, (position - 1) / 2 * kButtonHeight,
                            kButtonWidth, kButtonHeight);
        connect(button, &QToolButton::clicked, this, [this, position] { Click(position); });
        mButtons.push_back(button);
    }
    for (int strip : {1, 3, 5, 10}) mStrips[strip] = new ToolStripView(editor, strip, picExtra);
    ShowTranslated(tbTools, [this] { ShowToolTips(); });
}

void ToolColumn::ShowToolTips() {
    for (int position = 1; position <= kToolButtons; ++position) {
        QToolButton* button = mButtons[position - 1];
        button->setToolTip(
            QCoreApplication::translate("MainWindow", ToolBarButton(position).toolTip));
        button->setAccessibleName(button->toolTip());
    }
}

void ToolColumn::Click(int position) {
    const ToolBarResult result = ClickToolBar(mEditor, position);
    if (result != ToolBarResult::OpenTextDialog) return;
    // The text button opens a dialog and stays up: the model's pressed button, not the
    // button's own toggle, decides.
    SyncFromModel();
    RunTextDialog(mEditor, mParent->window());
}

void ToolColumn::SyncFromModel() {
    for (int i = 0; i < kToolButtons; ++i) mButtons[i]->setChecked(mEditor.tbToolsPressed == i + 1);
    for (auto& [strip, view] : mStrips) view->SyncFromModel();
}

}  // namespace pictavo
