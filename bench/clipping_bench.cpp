// The drawing primitives clip before they loop: each shape reaching a billion pixels away costs
// no more than the same shape across the surface (the "/480" case of each pair).
#include <benchmark/benchmark.h>

#include "picture/surface.h"

using namespace pictavo;

namespace {
constexpr int kSide = 480;  // the canvas of a 48x48 icon at 1000%
constexpr int kFar = 1'000'000'000;

void DrawLineTo(benchmark::State& state) {
    Surface s(kSide, kSide);
    const int end = int(state.range(0));
    for (auto _ : state) {
        s.DrawLine(0, 0, end, end, kBlack);
        benchmark::DoNotOptimize(s.At(1, 1));
    }
}
BENCHMARK(DrawLineTo)->Arg(kSide)->Arg(kFar)->Unit(benchmark::kMicrosecond);

void DrawBoxTo(benchmark::State& state) {
    Surface s(kSide, kSide);
    const int end = int(state.range(0));
    for (auto _ : state) {
        s.DrawBox(0, 0, end, end, kBlack);
        benchmark::DoNotOptimize(s.At(0, 1));
    }
}
BENCHMARK(DrawBoxTo)->Arg(kSide)->Arg(kFar)->Unit(benchmark::kMicrosecond);

void DrawEllipseOfDiameter(benchmark::State& state) {
    Surface s(kSide, kSide);
    const double r = double(state.range(0)) / 2;
    for (auto _ : state) {
        s.DrawEllipse(r, r, r, kBlack);
        benchmark::DoNotOptimize(s.At(0, kSide / 2));
    }
}
BENCHMARK(DrawEllipseOfDiameter)->Arg(kSide)->Arg(kFar)->Unit(benchmark::kMicrosecond);

// A picture with a mask takes the general scaled copy, not the plain zoom's row copies.
void PaintMaskedPictureTo(benchmark::State& state) {
    std::vector<Colour> pixels(16 * 16, kWhite);
    std::vector<bool> mask(16 * 16, false);
    mask[0] = true;
    const Picture picture(16, 16, std::move(pixels), std::move(mask));
    Surface s(kSide, kSide);
    const int end = int(state.range(0));
    for (auto _ : state) {
        s.PaintPicture(picture, 0, 0, end, end, 0, 0, 16, 16);
        benchmark::DoNotOptimize(s.At(kSide - 1, kSide - 1));
    }
}
BENCHMARK(PaintMaskedPictureTo)->Arg(kSide)->Arg(kFar)->Unit(benchmark::kMicrosecond);
}  // namespace
