#include "shell/ui/main_window.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

#include "brushes/ui/brush_panel_view.h"
#include "colour/ui/colour_controls.h"
#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "document/ui/canvas_widget.h"
#include "document/ui/icon_strip_view.h"
#include "document/ui/layers_panel_view.h"
#include "iconfile/document_commands.h"
#include "iconfile/recovery.h"
#include "iconfile/ui/multi_icons_dialog.h"
#include "plugins/plugin_session.h"
#include "selection/ui/selection_frame_view.h"
#include "shell/preferences.h"
#include "shell/shell.h"
#include "shell/ui/app_icon.h"
#include "tools/pointer_handlers.h"
#include "tools/ui/tool_column.h"
#include "widgets/background.h"
#include "widgets/translated.h"

namespace pictavo {

MainWindow::MainWindow() : mHost(this), mEditor(std::make_unique<Editor>(mHost)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(AppIcon());
    resize(MainLayout::kStartWidth, MainLayout::kStartHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // Centred, but never above or left of the screen's top-left corner: a window larger
        // than the screen keeps its title and menu bar reachable.
        const QPoint centred = avail.center() - QPoint(width() / 2, height() / 2);
        move(std::max(centred.x(), avail.left()), std::max(centred.y(), avail.top()));
    }
}

MainWindow::~MainWindow() {
    // The views stop watching the model's surfaces while both still exist.
    mEditor->views.Listen(nullptr);
    delete takeCentralWidget();
}

void MainWindow::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    // The frame is on the screen by now; what fills it is built before its first paint.
    if (visible && !mClient) Build();
}

void MainWindow::Build() {
    mHost.SetMainControls([this] { return MenuControls(mEditor->menus); });
    BuildAreas();
    menuBar()->hide();
    BuildMenuBar();
    mEditor->views.Listen([this](ViewChange change) {
        ModelChanged(change);
        FollowEnabling(*mEditor, change);
    });
    mEditor->frmMIcons = [this](const IconFileInfo& info) {
        return RunMultiIconsDialog(info, this);
    };
    mCanvas->onDrop = [this](const QString& path) { DropFile(*mEditor, path); };
    StartUp(*mEditor);
    mRecovery = std::make_unique<RecoveryCopies>(*mEditor);
    EnableMenuItems(*mEditor);
    ConnectPlugins();
    SyncFromModel();
    // The layout places the menu bar and the client area at once, so the panels can be laid
    // out.
    mClient->show();
    menuBar()->show();
    layout()->activate();
    mStarted = true;
    LayOut();
    FocusCanvas();
}

void MainWindow::ShowInSavedState() {
    // Read ahead of start-up, which runs once the frame is shown.
    switch (SavedWindowState()) {
        case Editor::WindowState::Minimised:
            return showMinimized();
        case Editor::WindowState::Maximised:
            return showMaximized();
        case Editor::WindowState::Normal:
            return show();
    }
}

void MainWindow::OpenStartFiles(const QStringList& paths) {
    pictavo::OpenStartFiles(*mEditor, *mRecovery, paths);
}

QAction* MainWindow::action(const QString& name) const {
    auto it = mActions.find(name);
    return it == mActions.end() ? nullptr : it->second;
}

void MainWindow::BuildAreas() {
    // Hidden until it is whole: a message of the start-up runs events, and a client area shown
    // then would show half its panels, and the panels made after it not at all.
    mClient = new QWidget(this);
    mClient->hide();
    setCentralWidget(mClient);
    mTools = NamedArea(QStringLiteral("tbTools"), mClient, kGrey);
    mExtra = NamedArea(QStringLiteral("picExtra"), mClient, kGrey);
    mToolColumn = new ToolColumn(*mEditor, mTools, mExtra);
    mStrip = new IconStripView(*mEditor, mClient);
    mStrip->onSelected = [this] { FocusCanvas(); };

    mBack = NamedArea(QStringLiteral("picBack"), mClient, mEditor->backColor);
    mBack->installEventFilter(this);
    mCanvas = new CanvasWidget([this] { return &mEditor->picEdit; }, mBack);
    mCanvas->installEventFilter(this);
    mSelFrame = new SelectionFrameView(*mEditor, mCanvas);
    WireCanvas();
    mHScroll = new QScrollBar(Qt::Horizontal, mBack);
    mHScroll->setObjectName(QStringLiteral("hsEdit"));
    mVScroll = new QScrollBar(Qt::Vertical, mBack);
    mVScroll->setObjectName(QStringLiteral("vsEdit"));
    auto scrolled = [this] { ScrollCanvasTo(*mEditor, -mHScroll->value(), -mVScroll->value()); };
    connect(mHScroll, &QScrollBar::valueChanged, this, scrolled);
    connect(mVScroll, &QScrollBar::valueChanged, this, scrolled);
    mOptEdit = new QPushButton(mBack);
    mOptEdit->setObjectName(QStringLiteral("optEdit"));
    mOptEdit->setAccessibleName(QStringLiteral("optEdit"));
    connect(mOptEdit, &QPushButton::clicked, this, [this] { ClickOptEdit(*mEditor); });
    mLayers = new LayersPanelView(*mEditor, mBack, mCanvas);
    BuildBrushesPanel();
    mFrame1 = NamedArea(QStringLiteral("Frame1"), mClient, 0x00C8D0D4);
    mColourControls = new ColourControls(*mEditor, mClient, mFrame1);
}

void MainWindow::WireCanvas() {
    mCanvas->onPointer = [this](CanvasWidget::Pointer kind, int button, int shift, int x, int y) {
        switch (kind) {
            case CanvasWidget::Pointer::Down:
                CanvasMouseDown(*mEditor, button, shift, x, y);
                break;
            case CanvasWidget::Pointer::Move:
                CanvasMouseMove(*mEditor, button, shift, x, y);
                break;
            case CanvasWidget::Pointer::Up:
                CanvasMouseUp(*mEditor, button, shift, x, y);
                break;
        }
    };
    mCanvas->onZoomSteps = [this](int steps) { StepZoom(*mEditor, steps); };
    mCanvas->onKey = [this](bool down, int keyCode, int shift) {
        if (down)
            CanvasKeyDown(*mEditor, keyCode, shift);
        else
            CanvasKeyUp(*mEditor, keyCode, shift);
    };
}

void MainWindow::BuildBrushesPanel() {
    mBrushes = NamedArea(QStringLiteral("picBrushes"), mBack, 0x00C8D0D4);
    mBrushTabs = new QTabBar(mBrushes);
    mBrushTabs->setObjectName(QStringLiteral("tabBrushes"));
    mBrushTabs->addTab(QString());
    mBrushTabs->addTab(QString());
    ShowTranslated(mBrushTabs, [tabs = mBrushTabs] {
        tabs->setTabText(0, QCoreApplication::translate("MainWindow", "画笔"));
        tabs->setTabText(1, QCoreApplication::translate("MainWindow", "画刷"));
    });
    mBrushPanel = new BrushPanelView(*mEditor, mBrushTabs, mBrushes);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized()) LayOut();
}

void MainWindow::LayOut() {
    if (!mStarted) return;
    // A client area below the minimum snaps the window's outer size back to it; the client
    // stays a little smaller, and the next resize leaves it so.
    const QSize enforce = LayoutWindow(mEditor->layout, mClient->size());
    if (enforce.isValid())
        resize(std::max(width(), enforce.width()), std::max(height(), enforce.height()));
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) return Retranslate();
    if (event->type() != QEvent::WindowStateChange) return;
    mEditor->windowState = isMinimized()   ? Editor::WindowState::Minimised
                           : isMaximized() ? Editor::WindowState::Maximised
                                           : Editor::WindowState::Normal;
    // Resizes while minimised were not laid out, nor was the first size of a minimised start.
    if (!isMinimized()) LayOut();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mBack && event->type() == QEvent::MouseButtonPress) {
        // Presses that a panel or its children leave unhandled bubble up here: only a left
        // press on the grey area itself is a click on picBack.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && !mBack->childAt(press->position().toPoint()))
            ClickBack(*mEditor);
        return true;
    }
    if ((watched == mBack || watched == mCanvas) && event->type() == QEvent::Wheel) {
        // The wheel over the canvas or around it scrolls vertically, with Shift horizontally,
        // as the scroll bar itself would for a plain turn; Ctrl+wheel zooms the canvas.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) return watched == mBack;
        QScrollBar* bar = wheel->modifiers() & Qt::ShiftModifier ? mHScroll : mVScroll;
        QWheelEvent plain(wheel->position(), wheel->globalPosition(), wheel->pixelDelta(),
                          wheel->angleDelta(), wheel->buttons(), Qt::NoModifier, wheel->phase(),
                          wheel->inverted(), wheel->source());
        if (bar->isVisible()) QApplication::sendEvent(bar, &plain);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ConnectPlugins() {
    mPlugins = std::make_unique<PluginSession>(*mEditor);
    // A close asked for while the editor waits for a plug-in runs once the handler that sent
    // is done, from the event loop.
    connect(&mPlugins->wc, &WinConnect::SendingEnded, this, [this] {
        if (std::exchange(mCloseAfterSending, false))
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A window never shown has no work and must not write preferences; one still starting (a
    // message of its start-up is up) stays open until it has started.
    if (!mStarted) return event->setAccepted(!mClient);
    if (mPlugins->wc.Sending()) {
        mCloseAfterSending = true;
        event->ignore();
        return;
    }
    if (mClosing || CloseRequest(*mEditor)) {
        mClosing = true;
        event->accept();
        return;
    }
    event->ignore();
}

}  // namespace pictavo
