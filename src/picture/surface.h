#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QString>

#include "picture/colour.h"
#include "picture/picture.h"
#include "picture/result.h"

namespace pictavo {

enum class PenMode { CopyPen, Invert };
enum class FillKind { Solid = 0, Transparent = 1 };

// A surface's fill settings, FillStyle and FillColor (ScopedFill changes them for a scope).
struct FillSettings {
    FillKind style;
    Colour colour;
};
// A new surface's fill: transparent, black.
inline constexpr FillSettings kDefaultFill{FillKind::Transparent, kBlack};

struct FontSpec {
    QString name = QStringLiteral("DejaVu Sans");
    double size = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// A picture surface: a persistent raster of 0x00BBGGRR pixels with the drawing state of a
// picture area. Lines leave out their end point, boxes include both corners, nothing is
// anti-aliased. `Picture` is what `Clear` returns to; `Commit` makes the current image that.
class Surface {
public:
    explicit Surface(int width = 0, int height = 0, Colour backColor = kTransparent);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // Keeps the pixels that stay inside; new area takes BackColor.
    void SetSize(int width, int height);

    Colour BackColor() const { return mBackColor; }
    void SetBackColor(Colour c) { mBackColor = c; }

    const Picture& GetPicture() const { return mPicture; }
    // The image is re-initialised as by Clear. With AutoSize the surface takes the
    // picture's size first.
    void SetPicture(const Picture& picture);
    void EmptyPicture() { SetPicture(Picture()); }
    bool AutoSize() const { return mAutoSize; }
    void SetAutoSize(bool on) { mAutoSize = on; }

    QString Tag;
    FillKind FillStyle = kDefaultFill.style;
    Colour FillColor = kDefaultFill.colour;
    Colour ForeColor = kBlack;
    PenMode DrawMode = PenMode::CopyPen;
    FontSpec Font;
    int CurrentX = 0;
    int CurrentY = 0;

    void Clear();
    // Exact colour, or -1 outside the surface.
    int64_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Colour c);
    void DrawLine(int x1, int y1, int x2, int y2, Colour c);
    void DrawBox(int x1, int y1, int x2, int y2, Colour c);
    void FillBox(int x1, int y1, int x2, int y2, Colour c);
    // aspect = height / width; r is the horizontal radius when aspect < 1, else the vertical.
    void DrawEllipse(double cx, double cy, double r, Colour c, double aspect = 1.0);
    // The ellipse inscribed in the inclusive pixel box; filled when FillStyle is Solid.
    void DrawEllipseInBox(int x0, int y0, int x1, int y1, Colour c);
    void FloodFill(int x, int y, Colour regionColour);
    void PaintPicture(const Picture& p, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh);
    void PaintPicture(const Picture& p, int dx, int dy);
    void MirrorCopy(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);
    Picture Snapshot() const;
    void Commit();
    void PrintText(const QString& text);
    // Tells views that the image changed.
    void Refresh() { ++mRevision; }

    // SetPicture of the picture in a file (ReadPictureFile); a failure leaves the surface as
    // it was. Pictures are saved with SavePicture (bmp_codec.h).
    Result<void> LoadPicture(const QString& path);

    // A read-only view of the image for widgets; valid until the surface changes size.
    QImage Image() const;
    uint64_t Revision() const { return mRevision; }

    // Unchecked fast access for pixel loops that have checked their bounds.
    Colour At(int x, int y) const { return mPixels[Index(x, y)] & 0x00FFFFFF; }
    void Put(int x, int y, Colour c) { mPixels[Index(x, y)] = c | 0xFF000000; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

private:
    size_t Index(int x, int y) const { return size_t(y) * mWidth + x; }
    void Plot(int x, int y, Colour c);
    void HLine(int x0, int x1, int y, Colour c);
    void CopyScaled(const Picture& p, const std::vector<uint32_t>* self, int dx, int dy, int dw,
                    int dh, int sx, int sy, int sw, int sh);

    int mWidth = 0;
    int mHeight = 0;
    Colour mBackColor;
    Picture mPicture;
    bool mAutoSize = false;
    std::vector<uint32_t> mPixels;  // Colour | 0xFF000000, the RGBX8888 layout
    uint64_t mRevision = 0;
};

}  // namespace pictavo
