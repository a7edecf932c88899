/*
 * These tests drive a real main window through its menu actions, mouse wheel, clicks and resizes,
 * and compare the widgets with the editor model behind them. Most take the window from the shared
 * fixture, ready for use. The start-up tests build their own instead, because they must write
 * files to the application folder, attach an observer or minimise the window before it is first
 * shown. They rely on the window filling itself inside the first show(), so whatever is to
 * influence or watch the start has to be in place before that call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "document/ui/canvas_widget.h"
#include "gui/window_fixture.h"

using namespace pictavo;

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, OpensWithTitleSizeStripAndCanvas) {
    EXPECT_EQ(window->windowTitle(), "无标题 - Pictavo");
    EXPECT_EQ(window->size(), QSize(726, 529));
    // The canvas measures icon side times zoom: 32 pixels at the starting zoom of 10 give 320.
    EXPECT_EQ(window->canvas()->size(), QSize(320, 320));
    auto* label = window->findChild<QLabel*>("txtIcon(0)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "无标题\n32x32");
    EXPECT_EQ(window->canvas()->accessibleName(), "picEdit");
}

TEST_F(MainWindowTest, MenusCarryCaptionsShortcutsAndCheckMarks) {
    QStringList tops;
    // Hidden top-level menus stay in the bar's action list, so they are skipped here to compare
    // only what the user sees.
    for (QAction* a : window->menuBar()->actions())
        if (a->isVisible()) tops << a->text();
    EXPECT_EQ(tops, QStringList({"文件", "编辑", "视图", "图像", "过滤器", "帮助"}));
    struct Case {
        const char* name;
        const char* caption;
        const char* key;
    } cases[] = {{"mnuFileNew48", "48x48 Icon", "Ctrl+K"}, {"mnuFileSave", "保存", "Ctrl+S"},
                 {"mnuFileExit", "退出", "Ctrl+Q"},        {"mnuEditDelete", "删除", "Del"},
                 {"mnuViewZoomSize(5)", "500%", "F6"},     {"mnuViewGrid", "网格", "Ctrl+G"},
                 {"mnuViewLayers", "图层", "Ctrl+L"},      {"mnuHelpAbout", "关于...", ""}};
    for (const Case& c : cases) {
        QAction* a = window->action(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), c.caption);
        EXPECT_EQ(a->shortcut(), QKeySequence(c.key));
    }
    EXPECT_TRUE(window->action("mnuViewGrid")->isChecked());
    EXPECT_TRUE(window->action("mnuViewZoomSize(10)")->isChecked());
}

// A 32x32 icon at zoom 5 gives 32 * 5 = 160 pixels a side. The old zoom's check mark must go as
// the new one appears.
TEST_F(MainWindowTest, ZoomMenuResizesTheCanvasWidget) {
    window->action("mnuViewZoomSize(5)")->trigger();
    EXPECT_EQ(window->canvas()->size(), QSize(160, 160));
    EXPECT_TRUE(window->action("mnuViewZoomSize(5)")->isChecked());
    EXPECT_FALSE(window->action("mnuViewZoomSize(10)")->isChecked());
}

namespace {
// Builds a wheel event by hand, where an angle of 120 is one notch and a negative angle turns
// towards the user. sendEvent delivers it synchronously, so the result can be checked on the next
// line. The point (10, 10) lies inside the canvas even at its smallest size, 32x32.
void Wheel(QWidget* target, int angle, Qt::KeyboardModifiers modifiers) {
    const QPointF at(10, 10);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}
}  // namespace

// Ctrl+wheel steps through the zooms a notch at a time; small turns add up.
TEST_F(MainWindowTest, CtrlWheelOnTheCanvasStepsThroughTheZooms) {
    CanvasWidget* canvas = window->canvas();
    Wheel(canvas, 120, Qt::ControlModifier);
    EXPECT_TRUE(window->action("mnuViewZoomSize(20)")->isChecked());
    EXPECT_EQ(canvas->size(), QSize(640, 640));
    Wheel(canvas, 120, Qt::ControlModifier);  // already the largest
    EXPECT_EQ(window->editor().mZoom, 20);
    // Half a notch must not change the zoom yet. The next -60 brings the sum to -120, one full
    // notch, and the zoom drops from 20 to 10.
    Wheel(canvas, -60, Qt::ControlModifier);
    EXPECT_EQ(window->editor().mZoom, 20);
    Wheel(window->canvas(), -60, Qt::ControlModifier);
    EXPECT_EQ(window->editor().mZoom, 10);
    // Two notches in a single event take two steps, from 10 over 5 to 1, where the canvas is as
    // large as the icon itself.
    Wheel(window->canvas(), -240, Qt::ControlModifier);
    EXPECT_EQ(window->editor().mZoom, 1);
    EXPECT_EQ(window->canvas()->size(), QSize(32, 32));
}

// The plain wheel scrolls the canvas down, with Shift to the right.
TEST_F(MainWindowTest, WheelOnTheCanvasScrollsIt) {
    // At zoom 20 the canvas is 640 pixels a side and overflows the editor area, which gives both
    // scroll bars a range. Without a range their values could not move and the checks below would
    // mean nothing.
    window->action("mnuViewZoomSize(20)")->trigger();
    auto* vs = Find<QScrollBar>(QStringLiteral("vsEdit"));
    auto* hs = Find<QScrollBar>(QStringLiteral("hsEdit"));
    ASSERT_GT(vs->maximum(), 0);
    ASSERT_GT(hs->maximum(), 0);
    Wheel(window->canvas(), -120, Qt::NoModifier);
    EXPECT_GT(vs->value(), 0);
    EXPECT_EQ(hs->value(), 0);
    // Scrolling moves the canvas widget itself, so scrolling down shows as a negative y and
    // scrolling right as a negative x.
    EXPECT_LT(window->canvas()->y(), 0);
    Wheel(window->canvas(), -120, Qt::ShiftModifier);
    EXPECT_GT(hs->value(), 0);
    EXPECT_LT(window->canvas()->x(), 0);
    EXPECT_EQ(window->editor().mZoom, 20);
}

TEST_F(MainWindowTest, HidingBothPanelsGivesTheCanvasTheWholeArea) {
    window->action("mnuViewLayers")->trigger();
    window->action("mnuViewBrushes")->trigger();
    auto* layers = window->findChild<QWidget*>("picLayers");
    auto* vs = window->findChild<QWidget*>("vsEdit");
    EXPECT_FALSE(layers->isVisible());
    auto* back = window->findChild<QWidget*>("picBack");
    // QRect::right() is the last column inside the rectangle, hence width - 1 for a scroll bar
    // that touches the right edge.
    EXPECT_EQ(vs->geometry().right(), back->width() - 1);
}

TEST_F(MainWindowTest, ClickOnAStripPictureSelectsItsDocument) {
    Editor& e = window->editor();
    e.picLyr[0].SetPixel(0, 0, kBlack);
    e.RunCommand("mnuViewGrid");
    // The layer is set directly in the model, so SyncFromModel() has to carry it to the widgets
    // before the click. Starting from 2 makes the return to layer 0 visible.
    e.mLayer = 2;
    window->SyncFromModel();
    auto* icon = window->findChild<QWidget*>("picIcon(0)");
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(e.mLayer, 0);
    EXPECT_EQ(e.picLyr[0].GetPixel(0, 0), kBlack);
}

TEST_F(MainWindowTest, ShrinkingBelowTheMinimumSnapsBack) {
    // 600x450 is under both minimum sides and ends at 680x500, while 700x520 is above both and is
    // kept.
    window->resize(600, 450);
    EXPECT_EVENTUALLY_EQ(window->size(), QSize(680, 500));
    window->resize(700, 520);
    EXPECT_EVENTUALLY_EQ(window->size(), QSize(700, 520));
}

// Started minimised, the window is laid out for its real size once restored.
TEST_F(MainWindowTest, RestoringFromAMinimisedStartLaysOut) {
    // A window of its own is needed because the fixture's has already been shown normally.
    MainWindow restored;
    restored.showMinimized();
    // Lets the event loop handle the minimised start before the window is restored.
    QTest::qWait(20);
    restored.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&restored));
    const QSize client = restored.centralWidget()->size();
    auto* back = restored.findChild<QWidget*>("picBack");
    auto* frame = restored.findChild<QWidget*>("Frame1");
    EXPECT_EVENTUALLY_EQ(back->width(), client.width() - 64);
    EXPECT_EQ(frame->y(), client.height() - 57);
}

// A language pack may set a read-out's text; it stands until that colour value changes.
TEST(LanguagePackWindow, ReadoutTextOfThePackStandsUntilTheColourChanges) {
    AppFolder home;
    // The pack must be on disk before the window starts. A line such as "txtClr:0=Red" addresses
    // the control named txtClr(0).
    ASSERT_TRUE(
        home.Write(QStringLiteral("lan.lpk"), "form=frmMain\r\ntxtClr:0=Red\r\ntxtClr:3=Code\r\n"));
    {
        MainWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* red = window.findChild<QLineEdit*>(QStringLiteral("txtClr(0)"));
        auto* code = window.findChild<QLineEdit*>(QStringLiteral("txtClr(3)"));
        ASSERT_TRUE(red && code);
        EXPECT_EQ(red->text(), QStringLiteral("Red"));
        EXPECT_EQ(code->text(), QStringLiteral("Code"));
        // A click on the second gradient bar picks a colour for the left button.
        auto* bar = window.findChild<QWidget*>(QStringLiteral("picClrSel(2)"));
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(200, 8));
        EXPECT_NE(code->text(), QStringLiteral("Code"));
    }
}

// The frame reaches the screen before anything that fills it is built, so the window appears
// at once; a window never shown never starts, and closing it leaves the preferences alone.
TEST(MainWindowStart, TheFrameIsShownBeforeItIsFilled) {
    AppFolder home;
    // Zoom 5 differs from the usual starting value of 10, so finding it in the editor later shows
    // that the preferences were read.
    ASSERT_TRUE(home.Write(QStringLiteral("prefs.ini"), "[Main]\r\nZOOM=5\r\n"));
    QFile prefs(home.Path(QStringLiteral("prefs.ini")));
    {
        MainWindow unshown;
        EXPECT_EQ(unshown.centralWidget(), nullptr);
        EXPECT_TRUE(unshown.close());
    }
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_EQ(prefs.readAll(), "[Main]\r\nZOOM=5\r\n");
    prefs.close();

    MainWindow window;
    struct FirstWidget : QObject {
        QWidget* window;
        bool seen = false;
        bool frameWasShown = false;
        bool eventFilter(QObject*, QEvent* event) override {
            // ChildAdded is also sent for children that are not widgets, and only the first widget
            // counts.
            if (event->type() == QEvent::ChildAdded && !seen &&
                static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
                seen = true;
                // windowHandle() is null until the native window exists, so it is tested before
                // use.
                frameWasShown = window->windowHandle() && window->windowHandle()->isVisible();
            }
            return false;
        }
    } first;
    first.window = &window;
    // Installed between construction and show(), so the filter sees the first widget added while
    // the window fills.
    window.installEventFilter(&first);
    window.show();
    EXPECT_TRUE(first.seen);
    EXPECT_TRUE(first.frameWasShown);
    EXPECT_EQ(window.editor().mZoom, 5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.canvas()->isVisible());
    window.removeEventFilter(&first);
}

// A message of the start-up runs events while the window is still being filled: the panels show
// only once all are made, and all of them do.
TEST(MainWindowStart, AMessageDuringStartUpLeavesNoPanelHidden) {
    AppFolder home;
    ASSERT_TRUE(
        home.Write(QStringLiteral("Brushes/short.ccp"), "draw\r\ndot x2,y2\r\n<pre>.,.,.</pre>"));

    MainWindow window;
    QString message;
    // Starts as true so that the test also fails if no message ever appears.
    bool clientShownDuringMessage = true;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        message = box->text();
        clientShownDuringMessage = window.centralWidget()->isVisible();
        box->accept();
    });
    // show() does not return until the message box is answered. The timer therefore starts first
    // and fires inside the box's own event loop, doing nothing until a box is up.
    answer.start(10);
    window.show();
    answer.stop();
    EXPECT_TRUE(message.startsWith(QStringLiteral("此画笔的预览不完整。")));
    EXPECT_FALSE(clientShownDuringMessage);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"Frame1", "picTrans", "picBrushes", "picLayers", "tbTools"}) {
        auto* panel = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_TRUE(panel->isVisible()) << name;
    }
    EXPECT_TRUE(window.menuBar()->isVisible());
}
