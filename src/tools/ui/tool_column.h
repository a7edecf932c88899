#pragma once

#include <map>
#include <vector>

#include <QImage>
#include <QWidget>

class QToolButton;

namespace pictavo {

class Editor;

// picToolSel(n): the strip's picture with its red marker; presses and moves go to the core.
class ToolStripView : public QWidget {
    Q_OBJECT
public:
    ToolStripView(Editor& editor, int strip, QWidget* parent);
    void SyncFromModel();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Editor& mEditor;
    int mStrip;
    QImage mPicture;
};

// The tool bar tbTools with its eight buttons, and the option strips in picExtra.
class ToolColumn : public QObject {
    Q_OBJECT
public:
    ToolColumn(Editor& editor, QWidget* tbTools, QWidget* picExtra);
    // What ViewPart::Tools reports: the pressed button, the strip shown, its marker.
    void SyncFromModel();

private:
    void Click(int position);
    void ShowToolTips();

    Editor& mEditor;
    QWidget* mParent;
    std::vector<QToolButton*> mButtons;
    std::map<int, ToolStripView*> mStrips;
};

}  // namespace pictavo
