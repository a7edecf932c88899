/*
 * Checks undo and redo in the real window, through clicks in the edit menu and through keyboard
 * shortcuts. The fixture draws a short line with the mouse, and the tests then watch one pixel of
 * it, the modified flag and the enabled state of the two actions. A second test checks that undo
 * does nothing while a mouse button is held on the canvas.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "document/ui/canvas_widget.h"
#include "gui/window_fixture.h"

namespace pictavo {
namespace {

class HistoryGui : public WindowTest {
protected:
    // Gives the canvas point in the middle of an icon pixel; the zoom is read afresh on each call.
    QPoint At(int px, int py) const {
        const int z = window->editor().mZoom;
        return QPoint(px * z + z / 2, py * z + z / 2);
    }
    // A line along row 5, dragged with the mouse.
    void Stroke() {
        window->editor().mToolType = kToolLine;
        CanvasWidget* canvas = window->canvas();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, At(2, 5));
        QTest::mouseMove(canvas, At(3, 5));
        QTest::mouseMove(canvas, At(4, 5));
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, At(4, 5));
    }
    void Keys(const char* keys) {
        QTest::keySequence(window.get(), QKeySequence(QString::fromLatin1(keys)));
        // Gives events queued by the shortcut time to run before the caller checks the result.
        QTest::qWait(10);
    }
    // Opens "编辑" from the menu bar and clicks one of its items.
    void ClickEditItem(const char* name) {
        QMenuBar* bar = window->menuBar();
        auto* menu = Find<QMenu>(QStringLiteral("mnuEdit"));
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        // The menu has to be open before the position of an item in it can be clicked.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QAction* item = window->action(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        // Waits for the menu to close, so that the next click or key press does not land in it.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }
    bool Enabled(const char* name) {
        return window->action(QString::fromLatin1(name))->isEnabled();
    }
    // (3, 5) is the middle of the line that Stroke draws from (2, 5) to (4, 5).
    Colour Pixel() const { return Colour(window->editor().picLyr[0].GetPixel(3, 5)); }
    bool Modified() const { return window->editor().CurrentIcon().IsModified(); }
};

TEST_F(HistoryGui, MenusAndKeysStepBackAndForth) {
    EXPECT_FALSE(Enabled("mnuEditUndo"));
    EXPECT_FALSE(Enabled("mnuEditRedo"));
    EXPECT_EQ(window->action(QStringLiteral("mnuEditRedo"))->text(), QStringLiteral("重做"));
    Stroke();
    ASSERT_EQ(Pixel(), kBlack);
    EXPECT_TRUE(Enabled("mnuEditUndo"));
    EXPECT_FALSE(Enabled("mnuEditRedo"));

    ClickEditItem("mnuEditUndo");
    EXPECT_EQ(Pixel(), kTransparent);
    // Undoing the only change brings back the unmodified state, not just the pixels.
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(Enabled("mnuEditUndo"));
    EXPECT_TRUE(Enabled("mnuEditRedo"));
    ClickEditItem("mnuEditRedo");
    EXPECT_EQ(Pixel(), kBlack);
    EXPECT_TRUE(Modified());

    // The second Ctrl+Y comes when there is nothing left to redo, so the line stays black. The
    // list ends on an undo, which the check after the loop depends on.
    const struct {
        const char* keys;
        Colour after;
    } presses[] = {{"Ctrl+Z", kTransparent}, {"Ctrl+Y", kBlack}, {"Ctrl+Z", kTransparent},
                   {"Ctrl+Shift+Z", kBlack}, {"Ctrl+Y", kBlack}, {"Ctrl+Z", kTransparent}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.keys);
        Keys(press.keys);
        EXPECT_EQ(Pixel(), press.after);
        EXPECT_EQ(Modified(), press.after == kBlack);
        // The history holds a single stroke, so exactly one of the two actions is enabled at any
        // time: undo while the line is there, redo while it is gone.
        EXPECT_EQ(Enabled("mnuEditUndo"), press.after == kBlack);
        EXPECT_EQ(Enabled("mnuEditRedo"), press.after != kBlack);
    }
    // The composed icon must have followed the last undo as well.
    EXPECT_EQ(window->editor().CurrentIcon().picIcon.GetPixel(3, 5), kTransparent);
}

TEST_F(HistoryGui, UndoWaitsWhileTheButtonIsHeldOnTheCanvas) {
    Stroke();
    CanvasWidget* canvas = window->canvas();
    // Starts a second line and leaves it unfinished, so the shortcut arrives in the middle of a
    // drag.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, At(8, 8));
    Keys("Ctrl+Z");
    EXPECT_EQ(Pixel(), kBlack);
    QTest::mouseMove(canvas, At(9, 8));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, At(9, 8));
    ASSERT_EQ(window->editor().picLyr[0].GetPixel(8, 8), kBlack);
    // With the button up, undo works again and takes back only the second line; the first one
    // stays.
    Keys("Ctrl+Z");
    EXPECT_EQ(window->editor().picLyr[0].GetPixel(8, 8), kTransparent);
    EXPECT_EQ(Pixel(), kBlack);
}

}  // namespace
}  // namespace pictavo
