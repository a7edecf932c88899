#include "shell/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>

#include "brushes/ui/brush_panel_view.h"
#include "colour/ui/colour_controls.h"
#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "document/ui/canvas_widget.h"
#include "document/ui/layer_tool_bar.h"
#include "iconfile/document_commands.h"
#include "iconfile/ui/multi_icons_dialog.h"
#include "selection/ui/selection_frame_view.h"
#include "plugins/plugin_session.h"
#include "shell/shell.h"
#include "shell/ui/app_icon.h"
#include "tools/pointer_handlers.h"
#include "tools/ui/tool_column.h"
#include "widgets/display_text.h"
#include "widgets/surface_view.h"

namespace pictavo {

namespace {
QWidget* Area(const QString& name, QWidget* parent, Colour background) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAccessibleName(name);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(ToQRgb(background)));
    w->setPalette(pal);
    return w;
}

void SetBackground(QWidget* w, Colour c) {
    QPalette pal = w->palette();
    if (pal.color(QPalette::Window) == QColor(ToQRgb(c))) return;
    pal.setColor(QPalette::Window, QColor(ToQRgb(c)));
    w->setPalette(pal);
}

// Qt's ranges run upwards; the model's run from 0 down to a negative maximum.
void ApplyScroll(QScrollBar* bar, const ScrollBar& model, bool negative) {
    QSignalBlocker block(bar);
    bar->setGeometry(model.rect);
    if (negative) {
        bar->setRange(0, -std::min(0, model.maximum));
        bar->setValue(-model.value);
    } else {
        bar->setRange(0, std::max(0, model.maximum));
        bar->setValue(model.value);
    }
    bar->setSingleStep(model.smallChange);
    bar->setPageStep(model.largeChange);
}
}  // namespace

MainWindow::MainWindow() : mHost(this), mEditor(std::make_unique<Editor>(mHost)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(AppIcon());
    mHost.SetMainControls([this] { return MenuControls(mEditor->menus); });
    BuildAreas();
    mEditor->frmMIcons = [this] { return RunMultiIconsDialog(gIconFileInfo, this); };
    mCanvas->onDrop = [this](const QString& path) {
        DropFile(*mEditor, path);
        SyncFromModel();
    };
    StartUp(*mEditor);
    ConnectPlugins();
    resize(MainLayout::kStartWidth, MainLayout::kStartHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
    SyncFromModel();
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowInSavedState() {
    switch (mEditor->windowState) {
        case Editor::WindowState::Minimised:
            return showMinimized();
        case Editor::WindowState::Maximised:
            return showMaximized();
        case Editor::WindowState::Normal:
            return show();
    }
}

void MainWindow::OpenFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        OpenNamedFile(*mEditor, path);
        SyncFromModel();
    }
}

QAction* MainWindow::action(const QString& name) const {
    auto it = mActions.find(name);
    return it == mActions.end() ? nullptr : it->second;
}

void MainWindow::BuildAreas() {
    mClient = new QWidget(this);
    setCentralWidget(mClient);
    mTools = Area(QStringLiteral("tbTools"), mClient, kGrey);
    mExtra = Area(QStringLiteral("picExtra"), mClient, kGrey);
    const auto sync = [this] { SyncFromModel(); };
    mToolColumn = new ToolColumn(*mEditor, mTools, mExtra, sync);
    BuildStrip();

    mBack = Area(QStringLiteral("picBack"), mClient, mEditor->backColor);
    mBack->installEventFilter(this);
    mCanvas = new CanvasWidget([this] { return &mEditor->picEdit; }, mBack);
    mSelFrame = new SelectionFrameView(*mEditor, mCanvas);
    WireCanvas();
    mHScroll = new QScrollBar(Qt::Horizontal, mBack);
    mHScroll->setObjectName(QStringLiteral("hsEdit"));
    mVScroll = new QScrollBar(Qt::Vertical, mBack);
    mVScroll->setObjectName(QStringLiteral("vsEdit"));
    auto scrolled = [this] {
        ScrollCanvasTo(*mEditor, -mHScroll->value(), -mVScroll->value());
        SyncFromModel();
    };
    connect(mHScroll, &QScrollBar::valueChanged, this, scrolled);
    connect(mVScroll, &QScrollBar::valueChanged, this, scrolled);
    mOptEdit = new QPushButton(mBack);
    mOptEdit->setObjectName(QStringLiteral("optEdit"));
    mOptEdit->setAccessibleName(QStringLiteral("optEdit"));
    connect(mOptEdit, &QPushButton::clicked, this, [this] {
        ClickOptEdit(*mEditor);
        SyncFromModel();
    });
    BuildLayersPanel();
    BuildBrushesPanel();
    mFrame1 = Area(QStringLiteral("Frame1"), mClient, 0x00C8D0D4);
    mColourControls = new ColourControls(*mEditor, mClient, mFrame1, sync);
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
        SyncFromModel();
    };
    mCanvas->onKey = [this](bool down, int keyCode, int shift) {
        if (down)
            CanvasKeyDown(*mEditor, keyCode, shift);
        else
            CanvasKeyUp(*mEditor, keyCode, shift);
        SyncFromModel();
    };
}

void MainWindow::BuildStrip() {
    mIconsBack = Area(QStringLiteral("picIconsBack"), mClient, kGrey);
    mIconsMove = Area(QStringLiteral("picIconsMove"), mIconsBack, kGrey);
    mIconsScroll = new QScrollBar(Qt::Vertical, mIconsBack);
    mIconsScroll->setObjectName(QStringLiteral("vsIcons"));
    connect(mIconsScroll, &QScrollBar::valueChanged, this, [this](int v) {
        ScrollIcons(*mEditor, v);
        SyncFromModel();
    });
}

void MainWindow::BuildLayersPanel() {
    mLayers = Area(QStringLiteral("picLayers"), mBack, 0x00C8D0D4);
    auto* bar = new QToolBar(mLayers);
    bar->setObjectName(QStringLiteral("tbLyr"));
    bar->setGeometry(0, 0, MainLayout::kPanelWidth, MainLayout::kLayerToolBarHeight);
    FillLayerToolBar(bar, [this](LayerCommand command) {
        RunLayerCommand(*mEditor, command);
        SyncFromModel();
    });
    mLayersBack = Area(QStringLiteral("picLayersBack"), mLayers, 0x0080C0FF);
    mLayerHighlight = new QWidget(mLayersBack);
    mLayerHighlight->setObjectName(QStringLiteral("shpLyrSel"));
    mLayerHighlight->setStyleSheet(QStringLiteral("border: 1px solid #8080ff;"));
    for (int l = 0; l < Editor::kLayers; ++l) {
        auto* view = new SurfaceView(
            QStringLiteral("picLyr(%1)").arg(l), [this, l] { return &mEditor->picLyr[l]; },
            mLayersBack);
        connect(view, &SurfaceView::clicked, this, [this, l] {
            SelectLayer(*mEditor, l);
            if (mEditor->canvasVisible) mCanvas->setFocus();
            SyncFromModel();
        });
        auto* label = new QLabel(l == 0 ? QStringLiteral("背景") : QStringLiteral("层 %1").arg(l),
                                 mLayersBack);
        label->setObjectName(QStringLiteral("lblLyr(%1)").arg(l));
        label->move(64, 16 + 56 * l);
        mLayerViews.push_back(view);
        mLayerLabels.push_back(label);
    }
    mLayersScroll = new QScrollBar(Qt::Vertical, mLayers);
    mLayersScroll->setObjectName(QStringLiteral("vsLyr"));
    connect(mLayersScroll, &QScrollBar::valueChanged, this, [this](int v) {
        mEditor->layout.vsLyr.value = v;
        LayoutLayersPanel(mEditor->layout);
        SyncFromModel();
    });
}

void MainWindow::BuildBrushesPanel() {
    mBrushes = Area(QStringLiteral("picBrushes"), mBack, 0x00C8D0D4);
    mBrushTabs = new QTabBar(mBrushes);
    mBrushTabs->setObjectName(QStringLiteral("tabBrushes"));
    mBrushTabs->addTab(QStringLiteral("画笔"));
    mBrushTabs->addTab(QStringLiteral("画刷"));
    mBrushPanel = new BrushPanelView(*mEditor, mBrushTabs, mBrushes, [this] { SyncFromModel(); });
}

void MainWindow::SyncStrip() {
    Editor& e = *mEditor;
    while (mStrip.size() < e.icons.size()) {
        const int i = int(mStrip.size());
        auto* view = new SurfaceView(
            QStringLiteral("picIcon(%1)").arg(i), [this, i] { return &mEditor->icons[i].picIcon; },
            mIconsMove);
        connect(view, &SurfaceView::clicked, this, [this, i] {
            SelectIcon(*mEditor, i);
            SyncFromModel();
        });
        auto* label = new QLabel(mIconsMove);
        label->setObjectName(QStringLiteral("txtIcon(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, QColor(ToQRgb(0x00C0FFFF)));
        label->setPalette(pal);
        QFont small = label->font();
        small.setPixelSize(11);
        label->setFont(small);
        mStrip.emplace_back(view, label);
    }
    for (size_t i = 0; i < mStrip.size(); ++i) {
        auto [view, label] = mStrip[i];
        if (i >= e.icons.size()) {
            view->hide();
            label->hide();
            continue;
        }
        const IconDocument& doc = e.icons[i];
        const bool shown = doc.visible && !doc.picIcon.Tag.isEmpty();
        view->setGeometry(QRect(doc.iconPos, QSize(doc.picIcon.Width(), doc.picIcon.Height())));
        label->setGeometry(QRect(doc.labelPos, QSize(Editor::kLabelWidth, Editor::kLabelHeight)));
        label->setText(DisplayText(doc.txtIcon));
        view->setVisible(shown);
        label->setVisible(shown);
        view->SyncFromModel();
    }
}

void MainWindow::SyncLayersPanel() {
    Editor& e = *mEditor;
    for (int l = 0; l < Editor::kLayers; ++l) {
        const Surface& s = e.picLyr[l];
        mLayerViews[l]->setGeometry(8, 8 + 56 * l, s.Width(), s.Height());
        mLayerViews[l]->SyncFromModel();
        QFont f = mLayerLabels[l]->font();
        f.setStrikeOut(e.layerVisibility[l] == LayerVisibility::Invisible);
        mLayerLabels[l]->setFont(f);
        mLayerLabels[l]->adjustSize();
    }
    const int top = 8 + 56 * e.mLayer - 5;
    mLayerHighlight->setGeometry(3, top, 145, 58);
}

void MainWindow::SyncGeometry() {
    const MainLayout& l = mEditor->layout;
    mTools->setGeometry(l.tbTools);
    mExtra->setGeometry(l.picExtra);
    mIconsBack->setGeometry(l.picIconsBack);
    mIconsMove->setGeometry(l.picIconsMove);
    ApplyScroll(mIconsScroll, l.vsIcons, false);
    mBack->setGeometry(l.picBack);
    SetBackground(mBack, mEditor->backColor);
    mCanvas->setGeometry(l.picEdit);
    mCanvas->setVisible(mEditor->canvasVisible);
    ApplyScroll(mHScroll, l.hsEdit, true);
    ApplyScroll(mVScroll, l.vsEdit, true);
    mOptEdit->setGeometry(l.optEdit);
    mLayers->setGeometry(l.picLayers);
    mLayers->setVisible(l.layersVisible);
    mLayersBack->setGeometry(l.picLayersBack);
    ApplyScroll(mLayersScroll, l.vsLyr, false);
    mBrushes->setGeometry(l.picBrushes);
    mBrushes->setVisible(l.brushesVisible);
    mBrushTabs->setGeometry(l.tabBrushes.left(), l.tabBrushes.top(), l.tabBrushes.width(), 24);
    mFrame1->setGeometry(l.Frame1);
}

void MainWindow::SyncFromModel() {
    SyncMenus();
    SyncGeometry();
    SyncStrip();
    SyncLayersPanel();
    mCanvas->SyncFromModel();
    mSelFrame->SyncFromModel();
    mToolColumn->SyncFromModel();
    mColourControls->SyncFromModel();
    mBrushPanel->SyncFromModel();
    if (windowTitle() != mEditor->title) setWindowTitle(mEditor->title);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isMinimized() || !mClient) return;
    // A client area below the minimum snaps the window's outer size back to it; the client
    // stays a little smaller, and the next resize leaves it so.
    const QSize enforce = LayoutWindow(mEditor->layout, mClient->size());
    if (enforce.isValid())
        resize(std::max(width(), enforce.width()), std::max(height(), enforce.height()));
    SyncFromModel();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    mEditor->windowState = isMinimized()   ? Editor::WindowState::Minimised
                           : isMaximized() ? Editor::WindowState::Maximised
                                           : Editor::WindowState::Normal;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mBack && event->type() == QEvent::MouseButtonPress) {
        ClickBack(*mEditor);
        SyncFromModel();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ConnectPlugins() {
    mPlugins = std::make_unique<PluginSession>(*mEditor);
    mPlugins->afterMessage = [this] { SyncFromModel(); };
    // A modal dialog runs inside a handler that is not done with the model yet.
    mPlugins->wc.SetDeliveryGate([] { return QApplication::activeModalWidget() == nullptr; });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The editor waits for a plug-in to take a message; it can close once it has.
    if (mPlugins->wc.Sending()) {
        event->ignore();
        return;
    }
    if (mClosing || CloseRequest(*mEditor)) {
        mClosing = true;
        event->accept();
        return;
    }
    event->ignore();
    SyncFromModel();
}

}  // namespace pictavo
