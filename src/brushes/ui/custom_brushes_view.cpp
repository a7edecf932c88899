#include "brushes/ui/custom_brushes_view.h"

#include <QResizeEvent>
#include <QScrollBar>

#include "brushes/brush_file.h"
#include "brushes/custom_brushes.h"
#include "widgets/background.h"
#include "widgets/surface_view.h"

namespace pictavo {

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
    SyncFromModel();
}

void CustomBrushesView::SyncFromModel() {
    const std::vector<BrushCell>& cells = mModel.Cells();
    while (mCells.size() < cells.size()) {
        const size_t k = mCells.size();
        auto* view = new SurfaceView(
            QStringLiteral("picPre(%1)").arg(k + 1),
            [this, k] { return &mModel.Cells()[k].picture; }, mPicBack);
        view->setCursor(Qt::PointingHandCursor);
        connect(view, &SurfaceView::clicked, this, [this, k] { emit brushClick(int(k)); });
        view->show();
        mCells.push_back(view);
    }
    for (size_t k = 0; k < cells.size(); ++k) {
        mCells[k]->setGeometry(QRect(cells[k].pos, QSize(kPreviewCellSize, kPreviewCellSize)));
        mCells[k]->setToolTip(cells[k].toolTip);
        mCells[k]->Rewatch();
    }
    mPicBack->setGeometry(mModel.PicBack());
    const ScrollBar& vs = mModel.Vs();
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
