#pragma once

#include <vector>

#include <QDialog>

#include "colour/palette.h"

class QFrame;

namespace pictavo {

class Editor;

// frmPal ("调色板"): a fixed 338x277 tool window with the palette picPal (260x260, sunken,
// inner 256x256), "确定" and the preview swatch picClr. A press on picPal shows the colour
// under the pointer in picClr; the chosen colour goes nowhere else.
class PaletteDialog : public QDialog {
    Q_OBJECT
public:
    PaletteDialog(const std::vector<Colour>& colours, QWidget* owner);

    const PaletteForm& form() const { return mForm; }

private:
    void ShowPreview();

    PaletteForm mForm;
    QFrame* mPreview = nullptr;
};

// "调色板" in the Image menu: the current icon's palette, shown modally.
void RunPaletteDialog(Editor& editor, QWidget* owner);

}  // namespace pictavo
