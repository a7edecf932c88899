#pragma once

#include <QRect>
#include <QWidget>

namespace pictavo {

class Editor;

// shpSel: the select tool's frame as a dotted outline over the canvas. A child of the canvas
// widget that shows the frame the model holds (canvas pixels) and lets the pointer through.
class SelectionFrameView : public QWidget {
    Q_OBJECT
public:
    SelectionFrameView(const Editor& editor, QWidget* canvas);

    // Follows the model's frame: its place, its size and whether it is shown.
    void SyncFromModel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Editor& mEditor;
};

}  // namespace pictavo
