/*
 * Exchanges pictures with the system clipboard. Reading tries each offered image format in order
 * of preference until one decodes, and falls back to Qt's in-memory image only when no encoded
 * format is offered.
 */
#include "shell/ui/system_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

namespace pictavo {

namespace {
constexpr int kMaxSide = 8192;

// The forms other programs' pictures come in, the usual ones first.
QStringList ImageFormats(const QMimeData& data) {
    static const QStringList kPreferred = {
        QStringLiteral("image/png"),      QStringLiteral("image/bmp"),
        QStringLiteral("image/x-bmp"),    QStringLiteral("image/x-ms-bmp"),
        QStringLiteral("image/x-MS-bmp"), QStringLiteral("image/x-win-bitmap")};
    const QStringList offered = data.formats();
    QStringList ordered;
    for (const QString& f : kPreferred)
        if (offered.contains(f)) ordered << f;
    // The check against `ordered` keeps a preferred format from being tried twice.
    for (const QString& f : offered)
        if (f.startsWith(QLatin1String("image/")) && !ordered.contains(f)) ordered << f;
    return ordered;
}

QImage Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    // The bytes decide the format, so data offered under a wrong or unusual type name can still be
    // read.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // The size comes before any pixels are decoded. A side of 8192 passes and 8193 does not; a
    // picture whose size the reader cannot tell is refused too.
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide) return {};
    return reader.read();
}
}  // namespace

void PutClipboardImage(const QImage& image) {
    // A null image empties the clipboard, so an older picture does not linger there.
    if (image.isNull()) return QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setImage(image);
}

QImage TakeClipboardImage() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return {};
    const QStringList formats = ImageFormats(*data);
    for (const QString& format : formats) {
        const QImage image = Decode(data->data(format));
        if (!image.isNull()) return image;
    }
    // A picture put there by this process carries no encoded form, only the image itself.
    if (!formats.isEmpty() || !data->hasImage()) return {};
    return qvariant_cast<QImage>(data->imageData());
}

}  // namespace pictavo
