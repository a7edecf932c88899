/*
 * Mirrors a CustomBrushes model in Qt widgets. Scrolling and resizing go to the model first, which
 * limits the scroll value and moves picBack; SyncFromModel then copies the result to the widgets.
 * Cell views are made on the way, once their place comes into sight, and are kept from then on.
 */
#include "brushes/ui/custom_brushes_view.h"

#include <functional>

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include "brushes/brush_file.h"
#include "brushes/custom_brushes.h"
#include "widgets/background.h"
#include "widgets/surface_view.h"

namespace pictavo {

namespace {
// A preview cell: a click is a left-button press and release on the cell.
class BrushCellView : public SurfaceView {
public:
    using SurfaceView::SurfaceView;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Pressing a second button while the left one is held clears mPressed, which cancels the
        // click.
        mPressed = event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the pressed widget even when the pointer has left it, hence the
        // test against rect().
        const bool click = mPressed && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        mPressed = false;
        if (click && onClick) onClick();
    }

private:
    bool mPressed = false;
};
}  // namespace

CustomBrushesView::CustomBrushesView(CustomBrushes& model, const QString& name, QWidget* parent)
    : QWidget(parent),
      mModel(model),
      mPicBack(new QWidget(this)),
      mVs(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(name);
    setAccessibleName(name);
    // Below a short picBack the control shows the same colour.
    FillBackground(this, CustomBrushes::kBackColour);
    mPicBack->setObjectName(QStringLiteral("picBack"));
    mPicBack->setAccessibleName(QStringLiteral("picBack"));
    FillBackground(mPicBack, CustomBrushes::kBackColour);
    mVs->setObjectName(QStringLiteral("vs"));
    connect(mVs, &QScrollBar::valueChanged, this, [this](int value) {
        mModel.Scroll(value);
        SyncFromModel();
    });
    // Cells outside the control's present size get their views from later calls, after a resize or
    // a scroll.
    SyncFromModel();
}

SurfaceView* CustomBrushesView::CellView(size_t k) {
    const BrushCell& cell = mModel.Cells()[k];
    auto* view = new BrushCellView(
        QStringLiteral("picPre(%1)").arg(k + 1), [this, k] { return &mModel.CellPicture(int(k)); },
        mPicBack);
    view->setCursor(Qt::PointingHandCursor);
    view->onClick = [this, k] { emit brushClick(int(k)); };
    // A view is placed only here, which suffices because the model never moves a cell within
    // picBack.
    view->setGeometry(QRect(cell.pos, QSize(kPreviewCellSize, kPreviewCellSize)));
    view->setToolTip(cell.toolTip);
    // A child added to a parent that is already visible stays hidden until shown.
    view->show();
    return view;
}

void CustomBrushesView::SyncFromModel() {
    const std::vector<BrushCell>& cells = mModel.Cells();
    mCells.resize(cells.size(), nullptr);
    // The part of picBack inside the control.
    const QRect sight(0, -mModel.PicBack().top(), width(), height());
    for (size_t k = 0; k < cells.size(); ++k) {
        // Both rectangles are in picBack's pixels: scrolled by 48, picBack's top is -48 and sight
        // starts at y = 48, so a cell at y = 0, 21 pixels high, gets no view yet.
        const QRect place(cells[k].pos, QSize(kPreviewCellSize, kPreviewCellSize));
        if (!mCells[k] && place.intersects(sight)) mCells[k] = CellView(k);
    }
    mPicBack->setGeometry(mModel.PicBack());
    const ScrollBar& vs = mModel.Vs();
    // Without the block, setRange could clamp the bar's old value and send it to the model through
    // valueChanged, calling this method again halfway.
    const QSignalBlocker block(mVs);
    mVs->setGeometry(vs.rect);
    mVs->setRange(0, vs.maximum);
    mVs->setValue(vs.value);
    mVs->setSingleStep(vs.smallChange);
    mVs->setPageStep(vs.largeChange);
    mVs->raise();
}

void CustomBrushesView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    mModel.Resize(event->size());
    SyncFromModel();
}

}  // namespace pictavo
