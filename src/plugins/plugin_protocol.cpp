#include "plugins/plugin_protocol.h"

#include <vector>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "document/undo.h"
#include "editor/editor.h"
#include "picture/app_folder.h"
#include "picture/bmp_codec.h"
#include "plugins/plugin_wire.h"
#include "plugins/win_connect.h"

namespace pictavo {

namespace {
bool DocumentShown(const Editor& editor) {
    return editor.canvasVisible && !editor.icons[editor.mCurrIcon].picIcon.Tag.isEmpty();
}

// The exchange file is replaced whole, a link put at its place included: the plug-in may be
// reading the previous one, and the file never lands outside the app folder.
bool WriteExchange(const Picture& picture) {
    return SavePicture(picture, ExchangePath(), Flush::ToSystem).Ok();
}

void Handshake(Editor& editor, WinConnect& wc, QStringView address) {
    // Without a shown document the strip may still hold one just closed and discarded: the
    // plug-in learns nothing of it.
    bool saved = false;
    if (DocumentShown(editor)) {
        Surface& icon = editor.CurrentIcon().picIcon;
        icon.Commit();
        saved = WriteExchange(icon.GetPicture());
    }
    const std::optional<qint32> peer = ParseAddress(address);
    if (!peer) return;
    wc.mHwnd = *peer;
    // "$" tells the plug-in that the file holds the document; after a failed write it does not.
    if (saved) wc.Send(plugin_message::kCurrent + ExchangePath());
}

void SendAllDocuments(Editor& editor, WinConnect& wc) {
    // The pictures as they are now: the plug-in may add or change documents while it handles
    // each send below, and the loop goes on over these.
    std::vector<Picture> pictures;
    for (IconDocument& doc : editor.icons) {
        if (doc.picIcon.Tag.isEmpty()) continue;
        doc.picIcon.Commit();
        pictures.push_back(doc.picIcon.GetPicture());
    }
    int n = 0;
    for (const Picture& picture : pictures) {
        if (!WriteExchange(picture)) return;
        ++n;
        // The send returns after the plug-in has read the file, so the next may overwrite it.
        // A plug-in that did not take it in time may still be reading: the file stays as it is.
        if (!wc.Send(plugin_message::kOneOfAll + QString::number(n) + plugin_message::kOneOfAll +
                     ExchangePath()))
            return;
    }
}

// The exchange file's picture becomes the current document's strip picture, with the colour
// key turned transparent over the whole document, and its current layer.
void PutExchangePicture(Editor& editor) {
    Surface& icon = editor.CurrentIcon().picIcon;
    icon.Commit();
    TakeUndoSnapshot(editor);
    const Result<Picture> picture = ReadPictureFile(ExchangePath());
    if (!picture || picture->IsEmpty()) return;
    icon.SetPicture(*picture);
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x)
            if (icon.At(x, y) == kColourKey) icon.Put(x, y, kTransparent);
    icon.Refresh();
    icon.Commit();
    editor.CurrentLayer().SetPicture(icon.GetPicture());
    RepaintCanvas(editor);
}

void NewDocument(Editor& editor, int size) {
    CreateIconSlot(editor, size);
    editor.MarkModified();
    PutExchangePicture(editor);
}

void IntoCurrentDocument(Editor& editor) {
    // A closed document is nowhere to be seen or saved: the picture would be lost unseen.
    if (!DocumentShown(editor)) return;
    editor.MarkModified();
    PutExchangePicture(editor);
}
}  // namespace

QString ExchangePath() {
    return AppPath(QStringLiteral("temp.bmp"));
}

void HandlePluginMessage(Editor& editor, WinConnect& wc, const QString& text) {
    if (text.isEmpty()) return;
    switch (text.front().unicode()) {
        case plugin_message::kHandshake:
            return Handshake(editor, wc, QStringView(text).mid(1));
        case plugin_message::kRequestAll:
            return SendAllDocuments(editor, wc);
        case plugin_message::kNew16:
            return NewDocument(editor, 16);
        case plugin_message::kNew32:
            return NewDocument(editor, 32);
        case plugin_message::kIntoCurrent:
            return IntoCurrentDocument(editor);
        default:
            return;
    }
}

}  // namespace pictavo
