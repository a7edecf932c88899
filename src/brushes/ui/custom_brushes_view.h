#pragma once

#include <vector>

#include <QWidget>

class QScrollBar;

namespace pictavo {

class CustomBrushes;
class SurfaceView;

// Shows a brush browser (cbPens or cbBox): picBack with the preview cells, scrolled by vs.
// A click on a cell raises brushClick with the brush's index.
class CustomBrushesView : public QWidget {
    Q_OBJECT
public:
    CustomBrushesView(CustomBrushes& model, const QString& name, QWidget* parent);

    // Mirrors the model: picBack, the scroll bar and a view for every cell.
    void SyncFromModel();

signals:
    void brushClick(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CustomBrushes& mModel;
    QWidget* mPicBack;
    QScrollBar* mVs;
    std::vector<SurfaceView*> mCells;
};

}  // namespace pictavo
