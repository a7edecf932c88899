/*
 * Shows a palette and previews the colour last pressed. The state lives in mForm: the view draws
 * its picPal, a press goes to its Press method, and ShowPreview then carries picClr to the swatch.
 * The dialog's result is ignored, so OK and the close box end it alike.
 */
#include "iconfile/ui/palette_dialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>

#include "iconfile/icon_palette.h"
#include "widgets/surface_view.h"
#include "widgets/translated.h"

namespace pictavo {

PaletteDialog::PaletteDialog(const std::vector<Colour>& colours, QWidget* owner)
    : QDialog(owner), mForm(colours) {
    setObjectName(QStringLiteral("frmPal"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(338, 277);

    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    border->setLineWidth(2);
    border->setGeometry(8, 8, 260, 260);
    // The view gets a pointer to the surface inside mForm, not a picture of its own.
    auto* palette = new SurfaceView(
        QStringLiteral("picPal"), [this] { return &mForm.picPal; }, border);
    // The inset of 2 equals the frame's line width: 260 less 2 on both sides leaves the 256 of the
    // inner size.
    palette->setGeometry(2, 2, PaletteForm::kInnerSize, PaletteForm::kInnerSize);
    connect(palette, &SurfaceView::clicked, this, [this](Qt::MouseButton, QPoint pos) {
        mForm.Press(pos.x(), pos.y());
        ShowPreview();
    });

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ShowTranslated(this, [this, ok] {
        setWindowTitle(QCoreApplication::translate("PaletteDialog", "调色板"));
        ok->setText(QCoreApplication::translate("PaletteDialog", "确定"));
    });
    ok->setGeometry(272, 8, 57, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    mPreview = new QFrame(this);
    mPreview->setObjectName(QStringLiteral("picClr"));
    mPreview->setAccessibleName(QStringLiteral("picClr"));
    mPreview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    mPreview->setGeometry(272, 40, 57, 57);
    mPreview->setAutoFillBackground(true);
    // Needs mPreview, so it follows the swatch's creation; it shows the form's initial colour
    // before any press.
    ShowPreview();
}

// The new Window colour is visible because the constructor turned on the swatch's background fill.
void PaletteDialog::ShowPreview() {
    QPalette pal = mPreview->palette();
    pal.setColor(QPalette::Window, QColor(ToQRgb(mForm.picClr)));
    mPreview->setPalette(pal);
}

void RunPaletteDialog(Editor& editor, QWidget* owner) {
    PaletteDialog dialog(CurrentIconPalette(editor), owner);
    dialog.exec();
}

}  // namespace pictavo
