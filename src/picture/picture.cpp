/*
 * Copies rasters between QImage and the shared pixel data, row by row, and decides when that data
 * may be overwritten in place.
 */
#include "picture/picture.h"

namespace pictavo {

Picture::Picture(int width, int height, std::vector<Colour> pixels, std::vector<bool> mask)
    : mData(std::make_shared<Data>(Data{width, height, std::move(pixels), std::move(mask)})) {}

std::vector<Colour>* Picture::ExclusivePixels(int width, int height) {
    // A masked picture is refused because the caller gets only the colours and could not update
    // the mask.
    if (!mData || mData.use_count() != 1 || HasMask() || Width() != width || Height() != height)
        return nullptr;
    // Nobody else can observe the value, so reusing its storage keeps it immutable to them.
    return &mData->pixels;
}

Picture Picture::FromImage(const QImage& image) {
    if (image.isNull()) return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    std::vector<Colour> pixels(size_t(w) * h);
    std::vector<bool> mask;
    // Asked of the source, since the ARGB32 copy has an alpha channel in every case; an opaque
    // source keeps an empty mask, so HasMask stays false.
    const bool alpha = image.hasAlphaChannel();
    if (alpha) mask.assign(pixels.size(), false);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            pixels[size_t(y) * w + x] = FromQRgb(line[x]);
            // Alpha 127 is masked, 128 is not; the colour is stored either way.
            if (alpha && qAlpha(line[x]) < 128) mask[size_t(y) * w + x] = true;
        }
    }
    return Picture(w, h, std::move(pixels), std::move(mask));
}

QImage Picture::ToImage(Colour maskColour) const {
    // Pixel dereferences mData, which is null here.
    if (IsEmpty()) return {};
    QImage image(Width(), Height(), QImage::Format_RGB32);
    for (int y = 0; y < Height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Width(); ++x) line[x] = ToQRgb(Masked(x, y) ? maskColour : Pixel(x, y));
    }
    return image;
}

}  // namespace pictavo
