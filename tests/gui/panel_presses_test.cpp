// Which presses reach which handler: the grey editor area, the side panels inside it, the
// swatches and the layer list.
#include <algorithm>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "document/ui/canvas_widget.h"
#include "gui/window_fixture.h"

namespace pictavo {
namespace {

// Counts the colour dialogs that open and cancels each at once.
class ColourDialogs : public QObject {
public:
    // A filter on the application object sees the events of every widget, so a dialog is noticed
    // whoever opens it. Counting lasts as long as this object lives.
    ColourDialogs() { qApp->installEventFilter(this); }
    ~ColourDialogs() override { qApp->removeEventFilter(this); }
    int opened = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QColorDialog*>(watched)) {
                ++opened;
                // The dialog is still in the middle of being shown here. Queuing the rejection
                // lets it finish showing and closes it from the event loop, so the blocked click
                // can return.
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        return false;
    }
};

using PanelPresses = WindowTest;

// Qt passes a mouse press that a widget ignores on to its parent. The panels lie inside the grey
// area, so a press they let through would open the dialog there; the zero rows check that this
// does not happen.
TEST_F(PanelPresses, OnlyALeftPressOnTheGreyAreaOpensItsColourDialog) {
    auto* bar = Find("tbLyr");
    const struct Case {
        const char* where;
        QWidget* widget;
        QPoint at;
        Qt::MouseButton button;
        int dialogs;
    } cases[] = {
        {"grey area", Find("picBack"), QPoint(3, 3), Qt::LeftButton, 1},
        {"grey area, right button", Find("picBack"), QPoint(3, 3), Qt::RightButton, 0},
        {"brushes panel", Find("picBrushes"), QPoint(2, 40), Qt::LeftButton, 0},
        {"between layer thumbnails", Find("picLayersBack"), QPoint(20, 60), Qt::LeftButton, 0},
        {"layer label", Find("lblLyr(1)"), QPoint(2, 2), Qt::LeftButton, 0},
        {"empty end of the layer tool bar", bar, QPoint(bar->width() - 2, bar->height() - 2),
         Qt::LeftButton, 0},
    };
    for (const Case& c : cases) {
        // A new counter for each row, so that a dialog from one case is not added to the next.
        ColourDialogs dialogs;
        QTest::mouseClick(c.widget, c.button, {}, c.at);
        // Gives a dialog that opens from the event loop time to be counted before the check.
        QTest::qWait(20);
        EXPECT_EQ(dialogs.opened, c.dialogs) << c.where;
    }
}

TEST_F(PanelPresses, SwatchesSwapGlyphAndThumbnailsReactToTheLeftButtonOnly) {
    Editor& e = window->editor();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        ColourDialogs dialogs;
        for (const char* swatch : {"picClr(1)", "picClr(2)"})
            QTest::mouseClick(Find(swatch), button, {}, QPoint(5, 5));
        QTest::mouseClick(Find("picTrans"), button, {}, QPoint(5, 5));
        QTest::mouseClick(Find("lblSwitch"), button, {}, QPoint(5, 5));
        QTest::mouseClick(Find("picLyr(2)"), button, {}, QPoint(5, 5));
        QTest::qWait(20);
        EXPECT_EQ(dialogs.opened, 0) << button;
        EXPECT_EQ(e.mColor[1], kBlack) << button;
        EXPECT_EQ(e.mColor[2], kWhite) << button;
        EXPECT_EQ(e.mLayer, 0) << button;
    }
    // The left button makes three changes in turn. The swatch opens one dialog, which is cancelled
    // and leaves colour 2 white; the glyph then swaps black and white, so colour 1 becomes white;
    // the thumbnail selects layer 2.
    ColourDialogs dialogs;
    QTest::mouseClick(Find("picClr(2)"), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseClick(Find("lblSwitch"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(Find("picLyr(2)"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(20);
    EXPECT_EQ(dialogs.opened, 1);
    EXPECT_EQ(e.mColor[1], kWhite);
    EXPECT_EQ(e.mLayer, 2);
}

// A layer's name selects it as its thumbnail does, with the left button only, and gives the
// canvas the keys.
TEST_F(PanelPresses, ALeftClickOnALayersNameSelectsIt) {
    Editor& e = window->editor();
    QTest::mouseClick(Find("lblLyr(3)"), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(e.mLayer, 0);
    // Takes the focus away from the canvas first, so that finding it there afterwards is the work
    // of the click.
    Find("optEdit")->setFocus();
    QTest::mouseClick(Find("lblLyr(3)"), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(e.mLayer, 3);
    EXPECT_TRUE(window->canvas()->hasFocus());
}

// D resets the colours from the first key on: the canvas has the keys at start-up, and again
// after a document is picked in the strip.
TEST_F(PanelPresses, CanvasTakesKeysAtStartUpAndAfterADocumentIsPicked) {
    Editor& e = window->editor();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(QApplication::focusWidget(), window->canvas());
    // White is put in directly so that the reset to black by the D key can be seen.
    e.mColor[1] = kWhite;
    QTest::keyClick(window->canvas(), Qt::Key_D);
    EXPECT_EQ(e.mColor[1], kBlack);
    window->action("mnuFileNew16")->trigger();
    // The focus leaves the canvas again, so the click in the strip has to bring it back.
    Find("optEdit")->setFocus();
    QTest::mouseClick(Find("picIcon(0)"), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(e.mCurrIcon, 0);
    ASSERT_EQ(QApplication::focusWidget(), window->canvas());
    e.mColor[1] = kWhite;
    QTest::keyClick(window->canvas(), Qt::Key_D);
    EXPECT_EQ(e.mColor[1], kBlack);
}

// Whatever the list's scroll value, a press on a layer button lands on that button.
TEST_F(PanelPresses, LayerToolBarStaysOnTopOfTheScrolledList) {
    auto* layers = Find("picLayers");
    auto* bar = Find<QToolBar>("tbLyr");
    auto* scroll = Find<QScrollBar>("vsLyr");
    // A list that cannot scroll would make the loop below test a single position only.
    ASSERT_GT(scroll->maximum(), 0);
    QList<QWidget*> buttons;
    for (QAction* a : bar->actions())
        if (QWidget* b = bar->widgetForAction(a)) buttons << b;
    ASSERT_EQ(buttons.size(), 7);
    // Steps by ten and clamps the last step, so the maximum itself is tested too. With a maximum
    // of 25 the values are 0, 10, 20 and 25, since 30 is still within 25 + 9.
    for (int value = 0; value <= scroll->maximum() + 9; value += 10) {
        scroll->setValue(std::min(value, scroll->maximum()));
        // childAt() returns the topmost child at a point. If the scrolled list covered the tool
        // bar, it would return a part of the list instead of the button.
        for (QWidget* button : buttons)
            EXPECT_EQ(layers->childAt(button->mapTo(layers, button->rect().center())), button)
                << "scrolled to " << value;
    }
    Editor& e = window->editor();
    const LayerVisibility before = e.layerVisibility[0];
    QWidget* hide = bar->widgetForAction(bar->findChild<QAction*>(QStringLiteral("tbLyr(2)")));
    // The click goes to whatever widget lies at the button's place, not to the button directly, so
    // it also fails if something covers it. The list is still scrolled to its end.
    QTest::mouseClick(layers->childAt(hide->mapTo(layers, hide->rect().center())), Qt::LeftButton);
    EXPECT_NE(e.layerVisibility[0], before);
}

}  // namespace
}  // namespace pictavo
