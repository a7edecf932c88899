/*
 * Clicks items of the image and help menus in the real window and checks the layers and the
 * picture shown in the icon strip. Tests that need a mark set a pixel directly, refresh the
 * composed icon and sync the window, then wait for the strip to show the change. Rotation also
 * asks for an angle in a modal box, which a queued callback answers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "document/icon_documents.h"
#include "gui/window_fixture.h"
#include "picture/app_icon_image.h"

namespace pictavo {
namespace {

class ImageMenu : public WindowTest {
protected:
    // Opens a top-level menu with a click on the menu bar and clicks one of its items.
    void ClickMenuItem(const QString& menuName, const QString& itemName) {
        QMenuBar* bar = window->menuBar();
        auto* menu = Find<QMenu>(menuName);
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QAction* item = window->action(itemName);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        // Does not wait for the result, so callers poll for the change they expect.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    // The colour the strip picture's widget shows at (x, y).
    Colour Shown(int x, int y) {
        // Renders the widget and reads the pixel from that image, so the tests see what is painted
        // and not what the model holds.
        return FromQRgb(Find<QWidget>("picIcon(0)")->grab().toImage().pixel(x, y));
    }
};

TEST_F(ImageMenu, ClickOnFlipHorizontallyMirrorsTheLayersAndTheShownStripPicture) {
    Editor& e = window->editor();
    e.picLyr[0].SetPixel(1, 2, kBlack);
    // A pixel set directly on the layer reaches the composed icon only through this refresh, and
    // the strip only through the sync after it.
    RefreshIcon(e);
    window->SyncFromModel();
    ASSERT_EQ(Shown(1, 2), kBlack);
    ClickMenuItem("mnuImage", "mnuImageFlipHo");
    // On a width of 32 the mirror takes x to 31 - x, so 1 becomes 30.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(30, 2) == kBlack; }));
    EXPECT_EQ(Shown(1, 2), kTransparent);
    EXPECT_EQ(e.picLyr[0].GetPixel(1, 2), kTransparent);
    EXPECT_EQ(e.picLyr[0].GetPixel(30, 2), kBlack);
    EXPECT_TRUE(e.CurrentIcon().IsModified());
}

TEST_F(ImageMenu, ClickOnTestIconShowsTheApplicationIcon) {
    ClickMenuItem("mnuHelp", "mnuHelpTest");
    const QImage app = AppIconImage(32);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(16, 16) == FromQRgb(app.pixel(16, 16)); }));
}

TEST_F(ImageMenu, RotateAsksForTheDegreesAndTurnsTheLayer) {
    Editor& e = window->editor();
    // Off both diagonals and away from the centre, so a turn the wrong way would land elsewhere:
    // clockwise, (16, 4) goes to (31 - 4, 16) = (27, 16).
    e.picLyr[0].SetPixel(16, 4, kBlack);
    RefreshIcon(e);
    window->SyncFromModel();
    // The box blocks the menu click until it closes, so the answer is queued beforehand and runs
    // while the box is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Rotate Image");
        EXPECT_EQ(box->labelText(), "Enter degree, 0 - 360");
        box->setTextValue(QStringLiteral("90"));
        box->accept();
    });
    ClickMenuItem("mnuImage", "mnuImageRotate");
    // Clockwise by 90 on 32x32: (sx, sy) lands at (31 - sy, sx).
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.picLyr[0].GetPixel(27, 16) == kBlack; }));
    EXPECT_EQ(e.picLyr[0].GetPixel(16, 4), kTransparent);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(27, 16) == kBlack; }));
    EXPECT_TRUE(e.CurrentIcon().IsModified());
}

}  // namespace
}  // namespace pictavo
