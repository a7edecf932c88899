/*
 * Holds the actions of the colour bar, which work on two colour slots, 1 and 2. A choice is stored
 * in picClr and mColor together, then shown in the txtClr readouts, which are read from mColor and
 * so must follow the store. Choices from the dialog or the swatch control also redraw both
 * gradient bars around the new colour.
 */
#include "colour/colour_state.h"

#include "colour/gradient_bar.h"
#include "editor/editor.h"
#include "picture/colour.h"

namespace pictavo {

namespace {
// Width and height inside the sunken border of a 257x20 bar.
constexpr int kBarWidth = 253;
constexpr int kBarHeight = 16;

void SetSlot(Editor& editor, int slot, Colour c) {
    editor.picClr[slot] = c;
    editor.mColor[slot] = c;
}

// Bar 1 runs from black to the chosen colour, bar 2 from it to white.
void DrawBarsAround(Editor& editor, Colour c) {
    DrawGradientBar(editor.picClrSel[1], kBlack, c);
    DrawGradientBar(editor.picClrSel[2], c, kWhite);
}

bool IsSlot(int slot) {
    return slot == 1 || slot == 2;
}
}  // namespace

void SetUpColourBar(Editor& editor) {
    for (int bar = 1; bar <= 2; ++bar) editor.picClrSel[bar] = Surface(kBarWidth, kBarHeight);
    DrawGradientBar(editor.picClrSel[1], kBlack, kWhite);
    // At start-up bar 2 runs from white to black; the first DrawBarsAround makes it end in white
    // instead.
    DrawGradientBar(editor.picClrSel[2], kWhite, kBlack);
    editor.picClr[1] = kBlack;
    // picClr(2) starts in the window colour, which is white here.
    editor.picClr[2] = kWhite;
    editor.txtClr = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("000000")};
}

QString ColourCode(Colour c) {
    const RgbParts parts = SplitRgb(c);
    QString code;
    for (int v : {parts.red, parts.green, parts.blue})
        code += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    return code;
}

void ShowColourReadouts(Editor& editor, int slot) {
    const Colour c = editor.mColor[slot];
    const RgbParts parts = SplitRgb(c);
    editor.txtClr[0] = QString::number(parts.red);
    editor.txtClr[1] = QString::number(parts.green);
    editor.txtClr[2] = QString::number(parts.blue);
    editor.txtClr[3] = ColourCode(c);
}

void ClickSwatch(Editor& editor, int slot) {
    if (!IsSlot(slot)) return;
    const std::optional<Colour> chosen = editor.host.ChooseColour(editor.picClr[slot]);
    // A cancelled dialog leaves slots, bars and readouts as they were.
    if (!chosen) return;
    Colour c = *chosen & 0x00FFFFFF;
    // A colour equal to kTransparent would count as transparent, so it moves up by one, to the
    // value of the palette's sixth entry.
    if (c == kTransparent) c += 1;
    SetSlot(editor, slot, c);
    DrawBarsAround(editor, c);
    ShowColourReadouts(editor, slot);
}

void PickFromGradientBar(Editor& editor, int bar, int buttons, int x, int y) {
    // With both buttons held the value is neither 1 nor 2, and nothing is picked.
    if (!IsSlot(bar) || !IsSlot(buttons)) return;
    const Surface& surface = editor.picClrSel[bar];
    if (!surface.Contains(x, y)) return;
    // The bars are not redrawn, so further picks during a drag read the same gradient.
    SetSlot(editor, buttons, Colour(surface.GetPixel(x, y)));
    ShowColourReadouts(editor, buttons);
}

// Stores `c` as it comes: unlike in ClickSwatch, kTransparent is kept.
void TakePickedColour(Editor& editor, int slot, Colour c) {
    if (!IsSlot(slot)) return;
    SetSlot(editor, slot, c);
    DrawBarsAround(editor, c);
    ShowColourReadouts(editor, slot);
}

void PickFromSwatchControl(Editor& editor, int button, int64_t colour) {
    // This test must precede the mask, which would turn the -1 of a pointer outside the control
    // into 0xFFFFFF, white.
    if (colour < 0) return;
    TakePickedColour(editor, button, Colour(colour) & 0x00FFFFFF);
}

void SwapColours(Editor& editor) {
    std::swap(editor.picClr[1], editor.picClr[2]);
    // mColor is copied from the swapped picClr, so both agree afterwards; bars and readouts stay
    // unchanged.
    editor.mColor[1] = editor.picClr[1];
    editor.mColor[2] = editor.picClr[2];
}

void ClickTransparent(Editor& editor) {
    // Only slot 1 can be set this way, and its readouts keep the previous colour.
    SetSlot(editor, 1, kTransparent);
    const RgbParts parts = SplitRgb(kTransparent);
    editor.host.SetClipboardText(
        QStringLiteral("%1,%2,%3").arg(parts.red).arg(parts.green).arg(parts.blue));
}

}  // namespace pictavo
