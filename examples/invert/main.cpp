// Example plug-in: inverts the colours of the editor's current document. Transparent pixels
// stay transparent.
#include <QCoreApplication>

#include "plugin_sdk/editor_link.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    pictavo::sdk::EditorLink editor;
    if (!editor.Connect(QCoreApplication::arguments())) return 1;
    QImage picture = editor.CurrentDocument();
    if (picture.isNull()) return 1;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) == 255)
                row[x] = qRgb(255 - qRed(row[x]), 255 - qGreen(row[x]), 255 - qBlue(row[x]));
    }
    return editor.PutIntoCurrent(picture) ? 0 : 1;
}
