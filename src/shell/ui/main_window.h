#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QMainWindow>

#include "editor/editor.h"
#include "shell/ui/qt_host.h"

class QAction;
class QMenu;
class QPushButton;
class QScrollBar;
class QTabBar;

namespace pictavo {

class BrushPanelView;
class CanvasWidget;
class ColourControls;
class IconStripView;
class LayersPanelView;
class SelectionFrameView;
class PluginSession;
class RecoveryCopies;
class ToolColumn;

// frmMain: a thin wiring of widgets to the Editor. Widgets show what the model owns and
// forward events to core handlers; the model then tells the window what changed (ViewChange)
// and each surface tells its own view where, and only that is brought up to date.
//
// The window is built in two steps so that it appears at once: constructing it makes only the
// frame (size, place, icon); its first show puts the frame on the screen and then starts the
// editor and builds the panels and menus, all before the first paint.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    Editor& editor() { return *mEditor; }
    PluginSession& plugins() { return *mPlugins; }
    CanvasWidget* canvas() const { return mCanvas; }
    QAction* action(const QString& name) const;

    // Shows the window normal, minimised or maximised, as the preferences left it.
    void ShowInSavedState();

    // Once the window shows: the recovery copies left by a crash, then the files named on the
    // command line.
    void OpenStartFiles(const QStringList& paths);

    // Mirrors the whole model into the widgets: geometry, menus, title, pictures. Start-up
    // does it once; after that the model's reports keep the widgets in step.
    void SyncFromModel();

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts the editor and fills the frame: the first show's second step.
    void Build();
    // Lays the client area out for its present size.
    void LayOut();
    void BuildAreas();
    void WireCanvas();
    void ConnectPlugins();
    void BuildBrushesPanel();
    // Applies one report of the model.
    void ModelChanged(ViewChange change);
    void BuildMenuBar();
    void SyncMenu(int top);
    void SyncGeometry(int areas);
    void SyncCanvas();
    // Keys such as D and Ctrl+arrows work at once: at start-up, after a document was picked in
    // the strip and whenever the canvas comes back into view.
    void FocusCanvas();
    void RebuildMenu(QMenu* menu, const MenuItem& model);
    void Trigger(const QString& name);
    void ShowAbout();
    // Shows the menus and the title in the language now shown (the panels follow by themselves).
    void Retranslate();

    QtHost mHost;
    std::unique_ptr<Editor> mEditor;
    std::unique_ptr<PluginSession> mPlugins;
    std::unique_ptr<RecoveryCopies> mRecovery;
    // Build has run to its end.
    bool mStarted = false;
    bool mClosing = false;
    // The user asked to close while the editor waited for a plug-in.
    bool mCloseAfterSending = false;
    std::map<QString, QAction*> mActions;
    std::map<QString, QMenu*> mMenus;

    QWidget* mClient = nullptr;
    QWidget* mTools = nullptr;
    QWidget* mExtra = nullptr;
    QWidget* mBack = nullptr;
    CanvasWidget* mCanvas = nullptr;
    SelectionFrameView* mSelFrame = nullptr;
    QScrollBar* mHScroll = nullptr;
    QScrollBar* mVScroll = nullptr;
    QPushButton* mOptEdit = nullptr;
    QWidget* mBrushes = nullptr;
    QTabBar* mBrushTabs = nullptr;
    QWidget* mFrame1 = nullptr;
    ToolColumn* mToolColumn = nullptr;
    IconStripView* mStrip = nullptr;
    LayersPanelView* mLayers = nullptr;
    ColourControls* mColourControls = nullptr;
    BrushPanelView* mBrushPanel = nullptr;
};

}  // namespace pictavo
