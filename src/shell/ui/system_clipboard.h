#pragma once

#include <QImage>

namespace pictavo {

// Pictures on the system clipboard. Ours go there as an image that other programs can take in
// the formats Qt writes (PNG and BMP among them). Pictures other programs put there are read
// from their PNG or BMP form first, else from any other image type they offer; a picture that
// claims more than 8192 pixels a side is refused before it is decoded.
void PutClipboardImage(const QImage& image);
// A null image when the clipboard holds no picture that can be read.
QImage TakeClipboardImage();

}  // namespace pictavo
