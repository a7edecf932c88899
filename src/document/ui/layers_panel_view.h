#pragma once

#include <vector>

#include <QObject>

class QLabel;
class QScrollBar;
class QWidget;

namespace pictavo {

class Editor;
class SurfaceView;

// The layers panel picLayers on picBack: the layer tool bar tbLyr on top, and under it the list
// picLayersBack with one row per layer (the thumbnail picLyr(l), the label lblLyr(l), struck
// through while the layer is hidden), the highlight shpLyrSel on the current layer's row and
// the scroll bar vsLyr. A left click on a thumbnail or a label selects that layer, then gives
// `canvas` the keyboard focus while the canvas shows.
class LayersPanelView : public QObject {
    Q_OBJECT
public:
    LayersPanelView(Editor& editor, QWidget* picBack, QWidget* canvas);

    // What ViewPart::Layers reports: the labels' strike-through and the highlight.
    void SyncFromModel();
    // picLayers's place and visibility (kAreaBack), the list's with its scroll bar (kAreaLayers).
    void SyncGeometry(int areas);
    // The thumbnails watch the working layers anew.
    void Rewatch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Select(int layer);

    Editor& mEditor;
    QWidget* mCanvas;
    QWidget* mLayers;
    QWidget* mLayersBack;
    QWidget* mHighlight;
    QScrollBar* mScroll;
    std::vector<SurfaceView*> mThumbnails;
    std::vector<QLabel*> mLabels;
};

}  // namespace pictavo
