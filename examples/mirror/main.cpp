// Example plug-in: asks the editor for every open document and sends back a 16x16 copy of the
// first, mirrored left to right, as a new document.
#include <QCoreApplication>

#include "plugin_sdk/editor_link.h"

namespace {
constexpr int kSize = 16;

// Nearest-neighbour: pixel (x, y) of the copy shows pixel (x * width / 16, y * height / 16) of
// the original, read from the right.
QImage MirroredCopy(const QImage& original) {
    QImage copy(kSize, kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            copy.setPixel(x, y,
                          original.pixel((kSize - 1 - x) * original.width() / kSize,
                                         y * original.height() / kSize));
    return copy;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    pictavo::sdk::EditorLink editor;
    if (!editor.Connect(QCoreApplication::arguments())) return 1;
    const QList<QImage> documents = editor.AllDocuments();
    if (documents.isEmpty() || documents.front().isNull()) return 1;
    return editor.PutNewDocument(MirroredCopy(documents.front()), kSize) ? 0 : 1;
}
