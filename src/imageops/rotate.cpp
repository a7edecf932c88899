/*
 * Asks for an angle and turns the current layer by it. RotateImage validates the answer through
 * RotationDegrees, then sends multiples of 90 to TurnQuarters, which moves pixels without
 * sampling. Other angles go to RotatePicture, with picTemp holding the unrotated source because
 * the layer itself is the destination. RefreshIcon then recomposes the document.
 */
#include "imageops/rotate.h"

#include <cmath>
#include <cstdint>

#include <QCoreApplication>
#include <QLocale>

#include "document/history.h"
#include "document/icon_documents.h"
#include "editor/editor.h"

namespace pictavo {

namespace {
constexpr double kPi = 3.14159265358979;

// Whole numbers are rounded to the nearest, halves to even (the default rounding mode).
int Round(double value) {
    // A side of 33 has its centre at 16.5, which becomes 16; a side of 35 gives 17.5 and so 18.
    return int(std::nearbyint(value));
}

// Turns the layer clockwise on the screen by a multiple of 90 degrees, exactly: (x, y) goes to
// (w - 1 - y, x) for each quarter. A layer that is not square keeps only what lands inside it.
void TurnQuarters(Surface& layer, int quarters) {
    // The copy must be taken before the layer is emptied, as all pixels are read from it.
    const Picture source = layer.Snapshot();
    const int w = source.Width();
    const int h = source.Height();
    layer.EmptyPicture();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int tx = x;
            int ty = y;
            int side = h;  // the height of the picture as turned so far
            // In a 4 x 2 layer, (3, 0) goes to (1, 3) after one quarter, which is outside and
            // dropped. The side is then 4, and the second quarter gives (0, 1). With no quarters
            // the pixel returns to its own place.
            for (int q = 0; q < quarters; ++q) {
                const int turnedX = side - 1 - ty;
                ty = tx;
                tx = turnedX;
                side = side == h ? w : h;
            }
            if (layer.Contains(tx, ty)) layer.Put(tx, ty, source.Pixel(x, y));
        }
    layer.Refresh();
}

void CopySample(const Surface& source, Surface& destination, int sx, int sy, int dx, int dy) {
    const int64_t pixel = source.GetPixel(sx, sy);
    // A reading of -1 means there is no source pixel there, and the destination keeps its value.
    if (pixel != -1) destination.SetPixel(dx, dy, Colour(pixel));
}
}  // namespace

void RotatePicture(const Surface& source, Surface& destination, float angle, bool reverse,
                   const std::function<void()>& pendingEvents) {
    // A request for 30 becomes 330, and the steps below use that angle.
    if (reverse) angle = 360.0f - angle;
    const int dw = destination.Width();
    const int dh = destination.Height();
    const int cx1 = Round(source.Width() / 2.0);
    const int cy1 = Round(source.Height() / 2.0);
    const int cx2 = Round(dw / 2.0);
    const int cy2 = Round(dh / 2.0);
    const float radius = dw > dh ? dw / 2.0f : dh / 2.0f;
    int ox = 0;
    int oy = 0;
    if (angle == 90.0f || angle == 270.0f) {
        ox = Round((dh - dw) / 2.0 - 2);
        oy = Round((dw - dh) / 2.0);
    }
    const float theta = float(angle * kPi / 180);
    destination.DrawMode = PenMode::CopyPen;
    const int n = Round(radius);
    const int x0 = cx2 + ox;
    const int y0 = cy2 + oy;
    for (int i = 0; i <= n; ++i) {
        for (int b = 0; b <= n; ++b) {
            if (pendingEvents) pendingEvents();
            // The column i = 0 is handled apart because 0 / 0 at the centre would give NaN.
            const float alpha = i == 0 ? float(kPi / 2) : float(std::atan(double(b) / i));
            const int r = Round(std::sqrt(double(b * b + i * i)));
            const double turned = double(alpha) + double(theta);
            // With the angle at 330, offset (10, 0) has radius 10 and reads from (9, -5): 8.66
            // rounds to 9 and the sine gives -5.
            const int x = Round(r * std::cos(turned));
            const int y = Round(r * std::sin(turned));
            // Turning an offset by a quarter turns its source offset equally, so swapping x and y
            // and changing signs serves all four points.
            CopySample(source, destination, cx1 + x, cy1 + y, x0 + i, y0 + b);
            CopySample(source, destination, cx1 - x, cy1 - y, x0 - i, y0 - b);
            CopySample(source, destination, cx1 + y, cy1 - x, x0 + b, y0 - i);
            CopySample(source, destination, cx1 - y, cy1 + x, x0 - b, y0 + i);
        }
        destination.Refresh();
    }
    destination.Refresh();
}

std::optional<int> RotationDegrees(const QString& answer) {
    bool numeric = false;
    const double value = QLocale::c().toDouble(answer.trimmed(), &numeric);
    // The parser can accept words such as "inf" and "nan", which must not reach the conversion to
    // int.
    if (!numeric || !std::isfinite(value)) return std::nullopt;
    // Rounding precedes the range check, so 360.4 is accepted as 360 and 360.6 is refused as 361.
    const double degrees = std::nearbyint(value);
    if (degrees < INT16_MIN || degrees > INT16_MAX) return std::nullopt;
    if (degrees < 0 || degrees > 360) return std::nullopt;
    return int(degrees);
}

void RotateImage(Editor& editor) {
    const std::optional<QString> answer =
        editor.host.InputBox(QCoreApplication::translate("MainWindow", "Enter degree, 0 - 360"),
                             QCoreApplication::translate("MainWindow", "Rotate Image"));
    const std::optional<int> degrees = answer ? RotationDegrees(*answer) : std::nullopt;
    // A cancelled box and a refused answer both end here, before the history step is opened.
    if (!degrees) return;
    HistoryStep step(editor);
    Surface& layer = editor.CurrentLayer();
    if (*degrees % 90 == 0) {
        // 270 gives 3 quarters, and 360 gives 4, which wraps to 0.
        TurnQuarters(layer, *degrees / 90 % 4);
        return RefreshIcon(editor);
    }
    const Picture before = layer.GetPicture();
    editor.picTemp.SetSize(before.Width(), before.Height());
    editor.picTemp.SetPicture(before);
    // RotatePicture leaves pixels without a source untouched, so the old picture would show
    // through in the corners if it were not cleared.
    layer.EmptyPicture();
    RotatePicture(editor.picTemp, layer, float(*degrees), true,
                  [&editor] { editor.host.ProcessEvents(); });
    layer.Refresh();
    RefreshIcon(editor);
}

}  // namespace pictavo
