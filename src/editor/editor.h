#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QRect>
#include <QString>
#include <QStringView>

#include "editor/host.h"
#include "editor/layout.h"
#include "editor/menu_model.h"
#include "editor/tool_table.h"
#include "editor/view_changes.h"
#include "picture/picture.h"
#include "picture/surface.h"

namespace pictavo {

struct IconFileInfo;

// Whether a working layer takes part in the composed icon. It belongs to the slot picLyr(L),
// not to the picture in it or to the document; every slot starts visible.
enum class LayerVisibility { Visible, Invisible };

// The name of a new document that has no file yet: its path tag and its caption's first line.
inline constexpr QStringView kUntitled = u"无标题";

// One open icon: its strip picture (the composed image, path tag in Tag), its caption, the
// flags that belong to the document and its ten layer pictures (five layers, five undo
// copies). While the document is current its layers live in the working layers picLyr and
// mLayerStore holds what they were when it was last left. The strip shows an entry while it
// is visible and has a tag; a change of the tag alone is not reported, so it goes with one of
// the watched fields (a closed document loses both).
struct IconDocument {
    static constexpr int kSlots = 10;

    Surface picIcon;
    Watched<QString> txtIcon;  // "name\r\nWxH"
    Watched<QPoint> iconPos;   // in the strip
    Watched<QPoint> labelPos;
    Watched<bool> visible{true};
    // Set through Editor::SetModified, so that the watchers of the document follow it.
    bool mModified = false;
    Picture mOriginal;
    std::array<Picture, kSlots> mLayerStore;
};

// The main window's state under the names the editor's behaviour uses. Handlers of every
// subsystem take the Editor; nothing here knows about widgets.
class Editor {
public:
    static constexpr int kLayers = 5;
    static constexpr int kSlots = IconDocument::kSlots;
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
    // The current document's working layers: 0..4 the layers (0 the background), 5..9 their
    // undo copies (layer L's in L + 5); each as large as the icon, in icon pixels.
    std::array<Surface, kSlots> picLyr;
    std::array<LayerVisibility, kLayers> layerVisibility{};  // of picLyr(0..4)
    Surface picEdit;  // the canvas: the icon zoomed mZoom times with the grid, canvas pixels
    Surface picTemp;  // scratch (rotation, gradient diagonals, framed pixels); sized to its picture
    int mCurrIcon = 0;       // index in icons of the current document
    Watched<int> mLayer{0};  // the current layer, 0..4
    int mZoom = 10;          // canvas pixels per icon pixel: 1, 5, 10 or 20
    bool mGrid = true;       // the canvas shows the grid between cells
    Watched<bool> canvasVisible{true};

    // Colours as picture/colour.h stores them (kTransparent the transparent one): slot 1 left
    // button, slot 2 right button; slot 0 unused.
    std::array<Colour, 3> mColor{kBlack, kBlack, kWhite};
    Watched<Colour> backColor{kGrey};  // picBack
    // Swatch backgrounds, slots 1 and 2.
    std::array<Watched<Colour>, 3> picClr{Watched(kBlack), Watched(kBlack), Watched(kWhite)};
    std::array<Surface, 3> picClrSel;  // gradient bars 1 and 2
    // The read-outs: red, green, blue in decimal, then RRGGBB in hexadecimal.
    std::array<Watched<QString>, 4> txtClr{
        Watched(QStringLiteral("0")), Watched(QStringLiteral("0")), Watched(QStringLiteral("0")),
        Watched(QStringLiteral("000000"))};

    // Tools and the drag state. Positions are canvas pixels: icon pixels times mZoom, from the
    // canvas's top-left corner.
    ToolType mToolType = kToolPen;  // the tool the canvas draws with
    ToolTable tools;                // what each tool does in a drag, registered at start-up
    CanvasKeyTable canvasKeys;      // the canvas keys (D, Ctrl+arrows), by key code
    int mButtonSlot = 0;  // the button that started the drag: 1 left, 2 right; 0 while none
    // The drag's start: the top-left corner of the pressed cell; -1, -1 after a drag ended.
    int mX1 = 0;
    int mY1 = 0;
    // The drag's end: the bottom-right corner of the cell under the pointer (the top-left one
    // for a custom brush); shapes replace all four by icon pixels while they draw.
    int mX2 = 0;
    int mY2 = 0;
    // The key held during a drag: key code plus the shift mask (Shift 1, Ctrl 2, Alt 4), so
    // 17 for the Shift key and 19 for the Ctrl key; 0 when none.
    int mKeyDown = 0;
    bool mDragged = false;  // a shape drew its rubber band since the press
    QString mBrushData;     // the custom brush's program, lines separated by "\r\n"
    int mBrushType = 0;     // which custom brush is loaded: kBrushBox 1, kBrushPen 2; 0 none

    // Tool bar, option strips and the brushes panel's tabs.
    Watched<int> tbToolsPressed{3};  // 1-based position of the pressed tool-bar button
    Watched<int> shownToolStrip{0};  // n of the visible picToolSel(n); 0 when none
    Watched<int> toolStripLeft{0};   // in picExtra
    std::array<Watched<QPoint>, 11> shpToolSel{};  // marker of picToolSel(n), by n
    int tabBrushesIndex = 1;                       // 1 "画笔", 2 "画刷"
    Watched<bool> cbBoxVisible{false};
    QString brushDialogFile;  // the brush-file dialog keeps the file name of its last use

    // Selection, in canvas pixels.
    bool mSelMoving = false;  // the frame is complete: a drag inside it moves it
    QRect mSelRect;           // the frame whose pixels the next move carries
    // Where a frame being moved started, less (mZoom - 1): the frame's left and top follow the
    // pointer's cell-end corner from there.
    int mSelBaseX = 0;
    int mSelBaseY = 0;
    Watched<QRect> shpSel{QRect(-10000, -10000, 10, 20)};  // the frame shown; left -10000 hidden

    // Window.
    Watched<QString> title{kUntitled.toString() + QStringLiteral(" - Pictavo")};
    MainLayout layout;      // where every area sits, client pixels
    MenuBar menus;          // the menus as data
    CommandTable commands;  // the menu commands, by item name, registered at start-up
    enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };
    WindowState windowState = WindowState::Normal;

    // frmMIcons: shows the multi-image chooser for the icon file it is given (what Open read
    // from a file of several images; iconfile/icon_reader.h) modally and returns the indices of
    // the checked rows after OK, nothing after Cancel. Unset, nothing is chosen.
    std::function<std::vector<int>(const IconFileInfo& info)> frmMIcons;

    // Adds a document at the end of the strip and returns its index.
    int AddIcon(IconDocument doc);
    IconDocument& CurrentIcon() { return icons[mCurrIcon]; }
    Surface& CurrentLayer() { return picLyr[mLayer]; }
    bool SelectionVisible() const { return shpSel->left() > -10000; }
    void HideSelection();
    // The one way a document's modified state is set. It is called for every change of a
    // modified document's pixels too (MarkModified), so that onDocumentChanged hears of each.
    void SetModified(int icon, bool modified);
    void MarkModified() { SetModified(mCurrIcon, true); }
    // Told after each SetModified with the document's index (the recovery copies).
    std::function<void(int icon)> onDocumentChanged;

    // Runs the menu command of an item ("mnuFileSave", "mnuViewZoomSize(5)"); false when no
    // handler is registered.
    bool RunCommand(const QString& name);
};

}  // namespace pictavo
