#pragma once

#include <QImage>
#include <QString>

namespace pictavo::sdk {

// The editor's transparent colour, and the colour key that stands for it in a picture sent to
// the editor.
inline constexpr QRgb kTransparentRgb = qRgb(0, 128, 128);
inline constexpr QRgb kColourKeyRgb = qRgb(0, 124, 128);

// The exchange file as a picture (ARGB32): pixels of the transparent colour come with alpha 0.
// A null image when the file cannot be read.
QImage ReadExchangePicture(const QString& path);

// Writes `picture` as the 24-bit BMP the editor reads, all at once: pixels with alpha below
// 128 become the colour key, and an opaque pixel that the editor would take for transparent
// (the transparent colour or the key) has each channel raised by 1. False when the file could
// not be written; the earlier file then stays whole.
bool WriteExchangePicture(const QString& path, const QImage& picture);

}  // namespace pictavo::sdk
