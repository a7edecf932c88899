#include "plugin_sdk/editor_link.h"

#include "plugin_sdk/exchange_picture.h"
#include "plugins/plugin_wire.h"

namespace pictavo::sdk {

namespace {
// "-" + n + "-" + path: the path, or nothing for another text.
QString PathOfOneOfAll(const QString& text) {
    const qsizetype second = text.indexOf(plugin_message::kOneOfAll, 1);
    if (second < 2 || !ParseAddress(QStringView(text).sliced(1, second - 1))) return {};
    return text.mid(second + 1);
}
}  // namespace

EditorLink::EditorLink() {
    connect(&mChannel, &WinConnect::MessageArrived, this, &EditorLink::Receive);
}

void EditorLink::Receive(const QString& text) {
    // Each picture is read at once: the editor overwrites the file after this returns.
    if (text.startsWith(plugin_message::kCurrent)) {
        mExchangePath = text.mid(1);
        mCurrent = ReadExchangePicture(mExchangePath);
    } else if (const QString path =
                   text.startsWith(plugin_message::kOneOfAll) ? PathOfOneOfAll(text) : QString();
               !path.isEmpty()) {
        mDocuments.append(ReadExchangePicture(path));
    } else {
        emit MessageArrived(text);
    }
}

bool EditorLink::Connect(const QStringList& arguments) {
    // The editor passes one parameter string; a shell-less start keeps it one argument.
    mChannel.SetCommand(arguments.mid(1).join(QLatin1Char(' ')));
    // The editor sends "$" while it handles "@", before acknowledging it: none by now means
    // none is coming (no document is shown, or the editor is gone).
    return mChannel.mHwnd != 0 && !mExchangePath.isEmpty();
}

QList<QImage> EditorLink::AllDocuments() {
    mDocuments.clear();
    // The editor answers with one "-" message per document before this send returns.
    if (!mChannel.Send(QString(plugin_message::kRequestAll))) return {};
    return mDocuments;
}

bool EditorLink::PutNewDocument(const QImage& picture, int size) {
    if (size != 16 && size != 32) return false;
    return Put(picture, size == 16 ? plugin_message::kNew16 : plugin_message::kNew32);
}

bool EditorLink::PutIntoCurrent(const QImage& picture) {
    return Put(picture, plugin_message::kIntoCurrent);
}

bool EditorLink::Put(const QImage& picture, QChar kind) {
    return !mExchangePath.isEmpty() && WriteExchangePicture(mExchangePath, picture) &&
           mChannel.Send(QString(kind));
}

}  // namespace pictavo::sdk
