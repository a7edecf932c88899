// RefreshIcon: compose five layers, repaint the zoomed canvas with its grid.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "shell/shell.h"

using namespace pictavo;

namespace {
void RefreshAt(benchmark::State& state, int size, int zoom) {
    QTemporaryDir dir;
    qputenv("PICTAVO_HOME", dir.path().toUtf8());
    ScriptedHost host;
    Editor editor(host);
    StartUp(editor);
    if (size != 32) CreateIconSlot(editor, size);
    Zoom(editor, zoom);
    // Layer l gets every (l + 1)th pixel of the diagonal, so the number of layers set varies along
    // it: all of them at pixel 0, layer 0 alone at pixel 1.
    for (int l = 0; l < Editor::kLayers; ++l)
        for (int i = 0; i < size; i += l + 1) editor.picLyr[l].SetPixel(i, i, Rgb(l * 40, i, 9));
    for (auto _ : state) {
        RefreshIcon(editor);
        benchmark::DoNotOptimize(editor.picEdit.GetPixel(1, 1));
    }
}

void BM_Refresh32At2000(benchmark::State& state) {
    RefreshAt(state, 32, 20);
}
// This canvas is 480 pixels square against 640 for the 32 pixel icon at 2000%: fewer canvas
// pixels, but 2304 cells to compose instead of 1024.
void BM_Refresh48At1000(benchmark::State& state) {
    RefreshAt(state, 48, 10);
}
}  // namespace

BENCHMARK(BM_Refresh32At2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Refresh48At1000)->Unit(benchmark::kMicrosecond);
