#pragma once

#include <QRect>
#include <QSize>

#include "editor/view_changes.h"

namespace pictavo {

struct ScrollBar {
    QRect rect;
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    int smallChange = 5;
    int largeChange = 10;
};

// The groups of rectangles that move together, as reported with ViewPart::Layout.
enum LayoutArea : int {
    kAreaWindow = 1,    // tbTools, picExtra, the swatches, picIconsBack, picBack, Frame1
    kAreaIcons = 2,     // picIconsMove, vsIcons
    kAreaBack = 4,      // picLayers and picBrushes with their visibility, hsEdit, vsEdit, optEdit
    kAreaLayers = 8,    // picLayersBack, vsLyr
    kAreaBrushes = 16,  // tabBrushes, cbPens, cbBox
    kAreaCanvas = 32,   // picEdit
    kAreaAll = 63,
};

// Where every area of the main window sits, in client pixels; child areas are relative to
// their parent (picEdit, the scroll bars and the panels to picBack; the strip to
// picIconsBack; the layer list to picLayers). The widgets only apply these rectangles; each
// function below tells `notifier` which areas it moved.
struct MainLayout {
    static constexpr int kMinClientWidth = 680;
    static constexpr int kMinClientHeight = 500;
    static constexpr int kStartWidth = 726;
    static constexpr int kStartHeight = 529;
    static constexpr int kScrollBarSize = 17;
    static constexpr int kPanelWidth = 169;
    static constexpr int kLayerToolBarHeight = 22;
    static constexpr int kLayerListHeight = 290;
    static constexpr int kIconScrollHeight = 34;
    // The layer list's rows, one per layer, top to bottom: the distance from one row to the next.
    static constexpr int kLayerRowPitch = 56;

    QSize client{kStartWidth, kStartHeight};
    QRect tbTools{0, 0, 60, 104};
    QRect picExtra{0, 106, 60, 89};
    QRect picClr1{4, 200, 32, 32};
    QRect picClr2{20, 216, 32, 32};
    QRect lblSwitch{36, 198, 20, 18};
    QRect picTrans{8, 232, 12, 12};
    QRect picIconsBack{0, 256, 60, 200};
    QRect picIconsMove{0, 8, 56, 100};
    ScrollBar vsIcons;
    QRect picBack{64, 0, 600, 400};
    QRect picEdit{8, 8, 320, 320};
    ScrollBar hsEdit;
    ScrollBar vsEdit;
    QRect optEdit;
    QRect picLayers{0, 0, kPanelWidth, 200};
    QRect picBrushes{0, 200, kPanelWidth, 200};
    bool layersVisible = true;
    bool brushesVisible = true;
    QRect Frame1{64, 400, 600, 57};
    ScrollBar vsLyr;
    QRect picLayersBack{0, 20, 153, kLayerListHeight};
    QRect tabBrushes;
    QRect cbPens{8, 28, 153, 100};
    QRect cbBox{8, 28, 153, 100};
    const ViewNotifier* notifier = nullptr;
};

// Lays out the window for a new client size. Returns the outer size the window must take when
// the client area is below the minimum, else an invalid size.
QSize LayoutWindow(MainLayout& layout, QSize client);
// The editor area: panels, scroll bars and their ranges (values back to 0).
void LayoutBack(MainLayout& layout);
void LayoutLayersPanel(MainLayout& layout);
void LayoutBrushesPanel(MainLayout& layout);
void LayoutIconsBack(MainLayout& layout);

// The places of a layer's row in the layer list picLayersBack: the thumbnail picLyr(l), its
// label lblLyr(l), and the highlight shpLyrSel around the current layer's row.
QPoint LayerThumbnailPos(int layer);
QPoint LayerLabelPos(int layer);
QRect LayerHighlight(int layer);
// Canvas position for the scroll values.
void ScrollCanvas(MainLayout& layout);
// The canvas takes the size of its surface.
void SizeCanvas(MainLayout& layout, QSize size);

}  // namespace pictavo
