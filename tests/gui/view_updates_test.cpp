// The widgets learn of changes from the model's reports only. A report that a change forgets
// leaves a widget behind the model, which a full resync would then move: so after every step
// the widgets must already look as a full resync makes them.
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "document/ui/canvas_widget.h"
#include "gui/window_fixture.h"

namespace pictavo {
namespace {

using ViewUpdates = WindowTest;

// What a user can see of every named widget and action.
QStringList Looks(MainWindow& window) {
    // One line for each named widget or action, in the order findChildren returns them. Two
    // results can be compared line by line as long as no named object comes, goes or moves in the
    // object tree between the calls.
    QStringList looks{window.windowTitle()};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        // Positions are relative to the parent widget. isVisibleTo leaves the window's own state
        // out, so a widget counts as shown even while the window is not on the screen.
        QString line = QStringLiteral("%1 %2,%3 %4x%5 shown=%6")
                           .arg(w->objectName())
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->isVisibleTo(&window));
        if (const auto* label = qobject_cast<const QLabel*>(w))
            line += QStringLiteral(" text=%1 struck=%2")
                        .arg(label->text())
                        .arg(label->font().strikeOut());
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            line += QStringLiteral(" text=") + edit->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            line += QStringLiteral(" checked=%1").arg(button->isChecked());
        if (const auto* bar = qobject_cast<const QScrollBar*>(w))
            line += QStringLiteral(" range=%1..%2 value=%3")
                        .arg(bar->minimum())
                        .arg(bar->maximum())
                        .arg(bar->value());
        // The palette's window colour is recorded just for widgets that fill their own background;
        // for the others a different colour there would not mean a different look.
        if (w->autoFillBackground())
            line += QStringLiteral(" back=") + w->palette().color(QPalette::Window).name();
        looks << line;
    }
    for (const QAction* a : window.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            looks << QStringLiteral("%1 %2 checked=%3 enabled=%4 shown=%5")
                         .arg(a->objectName(), a->text())
                         .arg(a->isChecked())
                         .arg(a->isEnabled())
                         .arg(a->isVisible());
    return looks;
}

TEST_F(ViewUpdates, EveryStepLeavesNothingForAFullResync) {
    MainWindow& w = *window;
    // Both helpers return a callable instead of acting at once, so the table below can hold it.
    // The widget or action is looked up when the step runs, not when the table is built.
    auto trigger = [&w](const char* name) {
        return [&w, name] { w.action(QString::fromLatin1(name))->trigger(); };
    };
    auto click = [this](const char* name, QPoint at) {
        return [this, name, at] {
            QTest::mouseClick(Find(QString::fromLatin1(name)), Qt::LeftButton, {}, at);
        };
    };
    auto stroke = [&w] {
        CanvasWidget* canvas = w.canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(15, 15));
        for (int x = 25; x < 120; x += 10) QTest::mouseMove(canvas, QPoint(x, 15));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(115, 15));
    };
    // The steps share one window and each starts from the state the last one left, so their order
    // matters: the canvas is scrolled after zooming in, and the layer is selected before it is
    // hidden.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"start", [] {}},
        {"new 48", trigger("mnuFileNew48")},
        {"new 16", trigger("mnuFileNew16")},
        {"first document", click("picIcon(0)", QPoint(2, 2))},
        {"zoom 500%", trigger("mnuViewZoomSize(5)")},
        {"zoom 2000%", trigger("mnuViewZoomSize(20)")},
        {"scroll the canvas", [this] { Find<QScrollBar>("hsEdit")->setValue(40); }},
        {"grid off", trigger("mnuViewGrid")},
        {"layers panel off", trigger("mnuViewLayers")},
        {"brushes panel off", trigger("mnuViewBrushes")},
        {"both panels on",
         [&] {
             trigger("mnuViewLayers")();
             trigger("mnuViewBrushes")();
         }},
        {"pen stroke", stroke},
        {"layer 3", click("picLyr(3)", QPoint(2, 2))},
        {"hide layer 3",
         [this] {
             auto* bar = Find<QToolBar>("tbLyr");
             QAction* hide = bar->findChild<QAction*>(QStringLiteral("tbLyr(2)"));
             QTest::mouseClick(bar->widgetForAction(hide), Qt::LeftButton);
         }},
        {"box tool", click("tbTools(7)", QPoint(5, 5))},
        {"box strip cell", click("picToolSel(3)", QPoint(30, 50))},
        {"pick from a gradient bar", click("picClrSel(1)", QPoint(100, 5))},
        {"brush tab", [this] { Find<QTabBar>("tabBrushes")->setCurrentIndex(1); }},
        {"Edit menu opens", [this] { emit Find<QMenu>("mnuEdit")->aboutToShow(); }},
        {"close a new document",
         [&] {
             // Close acts on the current document, which the new one has just become.
             trigger("mnuFileNew32")();
             trigger("mnuFileClose")();
         }},
        {"resize",
         [&w] {
             w.resize(900, 700);
             // Lets the resize events and the layout work they cause run before the looks are
             // taken.
             QTest::qWait(20);
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        const QStringList reported = Looks(w);
        // Whatever this call moves was missing from the reports. It also brings the widgets level
        // with the model again, so one missed report does not fail the steps after it as well.
        w.SyncFromModel();
        const QStringList resynced = Looks(w);
        // The loop below uses one index for both lists, so a difference in length has to end the
        // test here.
        ASSERT_EQ(reported.size(), resynced.size()) << name;
        for (int i = 0; i < reported.size(); ++i)
            EXPECT_EQ(reported[i].toStdString(), resynced[i].toStdString()) << name;
    }
}

// The views repaint only the rectangles the surfaces report; what reaches the screen must
// still be the model's pixels.
TEST_F(ViewUpdates, StrokesPaintedPieceByPieceShowTheModelsPixels) {
    Editor& editor = window->editor();
    CanvasWidget* canvas = window->canvas();
    // Lets the first full painting finish, so that the stroke is shown by partial repaints on top
    // of it.
    QTest::qWait(50);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(15, 15));
    for (int x = 25; x < 200; x += 10) {
        // The line slopes: x = 25 gives y = 23, and the last move, x = 195, gives y = 80, where
        // the button is released.
        QTest::mouseMove(canvas, QPoint(x, 15 + x / 3));
        // Running events after each move lets its piece be painted separately. Without this Qt
        // could merge the waiting updates into one larger repaint.
        QTest::qWait(1);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(195, 80));
    QTest::qWait(50);

    // Takes the pixels from the screen on purpose. QWidget::grab would render the view afresh and
    // so hide a piece that was never repainted.
    const auto onScreen = [this](QWidget* view) {
        const QPoint at = view->mapTo(window.get(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const std::pair<QWidget*, const Surface*> views[] = {
        {canvas, &editor.picEdit},
        {Find(QStringLiteral("picIcon(0)")), &editor.icons[0].picIcon},
        {Find(QStringLiteral("picLyr(0)")), &editor.picLyr[0]},
    };
    for (const auto& [view, surface] : views) {
        // Both images are brought to RGB32 before they are compared, so neither the storage format
        // nor alpha can make equal pictures differ.
        const QImage shown = onScreen(view);
        ASSERT_EQ(shown.size(), QSize(surface->Width(), surface->Height()))
            << view->objectName().toStdString();
        EXPECT_EQ(shown, surface->Image().convertToFormat(QImage::Format_RGB32))
            << view->objectName().toStdString();
    }
}

}  // namespace
}  // namespace pictavo
