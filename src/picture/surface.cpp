#include "picture/surface.h"

#include "picture/bmp_codec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace pictavo {

namespace {
constexpr uint32_t kOpaque = 0xFF000000;

// Positions covered by an extent: o, o+1, ... for a positive one, o, o-1, ... for a negative
// one, so that source and destination of opposite signs mirror.
int64_t Step(int64_t origin, int64_t extent, int64_t k) {
    return extent >= 0 ? origin + k : origin - k;
}

struct StepRange {
    int64_t first;
    int64_t last;  // first > last when empty
};

// The steps k of 0..count-1 at which origin + sign * k lies in 0..size-1. Drawing visits only
// these, so coordinates far off the surface cost nothing.
StepRange StepsInside(int64_t origin, int sign, int64_t count, int64_t size) {
    if (sign > 0) return {std::max<int64_t>(0, -origin), std::min(count - 1, size - 1 - origin)};
    return {std::max<int64_t>(0, origin - (size - 1)), std::min(count - 1, origin)};
}

// The first k in first..last for which `reached` holds, `reached` being false and then true
// along the range; last + 1 when it never holds.
template <typename Pred>
int64_t FirstReached(int64_t first, int64_t last, Pred reached) {
    while (first <= last) {
        const int64_t mid = first + (last - first) / 2;
        if (reached(mid)) {
            last = mid - 1;
        } else {
            first = mid + 1;
        }
    }
    return first;
}
}  // namespace

Surface::Surface(int width, int height, Colour backColor)
    : mWidth(std::max(width, 0)),
      mHeight(std::max(height, 0)),
      mBackColor(backColor),
      mPixels(size_t(mWidth) * mHeight, backColor | kOpaque),
      mUncommitted(Bounds()) {}

Surface::Surface(const Surface& other)
    : Tag(other.Tag),
      FillStyle(other.FillStyle),
      FillColor(other.FillColor),
      ForeColor(other.ForeColor),
      DrawMode(other.DrawMode),
      Font(other.Font),
      CurrentX(other.CurrentX),
      CurrentY(other.CurrentY),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mBackColor(other.mBackColor),
      mPicture(other.mPicture),
      mAutoSize(other.mAutoSize),
      mPixels(other.mPixels),
      mRevision(other.mRevision),
      mUncommitted(other.mUncommitted),
      mPutSinceCommit(other.mPutSinceCommit) {}

Surface::~Surface() {
    if (mObserver) mObserver->StoppedWatching(*this);
}

void Surface::Watch(SurfaceObserver* observer) const {
    SurfaceObserver* old = std::exchange(mObserver, observer);
    if (old && old != observer) old->StoppedWatching(*this);
}

Surface::Surface(Surface&& other) noexcept : Surface() {
    SwapValue(other);
}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other) {
        Surface copy(other);
        SwapValue(copy);
        Changed(Bounds());
    }
    return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        SwapValue(other);
        Changed(Bounds());
    }
    return *this;
}

void Surface::SwapValue(Surface& other) noexcept {
    using std::swap;
    swap(Tag, other.Tag);
    swap(FillStyle, other.FillStyle);
    swap(FillColor, other.FillColor);
    swap(ForeColor, other.ForeColor);
    swap(DrawMode, other.DrawMode);
    swap(Font, other.Font);
    swap(CurrentX, other.CurrentX);
    swap(CurrentY, other.CurrentY);
    swap(mWidth, other.mWidth);
    swap(mHeight, other.mHeight);
    swap(mBackColor, other.mBackColor);
    swap(mPicture, other.mPicture);
    swap(mAutoSize, other.mAutoSize);
    swap(mPixels, other.mPixels);
    swap(mRevision, other.mRevision);
    swap(mUncommitted, other.mUncommitted);
    swap(mPutSinceCommit, other.mPutSinceCommit);
}

void Surface::Changed(const QRect& area) {
    const QRect changed = area & Bounds();
    mUncommitted |= changed;
    ++mRevision;
    if (mObserver) mObserver->SurfaceChanged(*this, changed);
}

void Surface::ChangedBetween(double xa, double ya, double xb, double yb) {
    auto held = [](double v, int size) { return int(std::clamp(v, -1.0, double(size))); };
    Changed(QRect(QPoint(held(std::min(xa, xb), mWidth), held(std::min(ya, yb), mHeight)),
                  QPoint(held(std::max(xa, xb), mWidth), held(std::max(ya, yb), mHeight))));
}

void Surface::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == mWidth && height == mHeight) return;
    std::vector<uint32_t> pixels(size_t(width) * height, mBackColor | kOpaque);
    for (int y = 0; y < std::min(height, mHeight); ++y)
        std::copy_n(&mPixels[Index(0, y)], std::min(width, mWidth), &pixels[size_t(y) * width]);
    mPixels = std::move(pixels);
    mWidth = width;
    mHeight = height;
    Changed(Bounds());
}

void Surface::SetPicture(const Picture& picture) {
    mPicture = picture;
    if (mAutoSize && !picture.IsEmpty()) SetSize(picture.Width(), picture.Height());
    Clear();
}

void Surface::Clear() {
    if (!mPicture.IsEmpty() && !mPicture.HasMask() && mPicture.Width() == mWidth &&
        mPicture.Height() == mHeight) {
        std::transform(mPicture.Pixels().begin(), mPicture.Pixels().end(), mPixels.begin(),
                       [](Colour c) { return c | kOpaque; });
    } else {
        std::fill(mPixels.begin(), mPixels.end(), mBackColor | kOpaque);
    }
    if (!mPicture.IsEmpty() &&
        (mPicture.HasMask() || mPicture.Width() != mWidth || mPicture.Height() != mHeight)) {
        const int w = std::min(mWidth, mPicture.Width());
        const int h = std::min(mHeight, mPicture.Height());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Write(x, y, mPicture.Masked(x, y) ? mBackColor : mPicture.Pixel(x, y));
    }
    CurrentX = 0;
    CurrentY = 0;
    Changed(Bounds());
}

int64_t Surface::GetPixel(int x, int y) const {
    return Contains(x, y) ? int64_t(At(x, y)) : -1;
}

void Surface::Plot(int x, int y, Colour c) {
    if (!Contains(x, y)) return;
    uint32_t& p = mPixels[Index(x, y)];
    p = DrawMode == PenMode::Invert ? (~p | kOpaque) : (c | kOpaque);
}

void Surface::SetPixel(int x, int y, Colour c) {
    Plot(x, y, c);
    Changed(QRect(x, y, 1, 1));
}

void Surface::HLine(int x0, int x1, int y, Colour c) {
    if (y < 0 || y >= mHeight) return;
    if (x0 > x1) std::swap(x0, x1);
    x0 = std::max(x0, 0);
    x1 = std::min(x1, mWidth - 1);
    if (x0 > x1) return;
    if (DrawMode == PenMode::CopyPen) {
        std::fill(&mPixels[Index(x0, y)], &mPixels[Index(x1, y)] + 1, c | kOpaque);
        return;
    }
    for (int x = x0; x <= x1; ++x) Plot(x, y, c);
}

void Surface::DrawLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Colour c) {
    // Bresenham, end point left out. Step i along the major axis moves the minor axis by
    // floor((2 * minor * i + major) / (2 * major)), the offset the classic error loop reaches;
    // computed directly, it lets the loop visit only the steps that land on the surface.
    const int64_t adx = std::llabs(x2 - x1);
    const int64_t ady = std::llabs(y2 - y1);
    const bool xMajor = adx >= ady;
    const int64_t major = xMajor ? adx : ady;
    const int64_t minor = xMajor ? ady : adx;
    const int64_t a1 = xMajor ? x1 : y1;
    const int64_t b1 = xMajor ? y1 : x1;
    const int aSign = (xMajor ? x1 < x2 : y1 < y2) ? 1 : -1;
    const int bSign = (xMajor ? y1 < y2 : x1 < x2) ? 1 : -1;
    const int64_t aSize = xMajor ? mWidth : mHeight;
    const int64_t bSize = xMajor ? mHeight : mWidth;
    auto offset = [&](int64_t i) {
        return int64_t((__int128(2) * minor * i + major) / (__int128(2) * major));
    };
    StepRange steps = StepsInside(a1, aSign, major, aSize);
    if (major > 0 && steps.first <= steps.last) {
        // The minor coordinate moves one way only, so its window on the surface is one run of
        // steps as well.
        const int64_t lo = bSign > 0 ? -b1 : b1 - (bSize - 1);
        const int64_t hi = bSign > 0 ? bSize - 1 - b1 : b1;
        steps.first =
            FirstReached(steps.first, steps.last, [&](int64_t i) { return offset(i) >= lo; });
        steps.last =
            FirstReached(steps.first, steps.last, [&](int64_t i) { return offset(i) > hi; }) - 1;
        for (int64_t i = steps.first; i <= steps.last; ++i) {
            const int a = int(a1 + aSign * i);
            const int b = int(b1 + bSign * offset(i));
            if (xMajor) {
                Plot(a, b, c);
            } else {
                Plot(b, a, c);
            }
        }
    }
    ChangedBetween(double(x1), double(y1), double(x2), double(y2));
}

void Surface::DrawBox(int x1, int y1, int x2, int y2, Colour c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    HLine(x1, x2, y1, c);
    if (y2 != y1) HLine(x1, x2, y2, c);
    const int top = int(std::max<int64_t>(int64_t(y1) + 1, 0));
    const int bottom = int(std::min<int64_t>(int64_t(y2) - 1, mHeight - 1));
    for (int y = top; y <= bottom; ++y) {
        Plot(x1, y, c);
        if (x2 != x1) Plot(x2, y, c);
    }
    Changed(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void Surface::FillBox(int x1, int y1, int x2, int y2, Colour c) {
    if (y1 > y2) std::swap(y1, y2);
    for (int y = std::max(y1, 0); y <= std::min(y2, mHeight - 1); ++y) HLine(x1, x2, y, c);
    Changed(QRect(QPoint(std::min(x1, x2), y1), QPoint(std::max(x1, x2), y2)));
}

void Surface::DrawEllipse(double cx, double cy, double r, Colour c, double aspect) {
    if (!(aspect > 0) || !std::isfinite(aspect) || !std::isfinite(r) || !std::isfinite(cx) ||
        !std::isfinite(cy))
        return;
    r = std::abs(r);
    const double rx = aspect < 1 ? r : r / aspect;
    const double ry = aspect < 1 ? r * aspect : r;
    // Far enough for any picture, near enough that the box's corners stay whole numbers.
    const double limit = double(1 << 30);
    if (std::abs(cx) + rx > limit || std::abs(cy) + ry > limit) return;
    DrawEllipseInBox(int(std::nearbyint(cx - rx)), int(std::nearbyint(cy - ry)),
                     int(std::nearbyint(cx + rx)), int(std::nearbyint(cy + ry)), c);
}

void Surface::DrawEllipseInBox(double x0, double y0, double x1, double y1, Colour c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // A pixel belongs to the ellipse when its centre lies inside the ellipse whose axes
    // reach the outer edges of the box's corner pixels; the outline is every inside pixel
    // with a 4-neighbour outside.
    const double cx = (x0 + x1) / 2.0;
    const double a = (x1 - x0) / 2.0 + 0.5;
    const double b = (y1 - y0) / 2.0 + 0.5;
    // b^2 - (y - cy)^2 as the product of the row's distances to the box's outer edges: no
    // difference of two large numbers, so a huge ellipse is placed as well as a small one.
    auto halfSpan = [&](int64_t y) -> double {
        const double below = y1 + 0.5 - double(y);
        const double above = double(y) - y0 + 0.5;
        return below < 0 || above < 0 ? -1 : a / b * std::sqrt(below * above);
    };
    // A row's run of inside pixels, its ends held to -1..width: a pixel of the surface
    // compares with a held end as it would with the true one.
    auto span = [&](int64_t y, int& left, int& right) {
        const double h = halfSpan(y);
        if (h < 0) return false;
        const double l = std::ceil(cx - h - 1e-9);
        const double r = std::floor(cx + h + 1e-9);
        left = int(std::clamp(l, -1.0, double(mWidth)));
        right = int(std::clamp(r, -1.0, double(mWidth)));
        return l <= r;
    };
    // Rows -1 and mHeight are visited for their neighbours on the surface.
    const int yLo = int(std::clamp(y0, -1.0, double(mHeight) + 1));
    const int yHi = int(std::clamp(y1, -2.0, double(mHeight)));
    if (FillStyle == FillKind::Solid) {
        for (int y = yLo; y <= yHi; ++y) {
            int l, r;
            if (span(y, l, r)) HLine(l, r, y, FillColor);
        }
    }
    for (int y = yLo; y <= yHi; ++y) {
        int l, r;
        if (!span(y, l, r)) continue;
        int la = 0, ra = -1, lb = 0, rb = -1;
        const bool above = span(int64_t(y) - 1, la, ra);
        const bool below = span(int64_t(y) + 1, lb, rb);
        for (int x = std::max(l, 0); x <= std::min(r, mWidth - 1); ++x) {
            const bool edge =
                x == l || x == r || !above || !below || x < la || x > ra || x < lb || x > rb;
            if (edge) Plot(x, y, c);
        }
    }
    ChangedBetween(x0, y0, x1, y1);
}

void Surface::FloodFill(int x, int y, Colour regionColour) {
    if (!Contains(x, y) || At(x, y) != regionColour) return;
    const Colour fill = FillColor;
    if (fill == regionColour) return;
    // Scanline fill with an explicit stack: no recursion, however large the region.
    std::vector<std::pair<int, int>> stack{{x, y}};
    QRect filled;
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (At(sx, sy) != regionColour) continue;
        int left = sx;
        while (left > 0 && At(left - 1, sy) == regionColour) --left;
        int right = sx;
        while (right + 1 < mWidth && At(right + 1, sy) == regionColour) ++right;
        for (int i = left; i <= right; ++i) Write(i, sy, fill);
        filled |= QRect(left, sy, right - left + 1, 1);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= mHeight) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool match = At(i, ny) == regionColour;
                if (match && !inRun) stack.emplace_back(i, ny);
                inRun = match;
            }
        }
    }
    Changed(filled);
}

void Surface::CopyScaled(const Picture& p, const std::vector<uint32_t>* self, int dx, int dy,
                         int dw, int dh, int sx, int sy, int sw, int sh) {
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    const int64_t srcW = self ? mWidth : p.Width();
    const int64_t srcH = self ? mHeight : p.Height();
    const int64_t adw = std::llabs(int64_t(dw)), adh = std::llabs(int64_t(dh));
    const int64_t asw = std::llabs(int64_t(sw)), ash = std::llabs(int64_t(sh));
    // Only the destination columns and rows that land on the surface are visited.
    const StepRange cols = StepsInside(dx, dw >= 0 ? 1 : -1, adw, mWidth);
    const StepRange rows = StepsInside(dy, dh >= 0 ? 1 : -1, adh, mHeight);
    if (cols.first <= cols.last && rows.first <= rows.last) {
        std::vector<int64_t> srcX(size_t(cols.last - cols.first + 1));
        for (int64_t k = cols.first; k <= cols.last; ++k)
            srcX[size_t(k - cols.first)] = Step(sx, sw, k * asw / adw);
        for (int64_t j = rows.first; j <= rows.last; ++j) {
            const int ty = int(Step(dy, dh, j));
            const int64_t fy = Step(sy, sh, j * ash / adh);
            if (fy < 0 || fy >= srcH) continue;
            for (int64_t k = cols.first; k <= cols.last; ++k) {
                const int tx = int(Step(dx, dw, k));
                const int64_t fx = srcX[size_t(k - cols.first)];
                if (fx < 0 || fx >= srcW) continue;
                if (self) {
                    mPixels[Index(tx, ty)] = (*self)[size_t(fy * srcW + fx)];
                } else if (!p.Masked(int(fx), int(fy))) {
                    Write(tx, ty, p.Pixel(int(fx), int(fy)));
                }
            }
        }
        const int64_t x0 = Step(dx, dw, cols.first), x1 = Step(dx, dw, cols.last);
        const int64_t y0 = Step(dy, dh, rows.first), y1 = Step(dy, dh, rows.last);
        Changed(QRect(QPoint(int(std::min(x0, x1)), int(std::min(y0, y1))),
                      QPoint(int(std::max(x0, x1)), int(std::max(y0, y1)))));
    }
}

void Surface::PaintPicture(const Picture& p, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                           int sh) {
    if (p.IsEmpty()) return;
    // The common zoomed repaint: whole rows replicated, so a large canvas stays cheap. It starts
    // on the surface (a target beyond it, or a surface without pixels, goes the checked way).
    const bool plainZoom = dw > 0 && dh > 0 && sw > 0 && sh > 0 && dw % sw == 0 && dh % sh == 0 &&
                           dw / sw == dh / sh && !p.HasMask() && dx >= 0 && dy >= 0 &&
                           dx < mWidth && dy < mHeight && sx >= 0 && sy >= 0 &&
                           int64_t(sx) + sw <= p.Width() && int64_t(sy) + sh <= p.Height();
    if (!plainZoom) return CopyScaled(p, nullptr, dx, dy, dw, dh, sx, sy, sw, sh);
    const int64_t z = dw / sw;
    const int64_t span = std::min<int64_t>(dw, mWidth - dx);
    const int64_t cols = std::min<int64_t>(sw, (span + z - 1) / z);
    for (int64_t j = 0; j < sh; ++j) {
        const int64_t ty = dy + j * z;
        if (ty >= mHeight) break;
        uint32_t* row = &mPixels[Index(0, int(ty))];
        for (int64_t k = 0; k < cols; ++k) {
            const uint32_t v = p.Pixel(int(sx + k), int(sy + j)) | kOpaque;
            const int64_t x0 = dx + k * z;
            std::fill(row + x0, row + std::min<int64_t>(x0 + z, mWidth), v);
        }
        for (int64_t r = 1; r < z && ty + r < mHeight; ++r)
            std::copy_n(row + dx, span, &mPixels[Index(dx, int(ty + r))]);
    }
    Changed(QRect(dx, dy, dw, dh));
}

void Surface::PaintPicture(const Picture& p, int dx, int dy) {
    PaintPicture(p, dx, dy, p.Width(), p.Height(), 0, 0, p.Width(), p.Height());
}

void Surface::MirrorCopy(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
    const std::vector<uint32_t> source = mPixels;
    CopyScaled(Picture(), &source, dx, dy, dw, dh, sx, sy, sw, sh);
}

void Surface::Commit() {
    // A picture that nobody shares is overwritten in place, and only where the pixels moved
    // away from it: a pen stroke on a large canvas commits a cell, not the canvas.
    if (std::vector<Colour>* pixels = mPicture.ExclusivePixels(mWidth, mHeight)) {
        const QRect area = mPutSinceCommit ? Bounds() : mUncommitted;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto from = mPixels.begin() + ptrdiff_t(Index(area.left(), y));
            std::transform(from, from + area.width(), pixels->begin() + (from - mPixels.begin()),
                           [](uint32_t p) { return p & 0x00FFFFFF; });
        }
    } else {
        mPicture = Snapshot();
    }
    mUncommitted = QRect();
    mPutSinceCommit = false;
}

Picture Surface::Snapshot() const {
    std::vector<Colour> pixels(mPixels.size());
    std::transform(mPixels.begin(), mPixels.end(), pixels.begin(),
                   [](uint32_t p) { return p & 0x00FFFFFF; });
    return Picture(mWidth, mHeight, std::move(pixels));
}

void Surface::PrintText(const QString& text) {
    QFont font(Font.name);
    font.setPointSizeF(Font.size > 0 ? Font.size : 9.0);
    font.setBold(Font.bold);
    font.setItalic(Font.italic);
    font.setUnderline(Font.underline);
    font.setStrikeOut(Font.strikeout);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    if (mWidth > 0 && mHeight > 0 && !text.isEmpty()) {
        // Text is drawn onto a clear layer first so that only its own pixels take ForeColor.
        QImage ink(mWidth, mHeight, QImage::Format_ARGB32);
        ink.fill(Qt::transparent);
        {
            QPainter painter(&ink);
            painter.setFont(font);
            painter.setPen(QColor(ToQRgb(ForeColor)));
            painter.drawText(CurrentX, CurrentY + metrics.ascent(), text);
        }
        for (int y = 0; y < mHeight; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
            for (int x = 0; x < mWidth; ++x)
                if (qAlpha(line[x]) != 0) Write(x, y, ForeColor);
        }
    }
    CurrentX = 0;
    CurrentY += metrics.height();
    Changed(Bounds());
}

Result<void> Surface::LoadPicture(const QString& path) {
    Result<Picture> picture = ReadPictureFile(path);
    if (!picture) return picture.Error();
    SetPicture(*picture);
    return {};
}

QImage Surface::Image() const {
    return QImage(reinterpret_cast<const uchar*>(mPixels.data()), mWidth, mHeight, mWidth * 4,
                  QImage::Format_RGBX8888);
}

}  // namespace pictavo
