#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>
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

class Surface;

// The view of a surface: told of every change to its pixels or its size, with the rectangle
// that changed, so that it repaints only that.
class SurfaceObserver {
public:
    // Called after each change; `changed` lies inside the surface and may be empty.
    virtual void SurfaceChanged(const Surface& surface, const QRect& changed) = 0;
    // Called when the surface stops telling this observer: it is destroyed, or another
    // observer took its place.
    virtual void StoppedWatching(const Surface& surface) { (void)surface; }

protected:
    ~SurfaceObserver() = default;
};

// A picture surface: a persistent raster of 0x00BBGGRR pixels with the drawing state of a
// picture area. Lines leave out their end point, boxes include both corners, nothing is
// anti-aliased. `Picture` is what `Clear` returns to; `Commit` makes the current image that.
class Surface {
public:
    explicit Surface(int width = 0, int height = 0, Colour backColor = kTransparent);
    // A view watches a place, not a value: a copy starts unwatched, and an assignment keeps
    // the target's observer and tells it that everything changed.
    Surface(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(const Surface& other);
    Surface& operator=(Surface&& other) noexcept;
    ~Surface();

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
    // Any 64-bit ends up to 2^61 away from the surface: only the steps on it cost anything.
    void DrawLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Colour c);
    void DrawBox(int x1, int y1, int x2, int y2, Colour c);
    void FillBox(int x1, int y1, int x2, int y2, Colour c);
    // aspect = height / width; r is the horizontal radius when aspect < 1, else the vertical.
    void DrawEllipse(double cx, double cy, double r, Colour c, double aspect = 1.0);
    // The ellipse inscribed in the inclusive pixel box, its corners whole numbers however far
    // off the surface; filled when FillStyle is Solid.
    void DrawEllipseInBox(double x0, double y0, double x1, double y1, Colour c);
    void FloodFill(int x, int y, Colour regionColour);
    void PaintPicture(const Picture& p, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh);
    void PaintPicture(const Picture& p, int dx, int dy);
    void MirrorCopy(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);
    Picture Snapshot() const;
    // Makes the picture the current image, copying only what changed since the last commit
    // when the surface alone holds its picture.
    void Commit();
    void PrintText(const QString& text);
    // Tells the view that the whole image changed: due after writes through Put.
    void Refresh() { Changed(Bounds()); }

    // SetPicture of the picture in a file (ReadPictureFile); a failure leaves the surface as
    // it was. Pictures are saved with SavePicture (bmp_codec.h).
    Result<void> LoadPicture(const QString& path);

    // A read-only view of the image for widgets; valid until the surface changes size.
    QImage Image() const;
    // Counts the changes.
    uint64_t Revision() const { return mRevision; }

    // Watching is not part of the surface's value: a view may watch a surface it only reads.
    void Watch(SurfaceObserver* observer) const;
    SurfaceObserver* Observer() const { return mObserver; }

    // Unchecked fast access for pixel loops that have checked their bounds. Put tells nobody:
    // call Refresh when the loop is done.
    Colour At(int x, int y) const { return mPixels[Index(x, y)] & 0x00FFFFFF; }
    void Put(int x, int y, Colour c) {
        Write(x, y, c);
        mPutSinceCommit = true;
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }
    QRect Bounds() const { return QRect(0, 0, mWidth, mHeight); }

private:
    size_t Index(int x, int y) const { return size_t(y) * mWidth + x; }
    void Write(int x, int y, Colour c) { mPixels[Index(x, y)] = c | 0xFF000000; }
    // Every change of pixels or size ends here: it counts the change, keeps it for the next
    // Commit and tells the observer.
    void Changed(const QRect& area);
    // Changed for the inclusive box between two corners, held to the surface's neighbourhood
    // first so that far corners cannot overflow a rectangle.
    void ChangedBetween(double xa, double ya, double xb, double yb);
    // Exchanges everything but the observer. sync: every member below but mObserver.
    void SwapValue(Surface& other) noexcept;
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
    QRect mUncommitted;  // where the pixels may differ from mPicture
    bool mPutSinceCommit = false;
    mutable SurfaceObserver* mObserver = nullptr;
};

}  // namespace pictavo
