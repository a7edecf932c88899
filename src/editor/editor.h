#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QRect>
#include <QString>
#include <QUndoStack>

#include "editor/host.h"
#include "editor/layout.h"
#include "editor/menu_model.h"
#include "editor/view_changes.h"
#include "picture/picture.h"
#include "picture/surface.h"

namespace pictavo {

// Whether a working layer takes part in the composed icon. It belongs to the slot picLyr(L),
// not to the picture in it or to the document; every slot starts visible.
enum class LayerVisibility { Visible, Invisible };

// One open icon: its strip picture (the composed image, path tag in Tag), its caption, its
// five layer pictures and its history. While the document is current its layers live in the
// working layers picLyr and mLayerStore holds what they were when it was last left. The strip
// shows an entry while it is visible and has a tag; a change of the tag alone is not reported,
// so it goes with one of the watched fields (a closed document loses both).
struct IconDocument {
    static constexpr int kLayers = 5;

    Surface picIcon;
    Watched<QString> txtIcon;  // "name\r\nWxH"
    Watched<QPoint> iconPos;   // in the strip
    Watched<QPoint> labelPos;
    Watched<bool> visible{true};
    Picture mOriginal;
    std::array<Picture, kLayers> mLayerStore;
    // The steps that changed the layers (document/history.h); its clean state is the step at
    // which the document was created, opened or last saved.
    std::unique_ptr<QUndoStack> history = std::make_unique<QUndoStack>();
    // The strip shows the application icon (Test Icon) instead of the layers' composition.
    bool testView = false;

    // The one answer to "does this document differ from its file".
    bool IsModified() const { return !history->isClean(); }
};

// The layers of the current document as a command found them, while its history step is open
// (document/history.h). Commands inside a command join its step: `depth` counts them.
struct OpenStep {
    int depth = 0;
    int icon = 0;
    int layer = 0;
    std::array<Picture, IconDocument::kLayers> layers;
};

// The main window's state under the names the editor's behaviour uses. Handlers of every
// subsystem take the Editor; nothing here knows about widgets.
class Editor {
public:
    static constexpr int kLayers = IconDocument::kLayers;
    static constexpr int kLabelHeight = 28;
    static constexpr int kLabelWidth = 45;
    // Below each strip entry (picture and caption) before the next one.
    static constexpr int kStripSpacing = 8;

    Editor(Host& host);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    Host& host;
    // Tells the views what changed; declared first so that the watched fields below can use it.
    ViewNotifier views;

    // Documents and layers.
    std::vector<IconDocument> icons;  // picIcon(i), txtIcon(i); grows with the documents
    std::array<Surface, kLayers> picLyr;
    OpenStep openStep;
    std::array<LayerVisibility, kLayers> layerVisibility{};  // of picLyr(0..4)
    Surface picEdit;
    Surface picTemp;
    int mCurrIcon = 0;
    Watched<int> mLayer{0};
    int mZoom = 10;
    bool mGrid = true;
    Watched<bool> canvasVisible{true};

    // Colours: slot 1 left button, slot 2 right button.
    std::array<Colour, 3> mColor{kBlack, kBlack, kWhite};
    Watched<Colour> backColor{kGrey};  // picBack
    // Swatch backgrounds, slots 1 and 2.
    std::array<Watched<Colour>, 3> picClr{Watched(kBlack), Watched(kBlack), Watched(kWhite)};
    std::array<Surface, 3> picClrSel;  // gradient bars 1 and 2
    // Red, green, blue, RRGGBB.
    std::array<Watched<QString>, 4> txtClr{
        Watched(QStringLiteral("0")), Watched(QStringLiteral("0")), Watched(QStringLiteral("0")),
        Watched(QStringLiteral("000000"))};

    // Tools and the drag state.
    int mToolType = 1;
    int mButtonSlot = 0;
    int mX1 = 0;
    int mY1 = 0;
    int mX2 = 0;
    int mY2 = 0;
    int mKeyDown = 0;
    bool mDragged = false;
    QString mBrushData;
    int mBrushType = 0;

    // Tool bar, option strips and the brushes panel's tabs.
    Watched<int> tbToolsPressed{3};  // 1-based position of the pressed tool-bar button
    Watched<int> shownToolStrip{0};  // n of the visible picToolSel(n); 0 when none
    Watched<int> toolStripLeft{0};   // in picExtra
    std::array<Watched<QPoint>, 11> shpToolSel{};  // marker of picToolSel(n), by n
    int tabBrushesIndex = 1;                       // 1 "画笔", 2 "画刷"
    Watched<bool> cbBoxVisible{false};
    QString brushDialogFile;  // the brush-file dialog keeps the file name of its last use

    // Selection.
    bool mSelMoving = false;
    QRect mSelRect;
    int mSelBaseX = 0;
    int mSelBaseY = 0;
    Watched<QRect> shpSel{QRect(-10000, -10000, 10, 20)};

    // Window.
    Watched<QString> title{QStringLiteral("无标题 - Pictavo")};
    MainLayout layout;
    MenuBar menus;
    CommandTable commands;
    enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };
    WindowState windowState = WindowState::Normal;

    // frmMIcons: shows the multi-image chooser for gIconFileInfo modally and returns the
    // indices of the checked rows after OK, nothing after Cancel. Unset, nothing is chosen.
    std::function<std::vector<int>()> frmMIcons;

    // Adds a document at the end of the strip and returns its index.
    int AddIcon(IconDocument doc);
    IconDocument& CurrentIcon() { return icons[mCurrIcon]; }
    Surface& CurrentLayer() { return picLyr[mLayer]; }
    bool SelectionVisible() const { return shpSel->left() > -10000; }
    void HideSelection();

    // Runs the menu command of an item ("mnuFileSave", "mnuViewZoomSize(5)"); false when no
    // handler is registered.
    bool RunCommand(const QString& name);
};

}  // namespace pictavo
