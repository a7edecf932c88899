#pragma once

namespace pictavo {

class Editor;

// The layer tool bar tbLyr, buttons in order.
enum class LayerCommand {
    Clear = 1,
    ShowHide,
    MoveUp,
    MoveDown,
    MergeUp,
    MergeDown,
    Flatten,
};

// Click on thumbnail picLyr(layer): it becomes the current layer.
void SelectLayer(Editor& editor, int layer);
// Runs one tool-bar command on the current layer. Commands that change pixels or their order
// are one history step; showing or hiding a layer is a view setting and is not.
void RunLayerCommand(Editor& editor, LayerCommand command);

// Merges layers from..to of the current document into one and empties the others. Upward
// (downward false) the target is `from` and each higher layer is painted over it; downward the
// target is `to` and each lower layer is painted over it. Visibility is ignored. Leaves the
// icon's picture empty for the caller's refresh.
void MergeLayers(Editor& editor, int icon, int from, int to, bool downward);

}  // namespace pictavo
