/*
 * Carries out the layer tool bar's commands on the working layers of the current document.
 * RunLayerCommand opens one history step and picks the command; clearing, showing and moving
 * report whether the icon must be composed again, while the merges bring the strip picture up to
 * date themselves. The three merges share MergeLayers, which paints layers together and empties
 * the sources.
 */
#include "document/layers.h"

#include <algorithm>

#include <QCoreApplication>

#include "document/history.h"
#include "document/icon_documents.h"
#include "editor/editor.h"

namespace pictavo {

namespace {
// Layer 0 is called the background in the question, the others go by their number. Any answer but
// Yes keeps the layer.
bool ConfirmClear(Editor& editor) {
    const QString which =
        editor.mLayer == 0
            ? QCoreApplication::translate("MainWindow", "背景图层")
            : QCoreApplication::translate("MainWindow", "图层 %1").arg(editor.mLayer);
    const Answer answer = editor.host.MessageBox(
        QCoreApplication::translate("MainWindow", "您确认要删除 %1?").arg(which),
        QCoreApplication::translate("MainWindow", "删除图层"), Buttons::YesNo,
        MessageIcon::Question);
    return answer == Answer::Yes;
}

bool ClearLayer(Editor& editor) {
    if (!ConfirmClear(editor)) return false;
    editor.CurrentLayer().EmptyPicture();
    return true;
}

// No pixel of the layer changes; composition skips an invisible layer, which is why the caller
// still refreshes.
void ToggleVisible(Editor& editor) {
    LayerVisibility& visibility = editor.layerVisibility[editor.mLayer];
    visibility = visibility == LayerVisibility::Visible ? LayerVisibility::Invisible
                                                        : LayerVisibility::Visible;
    editor.views.Notify({ViewPart::Layers, editor.mLayer});
}

// Pictures change slots; visibility stays with the slot.
void ExchangeLayers(Editor& editor, int a, int b) {
    Surface& first = editor.picLyr[a];
    Surface& second = editor.picLyr[b];
    // Both are committed first, so that the pictures exchanged include what was drawn last.
    first.Commit();
    second.Commit();
    const Picture p = first.GetPicture();
    first.SetPicture(second.GetPicture());
    second.SetPicture(p);
}

// Up means towards slot 0, which is painted earlier. From layer 3 the pictures of slots 2 and 3
// change places and mLayer becomes 2, so the same picture stays current.
bool MoveLayerUp(Editor& editor) {
    if (editor.mLayer == 0) return false;
    ExchangeLayers(editor, editor.mLayer - 1, editor.mLayer);
    editor.mLayer = editor.mLayer - 1;
    return true;
}

bool MoveLayerDown(Editor& editor) {
    // The last slot has no neighbour below it to exchange with.
    if (editor.mLayer > Editor::kLayers - 2) return false;
    ExchangeLayers(editor, editor.mLayer + 1, editor.mLayer);
    editor.mLayer = editor.mLayer + 1;
    return true;
}

// The current layer is painted over slot mLayer - 1 and its own slot is emptied. mLayer does not
// follow, so the emptied slot stays current.
void MergeUp(Editor& editor) {
    if (editor.mLayer == 0) return;
    MergeLayers(editor, editor.mCurrIcon, editor.mLayer - 1, editor.mLayer, false);
    RefreshIcon(editor);
}

void MergeDown(Editor& editor) {
    if (editor.mLayer == Editor::kLayers - 1) return;
    MergeLayers(editor, editor.mCurrIcon, editor.mLayer, editor.mLayer + 1, true);
    RefreshIcon(editor);
}

// The strip picture shows the flattened layer; the canvas keeps the old picture until the
// next refresh.
void Flatten(Editor& editor) {
    // MergeLayers leaves the strip picture empty. It is filled from layer 0 directly, so the
    // visibility settings that RefreshIcon applies play no part.
    MergeLayers(editor, editor.mCurrIcon, 0, Editor::kLayers - 1, false);
    Surface& base = editor.picLyr[0];
    base.Commit();
    editor.CurrentIcon().picIcon.SetPicture(base.GetPicture());
}

// Paints `source` over `target`; its transparent pixels let the target show through.
void PaintLayer(Surface& target, const Surface& source) {
    const int w = std::min(source.Width(), target.Width());
    const int h = std::min(source.Height(), target.Height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour c = source.At(x, y);
            if (c != kTransparent) target.Put(x, y, c);
        }
    target.Refresh();
}
}  // namespace

void SelectLayer(Editor& editor, int layer) {
    // An index outside the slots leaves the current layer as it was.
    if (layer >= 0 && layer < Editor::kLayers) editor.mLayer = layer;
}

void RunLayerCommand(Editor& editor, LayerCommand command) {
    // Showing or hiding changes no pixel, so it adds no step.
    HistoryStep step(editor);
    bool changed = false;
    switch (command) {
        case LayerCommand::Clear:
            changed = ClearLayer(editor);
            break;
        case LayerCommand::ShowHide:
            ToggleVisible(editor);
            // Here it asks for a refresh, not for a history step.
            changed = true;
            break;
        case LayerCommand::MoveUp:
            changed = MoveLayerUp(editor);
            break;
        case LayerCommand::MoveDown:
            changed = MoveLayerDown(editor);
            break;
        case LayerCommand::MergeUp:
            return MergeUp(editor);
        case LayerCommand::MergeDown:
            return MergeDown(editor);
        case LayerCommand::Flatten:
            return Flatten(editor);
    }
    if (changed) RefreshIcon(editor);
}

// The layers are the working ones; the icon index picks only the strip picture to empty. Upward
// from 0 to 4, layers 1, 2, 3 and 4 are painted on layer 0 in that order, so layer 4 wins where
// they overlap. Downward from 2 to 3, layer 2 is painted over layer 3.
void MergeLayers(Editor& editor, int icon, int from, int to, bool downward) {
    editor.icons[icon].picIcon.EmptyPicture();
    const int target = downward ? to : from;
    Surface& merged = editor.picLyr[target];
    for (int f = from; f <= to; ++f) {
        // Layer 0 only ever merges into itself, the one case where its transparent pixels
        // would count.
        if (f == target) continue;
        PaintLayer(merged, editor.picLyr[f]);
        editor.picLyr[f].EmptyPicture();
    }
}

}  // namespace pictavo
