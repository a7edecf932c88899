#pragma once

#include <vector>

#include <QWidget>

class QScrollBar;

namespace pictavo {

class CustomBrushes;
class SurfaceView;

// Shows a brush browser (cbPens or cbBox): picBack with the preview cells, scrolled by vs.
// A cell gets its view when it first comes into sight. A left-button press and release on the
// same cell raises brushClick with the brush's index.
class CustomBrushesView : public QWidget {
    Q_OBJECT
public:
    CustomBrushesView(CustomBrushes& model, const QString& name, QWidget* parent);

    // Mirrors the model: picBack, the scroll bar and a view for every cell in sight.
    void SyncFromModel();

signals:
    void brushClick(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SurfaceView* CellView(size_t k);

    CustomBrushes& mModel;
    QWidget* mPicBack;
    QScrollBar* mVs;
    std::vector<SurfaceView*> mCells;  // by cell; null until the cell has been in sight
};

}  // namespace pictavo
