/*
 * Converts between the exchange file, which has no alpha, and ARGB32 pictures, which have it.
 * Reading turns one fixed colour into alpha 0; writing turns low alpha into the colour key and
 * moves opaque pixels off both special colours. A picture read and written back therefore keeps
 * its transparent pixels, though their colour in the file changes from the transparent colour to
 * the key.
 */
#include "plugin_sdk/exchange_picture.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace pictavo::sdk {

namespace {
// (0, 128, 128) becomes (1, 129, 129) and (0, 124, 128) becomes (1, 125, 129), neither of them a
// special colour. A channel at 255 stays there.
QRgb Raised(QRgb c) {
    return qRgb(qMin(qRed(c) + 1, 255), qMin(qGreen(c) + 1, 255), qMin(qBlue(c) + 1, 255));
}
}  // namespace

QImage ReadExchangePicture(const QString& path) {
    QImageReader reader(path);
    QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32);
    // A failed read leaves a null image of height 0, so the loop does nothing and the null image
    // is returned.
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((row[x] | 0xFF000000) == kTransparentRgb) row[x] = qRgba(0, 128, 128, 0);
    }
    return picture;
}

bool WriteExchangePicture(const QString& path, const QImage& picture) {
    if (picture.isNull()) return false;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Compared without its alpha: a pixel of alpha 200 is written as fully opaque, so it
            // too must avoid the special colours.
            const QRgb opaque = row[x] | 0xFF000000;
            if (qAlpha(row[x]) < 128)
                row[x] = kColourKeyRgb;
            else if (opaque == kTransparentRgb || opaque == kColourKeyRgb)
                row[x] = Raised(opaque);
            else
                row[x] = opaque;
        }
    }
    // QSaveFile writes to a temporary file and replaces the old one only in commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, "bmp");
    if (!writer.write(out.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace pictavo::sdk
