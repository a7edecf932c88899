#pragma once

#include <array>

#include <QObject>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace pictavo {

class Editor;
class GradientBarView;

// The colour widgets: swatches picClr(1), picClr(2), the swap glyph lblSwitch and the
// transparent swatch picTrans in the tool column; the swatch control cp, the gradient bars
// picClrSel(1), picClrSel(2) and the read-outs txtClr(0..3) in the colour bar Frame1.
class ColourControls : public QObject {
    Q_OBJECT
public:
    ColourControls(Editor& editor, QWidget* client, QWidget* frame1);
    // What ViewPart::Swatch and ViewPart::Readout report, and the swatches' places.
    void SyncSwatch(int slot);
    void SyncReadout(int index);
    void SyncGeometry();
    // Everything, the bars watched anew.
    void SyncFromModel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSwatches(QWidget* client);
    void BuildBarsAndReadouts(QWidget* frame1);

    Editor& mEditor;
    std::array<QFrame*, 3> mSwatches{};
    QLabel* mSwitch = nullptr;
    QFrame* mTrans = nullptr;
    std::array<GradientBarView*, 3> mBars{};
    std::array<QLineEdit*, 4> mReadouts{};
    // The model's read-out texts last shown: a language pack's text in a read-out stands
    // until the model's text changes.
    std::array<QString, 4> mShownReadouts;
};

}  // namespace pictavo
