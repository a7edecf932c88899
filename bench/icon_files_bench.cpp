// Reading (ReadIconFile with the decoding of every image, temp.ico included) and writing
// (EncodeIconImage of each picture and EncodeIconSet) of a 16/32/48 three-image icon file.
// Budget: each under 0.2 ms median. A hostile file (a PNG image whose text chunk claims a
// gigabyte) costs no more than a good one.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "picture/surface.h"

using namespace pictavo;

namespace {
std::vector<Surface> ThreeSurfaces() {
    std::vector<Surface> surfaces;
    for (int side : {16, 32, 48}) {
        Surface s(side, side, kTransparent);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if ((x + y) % 5) s.SetPixel(x, y, Rgb(x * 5, y * 5, (x ^ y) * 3));
        surfaces.push_back(s);
    }
    return surfaces;
}

QByteArray EncodeThree(const std::vector<Surface>& surfaces) {
    std::vector<IconImage> images;
    for (const Surface& s : surfaces) images.push_back({s.Width(), s.Height(), EncodeIconImage(s)});
    return EncodeIconSet(images);
}

void BM_ReadIconFileThreeImages(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("PICTAVO_HOME", dir.path().toLocal8Bit());
    const QString path = dir.filePath(QStringLiteral("three.ico"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeThree(ThreeSurfaces())) < 0) {
        state.SkipWithError("cannot write the icon file");
        return;
    }
    file.close();
    for (auto _ : state) {
        const Result<IconFileInfo> info = ReadIconFile(path);
        if (!info || info->Count != 3 || info->Pictures[2].IsEmpty()) {
            state.SkipWithError("the icon file did not read back");
            break;
        }
        benchmark::DoNotOptimize(info->Pictures.data());
    }
}
BENCHMARK(BM_ReadIconFileThreeImages)->Unit(benchmark::kMicrosecond);

void BM_EncodeIconSetThreeImages(benchmark::State& state) {
    const std::vector<Surface> surfaces = ThreeSurfaces();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeThree(surfaces));
}
BENCHMARK(BM_EncodeIconSetThreeImages)->Unit(benchmark::kMicrosecond);
// A 32x32 PNG icon image whose tEXt chunk length is spoiled to claim about a gigabyte.
QByteArray SpoiledPngIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(qRgba(20, 40, 60, 200));
    image.setText(QStringLiteral("Comment"), QStringLiteral("Pictavo benchmark"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const qsizetype text = png.indexOf("tEXt");
    if (text >= 4) png[text - 4] = char(0x40);
    return EncodeIconSet({{32, 32, png}});
}

void BM_ReadIconFileWithSpoiledPngChunk(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("PICTAVO_HOME", dir.path().toLocal8Bit());
    const QString path = dir.filePath(QStringLiteral("spoiled.ico"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SpoiledPngIcon()) < 0) {
        state.SkipWithError("cannot write the icon file");
        return;
    }
    file.close();
    for (auto _ : state) {
        const Result<IconFileInfo> info = ReadIconFile(path);
        if (!info || info->Count != 1) {
            state.SkipWithError("the icon file did not read");
            break;
        }
        benchmark::DoNotOptimize(info->Pictures.data());
    }
}
BENCHMARK(BM_ReadIconFileWithSpoiledPngChunk)->Unit(benchmark::kMicrosecond);
}  // namespace
