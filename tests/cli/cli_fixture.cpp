/*
 * Helpers that run programs, build test pictures and read image files back through Qt or
 * ImageMagick, giving tests a view of the files that does not rest on the program's own decoder.
 * Failures come back as values, a status of -1 or an empty picture, so that the caller's
 * comparison fails.
 */
#include "cli_fixture.h"

#include <cstring>
#include <ostream>

#include <QProcess>

namespace pictavo::test {

using cli::Rgba;
using cli::RgbaImage;

Ran RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout, a failed start and a crash all give the default status -1. The exit status is
    // checked as well because the exit code means nothing after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Ran RunCli(const QStringList& arguments) {
    return RunProgram(QStringLiteral(PICTAVO_BINARY_DIR "/pictavo-cli"), arguments);
}

// `pixels` must hold width * height values, since it replaces the buffer that the size allocated.
RgbaImage Image(int width, int height, const std::vector<Rgba>& pixels) {
    RgbaImage image(width, height);
    image.pixels = pixels;
    return image;
}

RgbaImage Sample(int width, int height, bool softAlpha) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The values wrap at 256: soft alpha is 250 at x = 30 and 40 + 217 = 257, stored as 1,
            // at x = 31. Pixels at alpha 0 keep their colour, which shows whether a format
            // preserves it.
            const uint8_t alpha = (x + y) % 5 == 0 ? 0 : softAlpha ? uint8_t(40 + 7 * x) : 255;
            image.At(x, y) = {uint8_t(9 * x), uint8_t(200 - 5 * y), uint8_t(x * y), alpha};
        }
    return image;
}

void SavePng(const RgbaImage& image, const QString& path) {
    QImage q(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgba& c = image.At(x, y);
            q.setPixel(x, y, qRgba(c.r, c.g, c.b, c.a));
        }
    q.save(path, "PNG");
}

RgbaImage ReadWithImageMagick(const QString& file, int width, int height) {
    const Ran run =
        RunProgram(QStringLiteral("convert"),
                   {file, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("rgba:-")});
    // The size check guards the memcpy below: a 16x16 picture must arrive as exactly 1024 bytes.
    if (run.status != 0 || run.out.size() != qsizetype(4) * width * height) return {};
    RgbaImage image(width, height);
    std::memcpy(image.pixels.data(), run.out.data(), size_t(run.out.size()));
    return image;
}

RgbaImage ReadWithQt(const QString& path) {
    // A file Qt cannot load gives a null image of 0x0, and so an empty result.
    const QImage q = QImage(path).convertToFormat(QImage::Format_ARGB32);
    RgbaImage image(q.width(), q.height());
    for (int y = 0; y < q.height(); ++y)
        for (int x = 0; x < q.width(); ++x) {
            const QRgb c = q.pixel(x, y);
            image.At(x, y) = {uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)),
                              uint8_t(qAlpha(c))};
        }
    return image;
}

RgbaImage Masked(const RgbaImage& image) {
    RgbaImage out = image;
    // Alpha 127 becomes transparent black, alpha 128 becomes 255.
    for (Rgba& c : out.pixels) c = c.a < 128 ? Rgba{0, 0, 0, 0} : Rgba{c.r, c.g, c.b, 255};
    return out;
}

}  // namespace pictavo::test

namespace pictavo::cli {
// Stands in the namespace of Rgba so that argument-dependent lookup finds it. The casts make the
// channels print as numbers, not characters.
void PrintTo(const Rgba& c, std::ostream* out) {
    *out << "rgba(" << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << ')';
}
}  // namespace pictavo::cli
