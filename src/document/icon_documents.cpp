/*
 * Keeps the open documents and the one set of working layers in step. The surfaces in picLyr hold
 * the layers of the current document; the others' layers wait in their mLayerStore, so a switch
 * stores the working layers first and then loads or empties them. Pixels flow from the working
 * layers through ComposeOnto into a document's strip picture, and RepaintCanvas follows where the
 * canvas must show them. A document with an empty Tag counts as closed: it keeps its index but
 * takes no room in the strip and cannot be selected.
 */
#include "document/icon_documents.h"

#include <cmath>

#include <QCoreApplication>

#include "document/canvas_view.h"
#include "editor/editor.h"

namespace pictavo {

namespace {
// Centres the picture in a column 48 pixels wide that starts at x = 6: a side of 16 gives x = 22,
// 32 gives 14 and 48 gives 6. The caption starts 4 pixels below the picture.
void PlaceEntry(IconDocument& doc, int top) {
    const int size = doc.picIcon.Width();
    doc.iconPos = QPoint(6 + (48 - size) / 2, top);
    doc.labelPos = QPoint(6, top + doc.picIcon.Height() + 4);
}

// Adds up the entries that still have a Tag, the same sum by which RestackStrip places them, so a
// new entry lands right below the last open one.
int NextEntryTop(const Editor& editor) {
    double t = 0;
    for (const IconDocument& doc : editor.icons)
        if (!doc.picIcon.Tag.isEmpty())
            t = std::nearbyint(t + StripEntryHeight(doc.picIcon.Height()));
    return int(t);
}

void SetStripHeight(Editor& editor, int height) {
    editor.layout.picIconsMove.setHeight(height);
    LayoutIconsBack(editor.layout);
}

// Must run while mCurrIcon still names the document being left, since that is where the layers go.
// Each layer is committed before its picture is taken, so that pixels just drawn are stored too.
void StoreWorkingLayers(Editor& editor) {
    IconDocument& doc = editor.CurrentIcon();
    // A document left behind shows its layers: only the current one can show the test picture.
    if (doc.testView) ComposeLayers(editor, editor.mCurrIcon, -1);
    for (int slot = 0; slot < Editor::kLayers; ++slot) {
        Surface& layer = editor.picLyr[slot];
        layer.Commit();
        layer.SetSize(doc.picIcon.Width(), doc.picIcon.Height());
        doc.mLayerStore[slot] = layer.GetPicture();
    }
}
}  // namespace

int StripEntryHeight(int size) {
    return Editor::kLabelHeight + size + Editor::kStripSpacing;
}

QString ShownFileTitle(const QString& path) {
    if (path == kUntitled) return QCoreApplication::translate("MainWindow", "无标题");
    return FileTitle(path);
}

namespace {
// The tags of a document without a file: the first document's "untitled" and the others'
// kUntitled.
bool IsUntitled(const QString& tag) {
    return tag == kUntitled || tag == QLatin1String("untitled");
}

// `text` with the untitled name it starts with in the language shown, when `tag` marks an
// untitled document; else `text` itself.
QString TranslateUntitledStart(const QString& text, const QString& tag) {
    // The tag decides, not the text alone: a file whose own name begins like kUntitled has its
    // path as tag and keeps its caption.
    if (!IsUntitled(tag) || !text.startsWith(kUntitled)) return text;
    return ShownFileTitle(kUntitled.toString()) + text.mid(kUntitled.size());
}
}  // namespace

QString ShownIconCaption(const IconDocument& doc) {
    return TranslateUntitledStart(doc.txtIcon, doc.picIcon.Tag);
}

QString ShownTitle(const Editor& editor) {
    const bool current = editor.mCurrIcon >= 0 && editor.mCurrIcon < int(editor.icons.size());
    // Before any document is current the title names the first one.
    const QString tag = current ? editor.icons[editor.mCurrIcon].picIcon.Tag : kUntitled.toString();
    return TranslateUntitledStart(editor.title, tag);
}

QString IconCaption(const QString& name, int width, int height) {
    return name + QStringLiteral("\r\n") + QString::number(width) + QLatin1Char('x') +
           QString::number(height);
}

int CreateIconSlot(Editor& editor, int size) {
    // Taken before the new document joins the list, so t is the height of the entries already
    // there.
    const int t = NextEntryTop(editor);
    const int n = int(editor.icons.size());
    IconDocument doc;
    doc.picIcon = Surface(size, size, kTransparent);
    doc.picIcon.Tag = kUntitled.toString();
    doc.txtIcon = IconCaption(kUntitled.toString(), size, size);
    PlaceEntry(doc, t);

    // Has to come before AddIcon and the change of mCurrIcon; the working layers are emptied
    // below, and this is the only copy the old document keeps. The first document has no
    // predecessor to store.
    if (!editor.icons.empty()) StoreWorkingLayers(editor);
    editor.AddIcon(std::move(doc));

    // Every working layer takes the new size at once, so no stroke lands on a stale size.
    for (Surface& layer : editor.picLyr) {
        layer.SetSize(size, size);
        layer.EmptyPicture();
    }
    editor.mCurrIcon = n;
    SetCanvasSize(editor, size * editor.mZoom, size * editor.mZoom);
    editor.picEdit.EmptyPicture();
    editor.canvasVisible = true;
    DrawGrid(editor);
    editor.picEdit.Refresh();
    editor.picEdit.Commit();
    // Room for the new entry and one more of the same size below it.
    SetStripHeight(editor, t + 2 * StripEntryHeight(size));
    editor.views.Notify({ViewPart::History});
    return n;
}

// The reference points into editor.icons, so it should not be kept across the creation of another
// document, which may move the elements.
IconDocument& CreateDocumentWith(Editor& editor, int size, const Picture& picture) {
    CreateIconSlot(editor, size);
    IconDocument& doc = editor.CurrentIcon();
    doc.picIcon.SetPicture(picture);
    doc.picIcon.Commit();
    // Layer 0 takes the picture back from the strip surface, not from the argument, so both hold
    // the same pixels after the conversion.
    editor.picLyr[0].SetPicture(doc.picIcon.GetPicture());
    doc.picIcon.Refresh();
    RepaintCanvas(editor);
    return doc;
}

// Call it once the strip picture has its size, which the caption quotes. Replacing the untitled
// tag also ends the translation of the name.
void NameLoadedDocument(IconDocument& doc, const QString& path, const QString& name,
                        const Picture& original) {
    doc.picIcon.Tag = path;
    doc.txtIcon = IconCaption(name, doc.picIcon.Width(), doc.picIcon.Height());
    doc.mOriginal = original;
}

// Ignores an index out of range and a closed document. Choosing the document that is already
// current stores and reloads its own layers and goes back to layer 0.
void SelectIcon(Editor& editor, int k) {
    if (k < 0 || k >= int(editor.icons.size()) || editor.icons[k].picIcon.Tag.isEmpty()) return;
    editor.HideSelection();
    // Before mCurrIcon changes; afterwards the old document's layers would overwrite those stored
    // for k.
    StoreWorkingLayers(editor);
    editor.mCurrIcon = k;
    IconDocument& doc = editor.icons[k];
    for (int slot = 0; slot < Editor::kLayers; ++slot) {
        Surface& layer = editor.picLyr[slot];
        layer.SetSize(doc.picIcon.Width(), doc.picIcon.Height());
        layer.SetPicture(doc.mLayerStore[slot]);
    }
    editor.mLayer = 0;
    doc.picIcon.Refresh();
    doc.picIcon.Commit();
    SetCanvasSize(editor, editor.mZoom * doc.picIcon.Width(), editor.mZoom * doc.picIcon.Height());
    RepaintCanvas(editor);
    editor.canvasVisible = true;
    editor.views.Notify({ViewPart::History});
}

namespace {
// Paints the visible layers 0..last from the bottom up. With red in layer 0, nothing in layer 1
// and blue in layer 2, a pixel becomes blue; with last = 1, or layer 2 hidden, it stays red.
void ComposeOnto(const Editor& editor, Surface& target, int last) {
    target.EmptyPicture();
    if (last == -1) last = Editor::kLayers - 1;
    for (int l = 0; l <= last && l < Editor::kLayers; ++l) {
        if (editor.layerVisibility[l] == LayerVisibility::Invisible) continue;
        const Surface& layer = editor.picLyr[l];
        const int w = std::min(layer.Width(), target.Width());
        const int h = std::min(layer.Height(), target.Height());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Colour c = layer.At(x, y);
                // Layer 0 is written whole, transparent pixels included; higher layers let the
                // ones below show through.
                if (l == 0 || c != kTransparent) target.Put(x, y, c);
            }
    }
    target.Refresh();
}
}  // namespace

// The index picks only the picture written to. The layers read are the working ones, so the result
// belongs to the current document.
void ComposeLayers(Editor& editor, int icon, int last) {
    editor.icons[icon].testView = false;
    ComposeOnto(editor, editor.icons[icon].picIcon, last);
}

Picture DocumentPicture(Editor& editor, int icon) {
    IconDocument& doc = editor.icons[icon];
    if (!doc.testView) {
        doc.picIcon.Commit();
        return doc.picIcon.GetPicture();
    }
    // Composed on a surface of its own, so the test picture stays in the strip.
    Surface composed(doc.picIcon.Width(), doc.picIcon.Height(), kTransparent);
    ComposeOnto(editor, composed, -1);
    return composed.Snapshot();
}

void RefreshIcon(Editor& editor) {
    ComposeLayers(editor, editor.mCurrIcon, -1);
    editor.CurrentIcon().picIcon.Commit();
    RepaintCanvas(editor);
}

void RestackStrip(Editor& editor) {
    int t = 0;
    for (IconDocument& doc : editor.icons) {
        if (doc.picIcon.Tag.isEmpty()) {
            // A closed document stays in the list, hidden, so the indices of the others do not
            // shift.
            doc.visible = false;
            continue;
        }
        PlaceEntry(doc, t);
        t += StripEntryHeight(doc.picIcon.Height());
    }
    // Room below the last entry for one more of 32 pixels, whatever the sizes.
    SetStripHeight(editor, t + StripEntryHeight(32));
}

void ScrollIcons(Editor& editor, int value) {
    editor.layout.vsIcons.value = value;
    LayoutIconsBack(editor.layout);
}

QString FileTitle(const QString& path) {
    const int sep =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (sep < 0) return path;
    const QString name = path.mid(sep + 1);
    // Only the last dot counts: "/icons/a.b.ico" gives "a.b".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// "abcdefgh" stays whole, while "abcdefghi" becomes "abcdefg...".
QString ShortName(const QString& name) {
    return name.size() >= 9 ? name.left(7) + QStringLiteral("...") : name;
}

}  // namespace pictavo
