/*
 * Drives the editor's colour functions and checks what each one changes: the slots in mColor, the
 * swatches in picClr, the two gradient bars and the text readouts. Slot 1 belongs to the left
 * button and slot 2 to the right. The functions differ in how much they refresh: a pick from a bar
 * leaves the bars as drawn, and a swap leaves both bars and readouts. Answers for the colour
 * dialog are queued in the scripted host before the click that opens it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "colour/colour_state.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "shell/shell.h"

#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
class ColourBar : public EditorTest {
protected:
    // Copies the four texts, in the order red, green, blue and hexadecimal code, so that one
    // comparison covers them.
    std::vector<QString> Readouts() const { return {editor.txtClr.begin(), editor.txtClr.end()}; }
};

using Texts = std::vector<QString>;
}  // namespace

TEST_F(ColourBar, StartsWithBlackAndWhiteBarsAndZeroReadouts) {
    EXPECT_EQ(editor.mColor[1], kBlack);
    EXPECT_EQ(editor.mColor[2], kWhite);
    EXPECT_EQ(editor.picClr[1], kBlack);
    const Surface& bar1 = editor.picClrSel[1];
    const Surface& bar2 = editor.picClrSel[2];
    EXPECT_EQ(bar1.Width(), 253);
    EXPECT_EQ(bar1.GetPixel(0, 0), kBlack);
    EXPECT_EQ(bar2.GetPixel(0, 0), kWhite);
    // 253 columns: the end colour falls on x = 253, just past the last one.
    EXPECT_EQ(bar1.GetPixel(252, 0), Rgb(254, 254, 254));
    EXPECT_EQ(Readouts(), (Texts{"0", "0", "0", "000000"}));
}

TEST(ColourReadouts, ShowDecimalChannelsAndUpperCaseCode) {
    ScriptedHost host;
    Editor editor(host);
    const std::pair<Colour, Texts> cases[] = {
        {0x00808001, {"1", "128", "128", "018080"}},
        {Rgb(10, 0, 255), {"10", "0", "255", "0A00FF"}},
        {kWhite, {"255", "255", "255", "FFFFFF"}},
    };
    for (const auto& [colour, texts] : cases) {
        // The slot is set directly, so ShowColourReadouts has to be called to bring the texts in
        // line with it.
        editor.mColor[2] = colour;
        ShowColourReadouts(editor, 2);
        EXPECT_EQ(Texts(editor.txtClr.begin(), editor.txtClr.end()), texts);
    }
}

TEST_F(ColourBar, DialogMovesTransparentChoiceOffAndRedrawsBars) {
    host.colours.push_back(kTransparent);
    ClickSwatch(editor, 2);
    ASSERT_EQ(host.PromptsOf("colour").size(), 1u);
    EXPECT_EQ(host.PromptsOf("colour")[0].text, QString::number(kWhite));  // preselected
    // The transparent colour is 0, 128, 128. Chosen in the dialog it becomes 1, 128, 128, so the
    // slot holds a visible colour that looks almost the same.
    EXPECT_EQ(editor.mColor[2], 0x00808001u);
    EXPECT_EQ(editor.picClr[2], 0x00808001u);
    EXPECT_EQ(editor.mColor[1], kBlack);
    EXPECT_EQ(Readouts(), (Texts{"1", "128", "128", "018080"}));
    EXPECT_EQ(editor.picClrSel[1].GetPixel(0, 0), kBlack);
    EXPECT_EQ(editor.picClrSel[2].GetPixel(0, 0), 0x00808001);
}

TEST_F(ColourBar, CancelledDialogChangesNothing) {
    // No colour is queued, which the scripted host treats as a cancelled dialog.
    ClickSwatch(editor, 1);
    EXPECT_EQ(editor.mColor[1], kBlack);
    EXPECT_EQ(Readouts(), (Texts{"0", "0", "0", "000000"}));
}

TEST_F(ColourBar, BarPickSetsTheButtonsSlotWithoutRedrawingBars) {
    // Kept to compare at the end: an unchanged revision shows that neither pick drew on the bar.
    const uint64_t revision = editor.picClrSel[1].Revision();
    PickFromGradientBar(editor, 1, 2, 100, 5);  // right button
    // Each column of the 253 adds 255 / 253, so column 100 holds 100.8, rounded to 101, or 65 in
    // hexadecimal.
    EXPECT_EQ(editor.mColor[2], Rgb(101, 101, 101));
    EXPECT_EQ(editor.picClr[2], editor.mColor[2]);
    EXPECT_EQ(Readouts(), (Texts{"101", "101", "101", "656565"}));
    // Slot 2 is grey 101 by now, yet bar 2 still begins with white, because the pick before did
    // not redraw it.
    PickFromGradientBar(editor, 2, 1, 0, 0);  // left button, bar 2 starts white
    EXPECT_EQ(editor.mColor[1], kWhite);
    EXPECT_EQ(editor.picClrSel[1].Revision(), revision);
}

TEST_F(ColourBar, OtherButtonsAndPointsOutsideTheBarPickNothing) {
    PickFromGradientBar(editor, 1, 4, 100, 5);   // middle button
    PickFromGradientBar(editor, 1, 3, 100, 5);   // left and right held together
    // The bar is 253 wide, so its last column is 252.
    PickFromGradientBar(editor, 1, 1, 253, 5);   // dragged past the right edge
    PickFromGradientBar(editor, 1, 1, 100, -1);  // above
    EXPECT_EQ(editor.mColor[1], kBlack);
    EXPECT_EQ(editor.mColor[2], kWhite);
    EXPECT_EQ(Readouts(), (Texts{"0", "0", "0", "000000"}));
}

TEST_F(ColourBar, SwapExchangesSlotsButLeavesBarsAndReadouts) {
    host.colours.push_back(Rgb(10, 0, 255));
    ClickSwatch(editor, 1);
    const Picture bar = editor.picClrSel[1].Snapshot();
    SwapColours(editor);
    EXPECT_EQ(editor.mColor[1], kWhite);
    EXPECT_EQ(editor.mColor[2], Rgb(10, 0, 255));
    EXPECT_EQ(editor.picClr[2], Rgb(10, 0, 255));
    // These are the texts the dialog left for slot 1. That slot is white after the swap, and the
    // readouts do not follow.
    EXPECT_EQ(Readouts(), (Texts{"10", "0", "255", "0A00FF"}));
    EXPECT_EQ(editor.picClrSel[1].Snapshot().Pixels(), bar.Pixels());
}

TEST_F(ColourBar, TransparentSwatchGivesLeftButtonTransparentAndCopiesItsRgb) {
    ClickTransparent(editor);
    EXPECT_EQ(editor.mColor[1], kTransparent);
    EXPECT_EQ(editor.picClr[1], kTransparent);
    EXPECT_EQ(host.clipboardText, QStringLiteral("0,128,128"));
    // The readouts still show black's values, not the 0, 128, 128 that went to the clipboard.
    EXPECT_EQ(Readouts(), (Texts{"0", "0", "0", "000000"}));
}

TEST_F(ColourBar, SwatchControlPickIgnoresOutsideAndSetsSlotBarsAndReadouts) {
    // -1 is what a pick outside the control yields, and it must not reach a slot as if it were a
    // colour.
    PickFromSwatchControl(editor, 1, -1);
    EXPECT_EQ(editor.mColor[1], kBlack);
    PickFromSwatchControl(editor, 1, Rgb(255, 0, 0));
    EXPECT_EQ(editor.mColor[1], Rgb(255, 0, 0));
    // The pick was for slot 1, yet bar 2 now begins with red as well, where it began with white.
    EXPECT_EQ(editor.picClrSel[2].GetPixel(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(Readouts(), (Texts{"255", "0", "0", "FF0000"}));
}
