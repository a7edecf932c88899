#include "picture/surface.h"

#include "picture/bmp_codec.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace pictavo {

namespace {
constexpr uint32_t kOpaque = 0xFF000000;

// Positions covered by an extent: o, o+1, ... for a positive one, o, o-1, ... for a negative
// one, so that source and destination of opposite signs mirror.
int Step(int origin, int extent, int k) {
    return extent >= 0 ? origin + k : origin - k;
}
}  // namespace

Surface::Surface(int width, int height, Colour backColor)
    : mWidth(std::max(width, 0)),
      mHeight(std::max(height, 0)),
      mBackColor(backColor),
      mPixels(size_t(mWidth) * mHeight, backColor | kOpaque) {}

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
    ++mRevision;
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
                Put(x, y, mPicture.Masked(x, y) ? mBackColor : mPicture.Pixel(x, y));
    }
    CurrentX = 0;
    CurrentY = 0;
    ++mRevision;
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
    ++mRevision;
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

void Surface::DrawLine(int x1, int y1, int x2, int y2, Colour c) {
    // Bresenham; the end point is left out, so a zero-length line draws nothing.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        Plot(x, y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    ++mRevision;
}

void Surface::DrawBox(int x1, int y1, int x2, int y2, Colour c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    HLine(x1, x2, y1, c);
    if (y2 != y1) HLine(x1, x2, y2, c);
    for (int y = y1 + 1; y < y2; ++y) {
        Plot(x1, y, c);
        if (x2 != x1) Plot(x2, y, c);
    }
    ++mRevision;
}

void Surface::FillBox(int x1, int y1, int x2, int y2, Colour c) {
    if (y1 > y2) std::swap(y1, y2);
    for (int y = std::max(y1, 0); y <= std::min(y2, mHeight - 1); ++y) HLine(x1, x2, y, c);
    ++mRevision;
}

void Surface::DrawEllipse(double cx, double cy, double r, Colour c, double aspect) {
    if (!(aspect > 0) || !std::isfinite(aspect) || !std::isfinite(r) || !std::isfinite(cx) ||
        !std::isfinite(cy))
        return;
    r = std::abs(r);
    const double rx = aspect < 1 ? r : r / aspect;
    const double ry = aspect < 1 ? r * aspect : r;
    const double limit = 1e6;
    if (std::abs(cx) + rx > limit || std::abs(cy) + ry > limit) return;
    DrawEllipseInBox(int(std::nearbyint(cx - rx)), int(std::nearbyint(cy - ry)),
                     int(std::nearbyint(cx + rx)), int(std::nearbyint(cy + ry)), c);
}

void Surface::DrawEllipseInBox(int x0, int y0, int x1, int y1, Colour c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // A pixel belongs to the ellipse when its centre lies inside the ellipse whose axes
    // reach the outer edges of the box's corner pixels; the outline is every inside pixel
    // with a 4-neighbour outside.
    const double cx = (x0 + x1) / 2.0;
    const double cy = (y0 + y1) / 2.0;
    const double a = (x1 - x0) / 2.0 + 0.5;
    const double b = (y1 - y0) / 2.0 + 0.5;
    auto halfSpan = [&](int y) -> double {
        const double t = (y - cy) / b;
        return t * t > 1 ? -1 : a * std::sqrt(1 - t * t);
    };
    auto span = [&](int y, int& left, int& right) {
        const double h = halfSpan(y);
        if (h < 0) return false;
        left = int(std::ceil(cx - h - 1e-9));
        right = int(std::floor(cx + h + 1e-9));
        return left <= right;
    };
    const int yLo = std::max(y0, -1);
    const int yHi = std::min(y1, mHeight);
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
        const bool above = span(y - 1, la, ra);
        const bool below = span(y + 1, lb, rb);
        for (int x = l; x <= r; ++x) {
            const bool edge =
                x == l || x == r || !above || !below || x < la || x > ra || x < lb || x > rb;
            if (edge) Plot(x, y, c);
        }
    }
    ++mRevision;
}

void Surface::FloodFill(int x, int y, Colour regionColour) {
    if (!Contains(x, y) || At(x, y) != regionColour) return;
    const Colour fill = FillColor;
    if (fill == regionColour) return;
    // Scanline fill with an explicit stack: no recursion, however large the region.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (At(sx, sy) != regionColour) continue;
        int left = sx;
        while (left > 0 && At(left - 1, sy) == regionColour) --left;
        int right = sx;
        while (right + 1 < mWidth && At(right + 1, sy) == regionColour) ++right;
        for (int i = left; i <= right; ++i) Put(i, sy, fill);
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
    ++mRevision;
}

void Surface::CopyScaled(const Picture& p, const std::vector<uint32_t>* self, int dx, int dy,
                         int dw, int dh, int sx, int sy, int sw, int sh) {
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    const int srcW = self ? mWidth : p.Width();
    const int srcH = self ? mHeight : p.Height();
    const int adw = std::abs(dw), adh = std::abs(dh), asw = std::abs(sw), ash = std::abs(sh);
    std::vector<int> srcX(adw);
    for (int k = 0; k < adw; ++k) srcX[k] = Step(sx, sw, int(int64_t(k) * asw / adw));
    for (int j = 0; j < adh; ++j) {
        const int ty = Step(dy, dh, j);
        const int fy = Step(sy, sh, int(int64_t(j) * ash / adh));
        if (ty < 0 || ty >= mHeight || fy < 0 || fy >= srcH) continue;
        for (int k = 0; k < adw; ++k) {
            const int tx = Step(dx, dw, k);
            const int fx = srcX[k];
            if (tx < 0 || tx >= mWidth || fx < 0 || fx >= srcW) continue;
            if (self) {
                mPixels[Index(tx, ty)] = (*self)[size_t(fy) * srcW + fx];
            } else if (!p.Masked(fx, fy)) {
                Put(tx, ty, p.Pixel(fx, fy));
            }
        }
    }
    ++mRevision;
}

void Surface::PaintPicture(const Picture& p, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                           int sh) {
    if (p.IsEmpty()) return;
    // The common zoomed repaint: whole rows replicated, so a large canvas stays cheap.
    const bool plainZoom = dw > 0 && dh > 0 && sw > 0 && sh > 0 && dw % sw == 0 && dh % sh == 0 &&
                           dw / sw == dh / sh && !p.HasMask() && dx >= 0 && dy >= 0 && sx >= 0 &&
                           sy >= 0 && sx + sw <= p.Width() && sy + sh <= p.Height();
    if (!plainZoom) return CopyScaled(p, nullptr, dx, dy, dw, dh, sx, sy, sw, sh);
    const int z = dw / sw;
    for (int j = 0; j < sh; ++j) {
        const int ty = dy + j * z;
        if (ty >= mHeight) break;
        uint32_t* row = &mPixels[Index(0, ty)];
        const int cols = std::min(sw, (mWidth - dx + z - 1) / z);
        for (int k = 0; k < cols; ++k) {
            const uint32_t v = p.Pixel(sx + k, sy + j) | kOpaque;
            const int x0 = dx + k * z;
            std::fill(row + x0, row + std::min(x0 + z, mWidth), v);
        }
        const int span = std::min(dw, mWidth - dx);
        for (int r = 1; r < z && ty + r < mHeight; ++r)
            std::copy_n(row + dx, span, &mPixels[Index(dx, ty + r)]);
    }
    ++mRevision;
}

void Surface::PaintPicture(const Picture& p, int dx, int dy) {
    PaintPicture(p, dx, dy, p.Width(), p.Height(), 0, 0, p.Width(), p.Height());
}

void Surface::MirrorCopy(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
    const std::vector<uint32_t> source = mPixels;
    CopyScaled(Picture(), &source, dx, dy, dw, dh, sx, sy, sw, sh);
}

void Surface::Commit() {
    // Repeated commits of a canvas reuse the old picture's storage when nobody shares it.
    if (std::vector<Colour>* pixels = mPicture.ExclusivePixels(mWidth, mHeight)) {
        std::transform(mPixels.begin(), mPixels.end(), pixels->begin(),
                       [](uint32_t p) { return p & 0x00FFFFFF; });
        return;
    }
    mPicture = Snapshot();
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
                if (qAlpha(line[x]) != 0) Put(x, y, ForeColor);
        }
    }
    CurrentX = 0;
    CurrentY += metrics.height();
    ++mRevision;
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
