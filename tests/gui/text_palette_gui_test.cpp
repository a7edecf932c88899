/*
 * These tests work the colour swatches, the text dialog and the palette dialog with simulated
 * input, then check the editor's colours, pixels and tool. The dialogs are modal and block the
 * call that opens them, so each test first queues its steps with OnModal and only then makes the
 * click or triggers the action that opens the dialog. Two further fixtures write a language pack
 * before the window starts and check the captions and fonts that result.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "colour/color_picker.h"
#include "gui/window_fixture.h"
#include "iconfile/ui/palette_dialog.h"
#include "tools/ui/text_dialog.h"

using namespace pictavo;

namespace {

using TextPaletteGui = WindowTest;

// Runs `act` on the modal dialog of type D once it is shown; the dialog is closed afterwards
// whatever `act` did, so that a failing test cannot hang.
template <typename D>
void OnModal(std::function<void(D*)> act) {
    // The timer fires once an event loop runs, which is the dialog's own, so OnModal must be
    // called before the dialog is opened. The lambda holds a copy of `act` because OnModal has
    // returned by then.
    QTimer::singleShot(0, [act] {
        // The cast gives null both when no modal widget is up and when it is of another type.
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return;
        act(dialog);
        // After a step that has already closed the dialog, such as a click on cmdOk, there is
        // nothing left to reject.
        if (dialog->isVisible()) dialog->reject();
    });
}

// Counts the pixels that equal the colour exactly; each comparison adds 0 or 1.
int64_t Count(const Surface& s, Colour c) {
    int64_t n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) n += s.GetPixel(x, y) == c;
    return n;
}

TEST_F(TextPaletteGui, SwatchControlPicksIntoTheButtonsSlot) {
    QWidget* cp = Find(QStringLiteral("cp"));
    ASSERT_TRUE(cp);
    // Cells are 16 pixels apart with one closing line, so 14 columns give 14 * 16 + 1 = 225 and
    // two rows give 33. The point (40, 24) used below is column 2 of row 1, index 14 + 2 = 16.
    EXPECT_EQ(cp->size(), QSize(225, 33));
    // Cell 17 of the default palette is red, in the second row.
    QTest::mousePress(cp, Qt::LeftButton, {}, QPoint(16 * 2 + 8, 16 + 8));
    // Checked before the release, because the colour is taken on the press. The left button fills
    // slot 1 and the right button slot 2.
    EXPECT_EQ(window->editor().mColor[1], DefaultPalette()[16]);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtClr(3)"))->text(), QStringLiteral("FF0000"));
    QTest::mouseRelease(cp, Qt::LeftButton, {}, QPoint(16 * 2 + 8, 16 + 8));
    QTest::mousePress(cp, Qt::RightButton, {}, QPoint(16 * 5 + 3, 3));
    EXPECT_EQ(window->editor().mColor[2], 0x00808001u);
    QTest::mouseRelease(cp, Qt::RightButton, {}, QPoint(16 * 5 + 3, 3));
    // The middle button picks nothing, so slot 2 keeps the colour of the right press.
    QTest::mousePress(cp, Qt::MiddleButton, {}, QPoint(8, 8));
    EXPECT_EQ(window->editor().mColor[2], 0x00808001u);
    QTest::mouseRelease(cp, Qt::MiddleButton, {}, QPoint(8, 8));
}

TEST_F(TextPaletteGui, TextDialogPrintsThroughSetFontAndKeepsTheTool) {
    Editor& e = window->editor();
    OnModal<TextDialog>([](TextDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmText"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("文本工具"));
        EXPECT_EQ(dialog->size(), QSize(366, 99));
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("cmbX"))->count(), 31);
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("cmbSize"))->currentText(),
                  QStringLiteral("8"));
        auto* sizes = dialog->findChild<QComboBox*>(QStringLiteral("cmbSize"));
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("24")));
        // setCurrentIndex() does not emit textActivated, which Qt keeps for a choice made by the
        // user, so the signal is sent by hand.
        emit sizes->textActivated(QStringLiteral("24"));
        auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtText"));
        QTest::keyClicks(text, QStringLiteral("WM"));
        EXPECT_EQ(text->font().pointSize(), 24);
        // The number of black pixels depends on how the font is drawn, so only a lower bound is
        // checked.
        EXPECT_GT(Count(dialog->form().picTemp, kBlack), 20);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    });
    // The click returns only after the dialog has closed, so the layer can be checked right away.
    QTest::mouseClick(Find<QToolButton>(QStringLiteral("tbTools(2)")), Qt::LeftButton);
    EXPECT_GT(Count(e.picLyr[0], kBlack), 20);
    EXPECT_TRUE(e.CurrentIcon().IsModified());
    // The text tool acts once and does not stay selected: the pen remains the tool and the text
    // button is not left checked.
    EXPECT_EQ(e.mToolType, kToolPen);
    EXPECT_FALSE(Find<QToolButton>(QStringLiteral("tbTools(2)"))->isChecked());
}

TEST_F(TextPaletteGui, ClosingTheTextDialogByItsFrameDiscardsTheText) {
    Editor& e = window->editor();
    OnModal<TextDialog>([](TextDialog* dialog) {
        QTest::keyClicks(dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtText")),
                         QStringLiteral("WM"));
        // Closes the dialog without cmdOk, so the typed text must not reach the layer or mark the
        // icon as modified.
        dialog->close();
    });
    QTest::mouseClick(Find<QToolButton>(QStringLiteral("tbTools(2)")), Qt::LeftButton);
    EXPECT_EQ(Count(e.picLyr[0], kBlack), 0);
    EXPECT_FALSE(e.CurrentIcon().IsModified());
}

TEST_F(TextPaletteGui, PaletteDialogShowsTheCollectedColoursAndPreviewsAPick) {
    Editor& e = window->editor();
    // Written before the dialog opens, so that this colour is among those it collects.
    e.CurrentIcon().picIcon.SetPixel(5, 5, Rgb(10, 20, 30));
    OnModal<PaletteDialog>([](PaletteDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("调色板"));
        EXPECT_EQ(dialog->size(), QSize(338, 277));
        QWidget* palette = dialog->findChild<QWidget*>(QStringLiteral("picPal"));
        ASSERT_TRUE(palette);
        EXPECT_EQ(dialog->form().picPal.GetPixel(8, 8), kBlack);
        // x = 24 falls in the second cell (24 / 16 = 1), which holds the collected colour; the
        // first cell, checked above, is black.
        QTest::mouseClick(palette, Qt::RightButton, {}, QPoint(16 + 8, 8));
        EXPECT_EQ(dialog->form().picClr, Rgb(10, 20, 30));
        // The preview widget shows the pick as its background, so the colour is read from its
        // palette's Window role.
        EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("picClr"))
                      ->palette()
                      .color(QPalette::Window),
                  QColor(10, 20, 30));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    });
    window->action(QStringLiteral("mnuImagePal"))->trigger();
}

// The real window started with the shipped English pack as lan.lpk.
class EnglishWindow : public WindowTest {
protected:
    void SetUp() override {
        // The pack has to be in place before the base SetUp() starts the window, which reads it
        // while starting.
        QFile::copy(QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../share/Languages/"
                                                                 "English.lpk")),
                    home.Path(QStringLiteral("lan.lpk")));
        WindowTest::SetUp();
    }
};

TEST_F(EnglishWindow, MenusLabelsAndTabsReadEnglish) {
    QStringList menus;
    // Hidden menus are not filtered out here, so the plug-in menu is listed as well.
    for (QAction* top : window->menuBar()->actions()) menus << top->text();
    EXPECT_EQ(menus, QStringList({"File", "Edit", "View", "Image", "Filters", "Plug-ins", "Help"}));
    EXPECT_EQ(window->action(QStringLiteral("mnuImagePal"))->text(), QStringLiteral("Palette"));
    // The placeholder of the empty recent list keeps its Chinese text under the English pack.
    EXPECT_EQ(window->action(QStringLiteral("mnuFileRecentFiles(0)"))->text(),
              QStringLiteral("(空)"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblLyr(0)"))->text(), QStringLiteral("Background"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblLyr(4)"))->text(), QStringLiteral("Layer 4"));
    auto* tabs = Find<QTabBar>(QStringLiteral("tabBrushes"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Pens"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Boxes"));
}

class FontPackWindow : public WindowTest {
protected:
    void SetUp() override {
        // The escaped bytes are the UTF-8 form of the caption expected in the test below. The font
        // lines stand ahead of lblLyr:1 and take effect on that label.
        ASSERT_TRUE(home.Write(QStringLiteral("lan.lpk"),
                               "form=frmMain\r\nfontname=WenQuanYi Micro Hei\r\nfontsize=14\r\n"
                               "lblLyr:1=\xe5\x9b\xbe\xe5\xb1\x82\xe4\xb8\x80\r\noptEdit=?\r\n"));
        WindowTest::SetUp();
    }
};

TEST_F(FontPackWindow, ControlLinesSetCaptionAndFont) {
    auto* label = Find<QLabel>(QStringLiteral("lblLyr(1)"));
    EXPECT_EQ(label->text(), QStringLiteral("图层一"));
    EXPECT_EQ(label->font().pointSize(), 14);
    EXPECT_EQ(label->font().family(), QStringLiteral("WenQuanYi Micro Hei"));
    // lblLyr(2) is not named in the pack, so it must keep the default size, taken here from a
    // fresh QLabel.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblLyr(2)"))->font().pointSize(),
              QLabel().font().pointSize());
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("optEdit"))->text(), QStringLiteral("?"));
}

}  // namespace
