/*
 * Computes the window's rectangles and scroll ranges from the client size, without touching
 * widgets. LayoutWindow places the outer areas, then calls LayoutIconsBack and LayoutBack; the
 * latter runs both panel functions and ScrollCanvas. Each function reads sizes its caller has
 * already set, so the order runs from parent to child, and reports its own area once its
 * rectangles are written.
 */
#include "editor/layout.h"

#include <cmath>

namespace pictavo {

namespace {
void Moved(const MainLayout& layout, LayoutArea area) {
    // Without a notifier the layout is still computed, just not reported.
    if (layout.notifier) layout.notifier->Notify({ViewPart::Layout, area});
}
}  // namespace

QSize LayoutWindow(MainLayout& layout, QSize client) {
    QSize enforce;
    // A client of 600 by 520 returns 680 by 520, yet the layout below still uses the size given.
    // The default QSize is the invalid one.
    if (client.width() < MainLayout::kMinClientWidth ||
        client.height() < MainLayout::kMinClientHeight)
        enforce = QSize(std::max(client.width(), MainLayout::kMinClientWidth),
                        std::max(client.height(), MainLayout::kMinClientHeight));
    layout.client = client;
    const int w = client.width();
    const int h = client.height();
    QRect& back = layout.picBack;
    back.setWidth(w - back.left());
    // picBack reaches 4 pixels under Frame1: at height 529 it is 476 high, while Frame1 starts at
    // 472.
    back.setHeight(h - layout.Frame1.height() + 4);
    layout.Frame1.moveTop(h - layout.Frame1.height());
    layout.Frame1.setWidth(back.width());
    layout.picIconsBack.setHeight(back.height() - back.top() - layout.picIconsBack.top());
    LayoutIconsBack(layout);
    LayoutBack(layout);
    Moved(layout, kAreaWindow);
    return enforce;
}

void LayoutBack(MainLayout& layout) {
    const int sw = layout.picBack.width();
    const int sh = layout.picBack.height();
    QRect& layers = layout.picLayers;
    QRect& brushes = layout.picBrushes;
    const int panelLeft = sw - MainLayout::kPanelWidth;
    if (layout.layersVisible && !layout.brushesVisible) {
        layers = QRect(panelLeft, 0, MainLayout::kPanelWidth, sh);
    } else if (layout.brushesVisible && !layout.layersVisible) {
        brushes = QRect(panelLeft, 0, MainLayout::kPanelWidth, sh);
    } else {
        // Also reached when both panels are hidden; their rectangles then have no visible effect.
        layers = QRect(panelLeft, 0, MainLayout::kPanelWidth, sh / 2);
        brushes = QRect(panelLeft, sh / 2, MainLayout::kPanelWidth, sh / 2);
    }
    LayoutLayersPanel(layout);
    LayoutBrushesPanel(layout);

    const bool panel = layout.layersVisible || layout.brushesVisible;
    const int p = panel ? MainLayout::kPanelWidth : 0;
    const int bar = MainLayout::kScrollBarSize;
    layout.hsEdit.rect = QRect(0, sh - bar, sw - bar - p, bar);
    layout.vsEdit.rect = QRect(sw - bar - p, 0, bar, sh - bar);
    layout.optEdit = QRect(layout.vsEdit.rect.left(), layout.hsEdit.rect.top(), bar, bar);

    const QRect& canvas = layout.picEdit;
    // With sh 476 and a canvas 800 high the maximum is 476 - 800 - 17 - 16 = -357. ScrollCanvas
    // then puts the top at -349 and the bottom at 451, 8 pixels above the horizontal bar at 459.
    layout.vsEdit.maximum = sh - bar >= canvas.height() ? 0 : sh - canvas.height() - bar - 16;
    layout.hsEdit.maximum =
        canvas.width() > sw - bar - p ? sw - canvas.width() - bar - 8 - (panel ? p + 8 : 0) : 0;
    // The ranges run from 0 down to a negative maximum.
    layout.vsEdit.minimum = std::min(0, layout.vsEdit.maximum);
    layout.hsEdit.minimum = std::min(0, layout.hsEdit.maximum);
    for (ScrollBar* sb : {&layout.hsEdit, &layout.vsEdit}) {
        // Every pass, including one from SizeCanvas, returns the canvas to its top-left corner.
        sb->value = 0;
        sb->smallChange = 5;
        sb->largeChange = 10;
    }
    ScrollCanvas(layout);
    Moved(layout, kAreaBack);
}

void LayoutLayersPanel(MainLayout& layout) {
    const int inner = layout.picLayers.height();
    ScrollBar& sb = layout.vsLyr;
    sb.rect = QRect(layout.picLayersBack.width(), MainLayout::kLayerToolBarHeight + 2,
                    MainLayout::kPanelWidth - layout.picLayersBack.width(),
                    inner - MainLayout::kLayerToolBarHeight - 4);
    const int list = layout.picLayersBack.height();
    // For the list height of 290 in a panel of 200 the maximum is 110. The list's top then goes
    // from 20 to -90, which brings its bottom edge exactly to the panel's.
    sb.maximum = list + 10 > inner ? list + 20 - inner : 0;
    sb.smallChange = 60;
    sb.largeChange = 120;
    // The scroll position is kept across layouts, unlike the canvas's, so it must be pulled back
    // when a taller panel shortens the range.
    sb.value = std::clamp(sb.value, sb.minimum, std::max(sb.minimum, sb.maximum));
    layout.picLayersBack.moveTop(20 - sb.value);
    Moved(layout, kAreaLayers);
}

void LayoutBrushesPanel(MainLayout& layout) {
    const int inner = layout.picBrushes.height();
    layout.tabBrushes = QRect(0, 0, MainLayout::kPanelWidth, inner);
    // A panel of 30 would give 30 - 28 - 6 = -4, hence the floor of 0.
    layout.cbPens.setHeight(std::max(0, inner - layout.cbPens.top() - 6));
    layout.cbBox.setHeight(layout.cbPens.height());
    Moved(layout, kAreaBrushes);
}

void LayoutIconsBack(MainLayout& layout) {
    const QRect& frame = layout.picIconsBack;
    ScrollBar& sb = layout.vsIcons;
    sb.rect = QRect(0, frame.height() - MainLayout::kIconScrollHeight - 4, frame.width() - 4,
                    MainLayout::kIconScrollHeight);
    sb.maximum = std::max(0, layout.picIconsMove.height() - frame.height());
    // A strip that got shorter, or a taller frame, can leave the old value beyond the new maximum.
    sb.value = std::clamp(sb.value, 0, sb.maximum);
    sb.smallChange = 5;
    sb.largeChange = 10;
    const bool taller = layout.picIconsMove.height() > frame.height();
    layout.picIconsMove.moveTop(taller ? 8 - sb.value : 8);
    Moved(layout, kAreaIcons);
}

void ScrollCanvas(MainLayout& layout) {
    // The values are zero or negative, so they are added here, where the lists subtract theirs.
    layout.picEdit.moveLeft(layout.hsEdit.value + 8);
    layout.picEdit.moveTop(layout.vsEdit.value + 8);
    Moved(layout, kAreaCanvas);
}

void SizeCanvas(MainLayout& layout, QSize size) {
    layout.picEdit.setSize(size);
    // The scroll ranges follow the canvas, so every part of a larger one can be reached.
    LayoutBack(layout);
}

QPoint LayerThumbnailPos(int layer) {
    return {8, 8 + MainLayout::kLayerRowPitch * layer};
}

QPoint LayerLabelPos(int layer) {
    return {64, 16 + MainLayout::kLayerRowPitch * layer};
}

// Starts 5 pixels left of and above the thumbnail: layer 2 gives top 115 against 120. The last
// row, layer 4, ends at 227 + 58 = 285, within the list's 290, so another row would need a taller
// list.
QRect LayerHighlight(int layer) {
    return {3, 3 + MainLayout::kLayerRowPitch * layer, 145, 58};
}

}  // namespace pictavo
