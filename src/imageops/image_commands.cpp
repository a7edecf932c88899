/*
 * Carries out the whole-document image commands and enters them in the command table. A document's
 * visible strip, picIcon, is separate from the working layers in picLyr. Commands that change
 * layers recompose the strip with RefreshIcon, while those that write the strip directly only
 * repaint the canvas.
 */
#include "imageops/image_commands.h"

#include <algorithm>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "imageops/flip_mirror.h"
#include "imageops/rotate.h"
#include "picture/app_icon_image.h"

namespace pictavo {

namespace {
// The largest drawn size of the application icon that fits a w x h document, else the
// smallest.
int FittingAppIconSize(int w, int h) {
    // Starting from the first size covers a document smaller than all of them. The last fitting
    // size wins, so the list must be in ascending order: with 16, 32 and 48, a 40 x 64 document
    // would get 32.
    int fitting = kAppIconSizes.front();
    for (int size : kAppIconSizes)
        if (size <= std::min(w, h)) fitting = size;
    return fitting;
}
}  // namespace

void ClearImage(Editor& editor) {
    editor.MarkModified();
    editor.CurrentIcon().picIcon.EmptyPicture();
    for (int slot = 0; slot < Editor::kSlots; ++slot) {
        // Both the stored and the working layers are emptied, so neither keeps the old picture.
        editor.CurrentIcon().mLayerStore[slot] = Picture();
        editor.picLyr[slot].EmptyPicture();
    }
    Surface& canvas = editor.picEdit;
    canvas.EmptyPicture();
    DrawGrid(editor);
    canvas.Refresh();
    canvas.Commit();
}

void CopyToNew(Editor& editor) {
    const int source = editor.mCurrIcon;
    editor.icons[source].picIcon.Commit();
    // Stores the source's working layers, committed and sized, before it empties them.
    const int copy = CreateIconSlot(editor, editor.icons[source].picIcon.Width());
    // These references are taken after CreateIconSlot, so they do not rely on icons staying in
    // place while a slot is added.
    const Surface& from = editor.icons[source].picIcon;
    IconDocument& doc = editor.icons[copy];
    doc.picIcon.PaintPicture(from.GetPicture(), 0, 0);
    doc.picIcon.Commit();
    // The strip is rebuilt from the layers at the next compositing, so the picture must be in a
    // layer too.
    editor.CurrentLayer().SetPicture(doc.picIcon.GetPicture());
    doc.txtIcon = IconCaption(ShortName(QStringLiteral("Copy of ") + FileTitle(from.Tag).toLower()),
                              doc.picIcon.Width(), doc.picIcon.Height());
    RepaintCanvas(editor);
}

void ShowOriginal(Editor& editor) {
    for (int l = 0; l < Editor::kLayers; ++l) editor.picLyr[l].EmptyPicture();
    editor.picLyr[0].SetPicture(editor.CurrentIcon().mOriginal);
    RefreshIcon(editor);
    // The layers hold the loaded picture again, so the document counts as unmodified.
    editor.SetModified(editor.mCurrIcon, false);
}

void ShowTestIcon(Editor& editor) {
    Surface& strip = editor.CurrentIcon().picIcon;
    const int size = FittingAppIconSize(strip.Width(), strip.Height());
    strip.SetPicture(Picture::FromImage(AppIconImage(size)));
    strip.Commit();
    // RefreshIcon here would recompose the layers and wipe out the test icon.
    RepaintCanvas(editor);
}

void RegisterImageCommands(CommandTable& table) {
    table["mnuImageFlipHo"] = [](Editor& e, int) { FlipHorizontally(e); };
    table["mnuImageFlipVert"] = [](Editor& e, int) { FlipVertically(e); };
    table["mnuImageRotate"] = [](Editor& e, int) { RotateImage(e); };
    table["mnuImageClear"] = [](Editor& e, int) { ClearImage(e); };
    table["mnuImageCopyNew"] = [](Editor& e, int) { CopyToNew(e); };
    table["mnuImageOriginal"] = [](Editor& e, int) { ShowOriginal(e); };
    table["mnuHelpTest"] = [](Editor& e, int) { ShowTestIcon(e); };
}

}  // namespace pictavo
