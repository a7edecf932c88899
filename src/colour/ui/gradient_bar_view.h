#pragma once

#include "widgets/surface_view.h"

namespace pictavo {

class Editor;

// The inside of a gradient bar picClrSel(bar): presses and drags with a button held pick the
// colour under the pointer for that button.
class GradientBarView : public SurfaceView {
    Q_OBJECT
public:
    GradientBarView(Editor& editor, int bar, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Pick(Qt::MouseButtons buttons, QPointF pos);

    Editor& mEditor;
    int mBar;
};

}  // namespace pictavo
