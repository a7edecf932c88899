/*
 * Turns one picture file into an RgbaImage by trying decoders in turn. The file is read once and
 * its bytes, not its name, decide: an icon header commits it to the icon decoder, otherwise the
 * bitmap decoder is tried, and what that refuses goes to Qt's image readers. Each path that fails
 * leaves its reason in `error`.
 */
#include "input_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "codec/ico_format.h"
#include "picture/bmp_codec.h"

namespace pictavo::cli {

namespace {
// Takes entry 0 whatever its size, even if a later entry is larger.
bool FromIcon(ByteView bytes, RgbaImage& image, QString& error) {
    IcoDirectory directory;
    std::string why;
    if (!ReadIcoDirectory(bytes, directory, why)) {
        error = QString::fromStdString(why);
        return false;
    }
    if (directory.entries.empty()) {
        error = QStringLiteral("the icon file holds no image");
        return false;
    }
    if (!DecodeIcoImage(directory.entries[0].data, image, why)) {
        error = QStringLiteral("its first image cannot be decoded: ") + QString::fromStdString(why);
        return false;
    }
    ClearTransparentColour(image);
    return true;
}

// A mask is all or nothing, so a pixel starts with alpha 0 or 255 and never a value between.
RgbaImage FromPicture(const Picture& picture) {
    RgbaImage image(picture.Width(), picture.Height());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Colour c = picture.Pixel(x, y);
            image.At(x, y) = {uint8_t(RedByte(c)), uint8_t(GreenByte(c)), uint8_t(BlueByte(c)),
                              uint8_t(picture.Masked(x, y) ? 0 : 255)};
        }
    ClearTransparentColour(image);
    return image;
}

bool WithQt(const QByteArray& bytes, RgbaImage& image, QString& error) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // Tested before read() so that an oversized picture is refused without decoding its pixels. A
    // format that cannot tell its size beforehand passes on to read().
    if (size.isValid() && !PictureSizeAllowed(size.width(), size.height())) {
        error = QStringLiteral("the picture is too large");
        return false;
    }
    const QImage read = reader.read();
    if (read.isNull()) {
        error = QStringLiteral("not a picture that can be read");
        return false;
    }
    // Gives one unpremultiplied QRgb per pixel whatever format the reader chose, which the cast of
    // each scan line below depends on.
    const QImage argb = read.convertToFormat(QImage::Format_ARGB32);
    image = RgbaImage(argb.width(), argb.height());
    for (int y = 0; y < image.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = {uint8_t(qRed(line[x])), uint8_t(qGreen(line[x])),
                              uint8_t(qBlue(line[x])), uint8_t(qAlpha(line[x]))};
    }
    return true;
}
}  // namespace

bool ReadAlphaPicture(const QString& path, RgbaImage& image, QString& error) {
    Bytes bytes;
    std::string why;
    if (!ReadFileBytes(QFile::encodeName(path).toStdString(), kMaxIcoFileBytes, bytes, why)) {
        error = QStringLiteral("cannot be read: ") + QString::fromStdString(why);
        return false;
    }
    // No other decoder is tried after an icon header, so the error is the icon's own.
    if (HasIcoHeader(bytes)) return FromIcon(bytes, image, error);
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    // The bitmap decoder's error is dropped, as a refusal may only mean another format.
    const Result<Picture> bitmap = DecodeBmp(data);
    if (bitmap) {
        image = FromPicture(*bitmap);
        return true;
    }
    return WithQt(data, image, error);
}

}  // namespace pictavo::cli
