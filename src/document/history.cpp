#include "document/history.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QUndoCommand>

#include "document/icon_documents.h"
#include "editor/editor.h"

namespace pictavo {

namespace {
// One layer's changed rectangle and the pixels it does not show now: before the command while
// the step is done, after it while the step is undone.
struct LayerPatch {
    int layer = 0;
    QRect rect;
    std::vector<Colour> pixels;
};

QRect ChangedRect(const Picture& before, const Surface& layer) {
    if (before.Width() != layer.Width() || before.Height() != layer.Height()) return {};
    int left = layer.Width();
    int right = -1;
    int top = layer.Height();
    int bottom = -1;
    for (int y = 0; y < layer.Height(); ++y)
        for (int x = 0; x < layer.Width(); ++x)
            if (before.Pixel(x, y) != layer.At(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

std::vector<Colour> PixelsIn(const Picture& picture, const QRect& rect) {
    std::vector<Colour> pixels;
    pixels.reserve(size_t(rect.width()) * rect.height());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) pixels.push_back(picture.Pixel(x, y));
    return pixels;
}

// The most steps a document of w x h pixels keeps: even steps that change all five layers
// whole then stay within the budget.
int StepLimit(int width, int height) {
    const size_t worst =
        size_t(Editor::kLayers) * std::max(width, 1) * std::max(height, 1) * sizeof(Colour);
    return int(std::clamp<size_t>(kHistoryBudget / worst, 1, 1 << 20));
}

class LayerStep final : public QUndoCommand {
public:
    LayerStep(Editor& editor, std::vector<LayerPatch> patches, int layerBefore, int layerAfter)
        : mEditor(editor),
          mPatches(std::move(patches)),
          mLayerBefore(layerBefore),
          mLayerAfter(layerAfter) {}

    void undo() override { Exchange(mLayerBefore); }
    void redo() override {
        // The command has run by the time its step is pushed.
        if (std::exchange(mPushed, false)) return;
        Exchange(mLayerAfter);
    }

    size_t Bytes() const {
        size_t bytes = 0;
        for (const LayerPatch& patch : mPatches) bytes += patch.pixels.size() * sizeof(Colour);
        return bytes;
    }

private:
    // Undoing and redoing are the same exchange of each rectangle with what it shows.
    void Exchange(int layer) {
        for (LayerPatch& patch : mPatches) {
            Surface& surface = mEditor.picLyr[patch.layer];
            surface.Commit();
            std::vector<Colour> shown = PixelsIn(surface.GetPicture(), patch.rect);
            const QRect& r = patch.rect;
            surface.PaintPicture(Picture(r.width(), r.height(), std::move(patch.pixels)), r.left(),
                                 r.top());
            surface.Commit();
            patch.pixels = std::move(shown);
        }
        mEditor.mLayer = layer;
        mEditor.HideSelection();
        RefreshIcon(mEditor);
    }

    Editor& mEditor;
    std::vector<LayerPatch> mPatches;
    int mLayerBefore;
    int mLayerAfter;
    bool mPushed = true;
};

void Moved(Editor& editor) {
    editor.views.Notify({ViewPart::History});
    editor.DocumentChanged(editor.mCurrIcon);
}
}  // namespace

void BeginStep(Editor& editor) {
    OpenStep& step = editor.openStep;
    if (step.depth++ > 0) return;
    // A command reads the layers' picture, never the test picture.
    if (editor.CurrentIcon().testView) RefreshIcon(editor);
    // Commands start from the current layer's committed picture.
    editor.CurrentLayer().Commit();
    step.icon = editor.mCurrIcon;
    step.layer = editor.mLayer;
    for (int l = 0; l < Editor::kLayers; ++l) step.layers[l] = editor.picLyr[l].Snapshot();
}

bool EndStep(Editor& editor) {
    OpenStep& step = editor.openStep;
    if (step.depth == 0 || --step.depth > 0) return false;
    const std::array<Picture, Editor::kLayers> before = std::exchange(step.layers, {});
    if (editor.mCurrIcon != step.icon) return false;
    std::vector<LayerPatch> patches;
    for (int l = 0; l < Editor::kLayers; ++l) {
        const QRect rect = ChangedRect(before[l], editor.picLyr[l]);
        if (!rect.isEmpty()) patches.push_back({l, rect, PixelsIn(before[l], rect)});
    }
    if (patches.empty()) return false;
    IconDocument& doc = editor.CurrentIcon();
    QUndoStack& history = *doc.history;
    // A limit can be set only on an empty stack.
    if (history.count() == 0)
        history.setUndoLimit(StepLimit(doc.picIcon.Width(), doc.picIcon.Height()));
    // The stack owns its steps.
    history.push(new LayerStep(editor, std::move(patches), step.layer, editor.mLayer));
    Moved(editor);
    return true;
}

bool StepOpen(const Editor& editor) {
    return editor.openStep.depth > 0;
}

void BeginStroke(Editor& editor) {
    EndStroke(editor);
    BeginStep(editor);
}

void EndStroke(Editor& editor) {
    while (StepOpen(editor)) EndStep(editor);
}

bool CanUndo(const Editor& editor) {
    return editor.canvasVisible && editor.icons[editor.mCurrIcon].history->canUndo();
}

bool CanRedo(const Editor& editor) {
    return editor.canvasVisible && editor.icons[editor.mCurrIcon].history->canRedo();
}

void Undo(Editor& editor) {
    if (!CanUndo(editor) || StepOpen(editor)) return;
    editor.CurrentIcon().history->undo();
    Moved(editor);
}

void Redo(Editor& editor) {
    if (!CanRedo(editor) || StepOpen(editor)) return;
    editor.CurrentIcon().history->redo();
    Moved(editor);
}

void MarkSaved(IconDocument& doc) {
    doc.history->setClean();
}

size_t HistoryBytes(const IconDocument& doc) {
    size_t bytes = 0;
    for (int i = 0; i < doc.history->count(); ++i)
        bytes += static_cast<const LayerStep*>(doc.history->command(i))->Bytes();
    return bytes;
}

void RegisterUndoCommands(CommandTable& table) {
    table["mnuEditUndo"] = [](Editor& e, int) { Undo(e); };
    table["mnuEditRedo"] = [](Editor& e, int) { Redo(e); };
}

}  // namespace pictavo
