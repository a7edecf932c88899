/*
 * Copies, cuts, deletes and pastes pixels of the current layer, and binds these commands to their
 * menu names. Copy and paste both pass through the editor's picTemp and overwrite what it held.
 * The commands that change the layer mark the document modified and call BeginEdit before the
 * first pixel changes, so that Undo has the earlier state.
 */
#include "selection/clipboard_commands.h"

#include <algorithm>

#include "document/icon_documents.h"
#include "document/undo.h"
#include "editor/editor.h"
#include "selection/framed_pixels.h"
#include "selection/selection_frame.h"

namespace pictavo {

namespace {
// Commits the icon and saves the current layer for Undo, as every edit does before it starts.
void BeginEdit(Editor& editor) {
    editor.CurrentIcon().picIcon.Commit();
    TakeUndoSnapshot(editor);
}

void CopyFramedLayer(Editor& editor) {
    Surface& layer = editor.CurrentLayer();
    layer.Commit();
    const QRect area = FramedArea(editor, editor.shpSel);
    // The clipboard is emptied first, so that an empty frame leaves no older picture there.
    if (area.isEmpty()) return editor.host.SetClipboardImage(QImage());
    const Picture copied = CopyIntoScratch(editor, layer.GetPicture(), area);
    editor.picTemp.Refresh();
    editor.host.SetClipboardImage(copied.ToImage());
}

// Pixels of the transparent colour leave the layer as it was; what falls outside is dropped.
void PasteAtCorner(Surface& layer, const Surface& pasted) {
    // Clips to the smaller size on each axis: a 48 x 48 picture on a 32 x 32 layer gives only its
    // top-left 32 x 32 pixels.
    const int w = std::min(pasted.Width(), layer.Width());
    const int h = std::min(pasted.Height(), layer.Height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const Colour c = pasted.At(x, y); c != kTransparent) layer.SetPixel(x, y, c);
}
}  // namespace

void CopySelection(Editor& editor) {
    if (!editor.SelectionVisible()) return;
    CopyFramedLayer(editor);
}

void DeleteSelection(Editor& editor) {
    if (!editor.SelectionVisible()) return;
    editor.MarkModified();
    BeginEdit(editor);
    // FramedArea is already cut to the icon, so a frame partly outside clears just the part
    // inside.
    EmptyArea(editor.CurrentLayer(), FramedArea(editor, editor.shpSel));
    RefreshIcon(editor);
}

void CutSelection(Editor& editor) {
    if (!editor.SelectionVisible()) return;
    BeginEdit(editor);
    // The copy must come before the deletion, which empties the very pixels it reads.
    CopyFramedLayer(editor);
    DeleteSelection(editor);
}

void PasteClipboard(Editor& editor) {
    editor.MarkModified();
    BeginEdit(editor);
    const Picture pasted = Picture::FromImage(editor.host.ClipboardImage());
    if (pasted.IsEmpty()) return;
    Surface& scratch = editor.picTemp;
    scratch.SetSize(pasted.Width(), pasted.Height());
    scratch.SetPicture(pasted);
    Surface& layer = editor.CurrentLayer();
    if (!editor.SelectionVisible()) {
        PasteAtCorner(layer, scratch);
    } else {
        // The whole frame is used here, not its part inside the icon, so the scale does not depend
        // on where the frame lies. At zoom 8 a frame 64 wide covers 8 columns, and a picture 16
        // wide is squeezed to half its width.
        const QRect to = PixelRect(editor.shpSel, editor.mZoom);
        layer.PaintPicture(scratch.Snapshot(), to.left(), to.top(), to.width(), to.height(), 0, 0,
                           scratch.Width(), scratch.Height());
    }
    RefreshIcon(editor);
}

// The handlers ignore the table's int argument.
void RegisterEditCommands(CommandTable& table) {
    table["mnuEditCut"] = [](Editor& e, int) { CutSelection(e); };
    table["mnuEditCopy"] = [](Editor& e, int) { CopySelection(e); };
    table["mnuEditPaste"] = [](Editor& e, int) { PasteClipboard(e); };
    table["mnuEditDelete"] = [](Editor& e, int) { DeleteSelection(e); };
    table["mnuEditSelAll"] = [](Editor& e, int) { SelectAll(e); };
}

}  // namespace pictavo
