// RotatePicture of a 48x48 layer by 45 degrees, without the pending-event calls.
#include <benchmark/benchmark.h>

#include "imageops/rotate.h"
#include "picture/surface.h"

using namespace pictavo;

namespace {
void BM_Rotate48By45(benchmark::State& state) {
    Surface source(48, 48, kTransparent);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) source.SetPixel(x, y, Rgb(x * 5, y * 5, 9));
    Surface destination(48, 48, kTransparent);
    for (auto _ : state) {
        // Part of the timed work: each pass starts from an empty destination, without the pixels
        // of the pass before.
        destination.EmptyPicture();
        RotatePicture(source, destination, 45.0f, true);
        benchmark::DoNotOptimize(destination.GetPixel(24, 24));
    }
}
}  // namespace

// Runs the case five times and reports only the aggregates, such as mean and median.
BENCHMARK(BM_Rotate48By45)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
