/*
 * Builds the colour widgets and ties them to the Editor, which holds the colours and the read-out
 * texts. Input goes one way: the event filter and the picker's callback hand it to the colour
 * handlers, which take only the editor. Display goes the other way: the Sync methods copy the
 * editor's values into the widgets, so a click handler here never updates a widget itself.
 */
#include "colour/ui/colour_controls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "colour/colour_state.h"
#include "colour/ui/color_picker_view.h"
#include "colour/ui/gradient_bar_view.h"
#include "editor/editor.h"
#include "widgets/pixel_art.h"
#include "widgets/translated.h"

namespace pictavo {

namespace {
// The swatch control cp sits at the colour bar's left, then the bars, then the read-outs.
constexpr QRect kPicker{0, 4, 225, 33};
constexpr Colour kPickerBack = 0x00E0E0E0;
constexpr int kBarLeft = 228;
constexpr int kBarTop = 6;
constexpr int kBarGap = 24;
constexpr int kReadoutLeft = 488;

// Swatches are coloured through the Window role and read-outs through Base. Setting a palette
// makes Qt update the widget, so a colour that is already shown returns early.
void SetColour(QWidget* w, QPalette::ColorRole role, Colour c) {
    QPalette pal = w->palette();
    if (pal.color(role) == QColor(ToQRgb(c))) return;
    pal.setColor(role, QColor(ToQRgb(c)));
    w->setPalette(pal);
}

QFrame* Swatch(const QString& name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setAccessibleName(name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A child widget does not fill its background by default, so without this the Window colour
    // set by SetColour would not show inside the frame.
    frame->setAutoFillBackground(true);
    return frame;
}

// The swap glyph: the "q" of the Webdings symbol font where it is installed, else a double
// arrow of our own.
QLabel* SwapGlyph(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblSwitch"));
    label->setAccessibleName(QStringLiteral("lblSwitch"));
    label->setAlignment(Qt::AlignCenter);
    // Asks for the one family; listing them all would cost the start-up more.
    if (QFontDatabase::hasFamily(QStringLiteral("Webdings"))) {
        label->setFont(QFont(QStringLiteral("Webdings"), 12));
        label->setText(QStringLiteral("q"));
        return label;
    }
    label->setPixmap(PixelArt({
        "................",
        "....kk..........",
        "...kkk..........",
        "..kkkkkkkkkk....",
        "...kkk.....k....",
        "....kk.....k....",
        "...........k....",
        "...........k....",
        "...........k....",
        "........kkkkkkk.",
        ".........kkkkk..",
        "..........kkk...",
        "...........k....",
        "................",
    }));
    return label;
}
}  // namespace

// The client widget is the QObject parent and so deletes this object with itself. The editor is
// held by reference and must outlive it.
ColourControls::ColourControls(Editor& editor, QWidget* client, QWidget* frame1)
    : QObject(client), mEditor(editor) {
    BuildSwatches(client);
    BuildBarsAndReadouts(frame1);
}

void ColourControls::BuildSwatches(QWidget* client) {
    // Made right first so that the left-button swatch lies on top where they overlap.
    mSwatches[2] = Swatch(QStringLiteral("picClr(2)"), client);
    mSwatches[1] = Swatch(QStringLiteral("picClr(1)"), client);
    mSwitch = SwapGlyph(client);
    mTrans = Swatch(QStringLiteral("picTrans"), client);
    // The texts are looked up inside the callback, so each run of it uses the translation
    // installed at that moment.
    ShowTranslated(mTrans, [this] {
        mSwatches[2]->setToolTip(QCoreApplication::translate("MainWindow", "Right Button Color"));
        mSwatches[1]->setToolTip(QCoreApplication::translate("MainWindow", "Left Button Color"));
        mTrans->setToolTip(QCoreApplication::translate("MainWindow", "Transparent Color"));
    });
    // Replaces the sunken panel that Swatch gives every frame.
    mTrans->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Set once here, because the transparent colour is a constant; no Sync method touches this
    // swatch.
    SetColour(mTrans, QPalette::Window, kTransparent);
    // Frames and labels have no click signal, so their presses are caught in eventFilter. A widget
    // left out of this list would not react to clicks.
    for (QWidget* w : {static_cast<QWidget*>(mSwatches[1]), static_cast<QWidget*>(mSwatches[2]),
                       static_cast<QWidget*>(mSwitch), static_cast<QWidget*>(mTrans)})
        w->installEventFilter(this);
}

void ColourControls::BuildBarsAndReadouts(QWidget* frame1) {
    auto* cp = new ColorPickerView(QStringLiteral("cp"), kPicker.width(), kPicker.height(),
                                   kPickerBack, frame1);
    cp->move(kPicker.topLeft());
    FillDefaultPalette(cp->picker());
    // The callback uses this object, so it must live for as long as the picker can raise picks.
    cp->onPick = [this](int button, int64_t colour) {
        PickFromSwatchControl(mEditor, button, colour);
    };
    // Bars are numbered from 1 as in the editor, and mBars[0] stays null, as does mSwatches[0].
    // Loops over either array must start at 1.
    for (int bar = 1; bar <= 2; ++bar) {
        auto* frame = new QFrame(frame1);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(2);
        // Bar 1 lands at y = 6 and bar 2 at y = 30. The frame line of 2 pixels leaves 253 by 16
        // inside, which is why the view is moved to (2, 2).
        frame->setGeometry(kBarLeft, kBarTop + (bar - 1) * kBarGap, 257, 20);
        mBars[bar] = new GradientBarView(mEditor, bar, frame);
        mBars[bar]->move(2, 2);
    }
    const Colour backgrounds[] = {0x00C0C0FF, 0x00C0FFC0, 0x00FFC0C0, kWhite};
    // Three boxes for red, green and blue with the code below them: its width of 128 is three
    // boxes of 40 and two gaps of 4.
    const QRect places[] = {{kReadoutLeft, kBarTop, 40, 20},
                            {kReadoutLeft + 44, kBarTop, 40, 20},
                            {kReadoutLeft + 88, kBarTop, 40, 20},
                            {kReadoutLeft, kBarTop + kBarGap, 128, 20}};
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(frame1);
        edit->setObjectName(QStringLiteral("txtClr(%1)").arg(i));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        edit->setGeometry(places[i]);
        SetColour(edit, QPalette::Base, backgrounds[i]);
        mReadouts[i] = edit;
    }
    // Shows what the editor already holds. A text that is still empty equals the initial entry in
    // mShownReadouts and is skipped.
    for (int i = 0; i < int(mReadouts.size()); ++i) SyncReadout(i);
    mReadouts[0]->setAccessibleName(QStringLiteral("Red"));
    mReadouts[1]->setAccessibleName(QStringLiteral("Green"));
    mReadouts[2]->setAccessibleName(QStringLiteral("Blue"));
    mReadouts[3]->setAccessibleName(QStringLiteral("RRGGBB"));
}

// Other slots are ignored; slot 0 has no widget behind it.
void ColourControls::SyncSwatch(int slot) {
    if (slot == 1 || slot == 2) SetColour(mSwatches[slot], QPalette::Window, mEditor.picClr[slot]);
}

void ColourControls::SyncReadout(int index) {
    if (index < 0 || index >= int(mReadouts.size())) return;
    const QString& text = mEditor.txtClr[index];
    if (mShownReadouts[size_t(index)] == text) return;
    mShownReadouts[size_t(index)] = text;
    mReadouts[index]->setText(text);
}

// Only copies rectangles, so the layout must have been worked out before this is called.
void ColourControls::SyncGeometry() {
    const MainLayout& l = mEditor.layout;
    mSwatches[1]->setGeometry(l.picClr1);
    mSwatches[2]->setGeometry(l.picClr2);
    mSwitch->setGeometry(l.lblSwitch);
    mTrans->setGeometry(l.picTrans);
}

void ColourControls::SyncFromModel() {
    SyncGeometry();
    for (int slot = 1; slot <= 2; ++slot) SyncSwatch(slot);
    // The bars draw from the editor's own surfaces, so there are no pixels to copy here.
    for (int bar = 1; bar <= 2; ++bar) mBars[bar]->Rewatch();
    for (int i = 0; i < int(mReadouts.size()); ++i) SyncReadout(i);
}

// The type check comes first because the cast to QMouseEvent is valid only for mouse events. A
// handled press returns true, which stops it from reaching the widget; everything else goes to the
// base class, which lets it through.
bool ColourControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    // Like any click, these react to the left button only.
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    if (watched == mSwatches[1] || watched == mSwatches[2]) {
        // The watched pointer is the only record of which swatch was hit, so it is turned back
        // into the slot number here.
        ClickSwatch(mEditor, watched == mSwatches[1] ? 1 : 2);
    } else if (watched == mSwitch) {
        SwapColours(mEditor);
    } else if (watched == mTrans) {
        ClickTransparent(mEditor);
    } else {
        return QObject::eventFilter(watched, event);
    }
    return true;
}

}  // namespace pictavo
