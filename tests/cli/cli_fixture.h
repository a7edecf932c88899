#pragma once

// Running pictavo-cli and the tools that witness its files (icotool, ImageMagick) from tests.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "codec/rgba_image.h"

namespace pictavo::test {

struct Ran {
    int status = -1;  // -1 when the program could not start or crashed
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `arguments` and waits for it.
Ran RunProgram(const QString& program, const QStringList& arguments);
// Runs the pictavo-cli of this build.
Ran RunCli(const QStringList& arguments);

// A picture from its pixels, row after row.
cli::RgbaImage Image(int width, int height, const std::vector<cli::Rgba>& pixels);
// Pixels of every kind: opaque colours, alpha 0, soft alpha, varying with x and y.
cli::RgbaImage Sample(int width, int height, bool softAlpha);
// Saves as a PNG through Qt, alpha kept.
void SavePng(const cli::RgbaImage& image, const QString& path);
// What ImageMagick reads from `file` (e.g. "out.ico[2]"): 8-bit RGBA, or the empty picture.
cli::RgbaImage ReadWithImageMagick(const QString& file, int width, int height);
// What Qt reads from `path`, as 8-bit RGBA.
cli::RgbaImage ReadWithQt(const QString& path);

// The pixels a 24-bit entry with a mask keeps of a picture: alpha below 128 becomes a black
// pixel at alpha 0, the rest opaque.
cli::RgbaImage Masked(const cli::RgbaImage& image);

}  // namespace pictavo::test

namespace pictavo::cli {
// Printed by GoogleTest when two pictures differ.
void PrintTo(const Rgba& c, std::ostream* out);
}  // namespace pictavo::cli
