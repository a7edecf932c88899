// What the history costs: the heap held by 1,000 pen strokes on a 48x48 icon and by 200
// documents of 100 steps each, and the time of one undo (a stroke, and a flip of five full
// layers).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include <QTemporaryDir>

#include "document/history.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "shell/shell.h"
#include "tools/pointer_handlers.h"
#include "tools/tool_set.h"

using namespace pictavo;

namespace {
struct Bench {
    Bench() : editor(host) {
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        StartUp(editor);
        editor.mToolType = kToolPen;
    }
    // A short pen stroke of three cells somewhere on the icon.
    void Stroke(int i) {
        const int z = editor.mZoom;
        const int x = (i * 7) % 44;
        const int y = (i * 13) % 47;
        CanvasMouseDown(editor, 1, 0, x * z + 1, y * z + 1);
        for (int d = 1; d < 3; ++d) CanvasMouseMove(editor, 1, 0, (x + d) * z + 1, y * z + 1);
        CanvasMouseUp(editor, 1, 0, (x + 2) * z + 1, y * z + 1);
    }
    QTemporaryDir home;
    ScriptedHost host;
    Editor editor;
};

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void PenStrokesOnA48Icon(benchmark::State& state) {
    for (auto _ : state) {
        auto b = std::make_unique<Bench>();
        CreateIconSlot(b->editor, 48);
        const size_t before = HeapInUse();
        for (int i = 0; i < 1000; ++i) b->Stroke(i);
        const IconDocument& doc = b->editor.CurrentIcon();
        state.counters["steps"] = doc.history->count();
        state.counters["pixel_bytes"] = double(HistoryBytes(doc));
        state.counters["heap_bytes"] = double(HeapInUse() - before);
    }
}

void TwoHundredDocumentsOfAHundredSteps(benchmark::State& state) {
    for (auto _ : state) {
        auto b = std::make_unique<Bench>();
        const size_t before = HeapInUse();
        size_t pixels = 0;
        size_t strokes = 0;  // the heap that the strokes added, documents not counted
        for (int d = 0; d < 200; ++d) {
            CreateIconSlot(b->editor, 48);
            const size_t empty = HeapInUse();
            for (int i = 0; i < 100; ++i) b->Stroke(d + i);
            strokes += HeapInUse() - empty;
            pixels += HistoryBytes(b->editor.CurrentIcon());
        }
        state.counters["pixel_bytes"] = double(pixels);
        state.counters["stroke_heap_bytes"] = double(strokes);
        state.counters["heap_bytes"] = double(HeapInUse() - before);
    }
}

// Undo of the last step; the redo that puts it back is not timed.
void UndoOne(benchmark::State& state, bool flip) {
    Bench b;
    CreateIconSlot(b.editor, 48);
    for (int i = 0; i < 100; ++i) b.Stroke(i);
    if (flip) {
        for (Surface& layer : b.editor.picLyr)
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x) layer.SetPixel(x, y, Rgb(x * 5, y * 5, 9));
        b.editor.RunCommand(QStringLiteral("mnuImageFlipHo"));
    }
    for (auto _ : state) {
        Undo(b.editor);
        state.PauseTiming();
        Redo(b.editor);
        state.ResumeTiming();
    }
}
void UndoAStroke(benchmark::State& state) {
    UndoOne(state, false);
}
void UndoAFlipOfAllLayers(benchmark::State& state) {
    UndoOne(state, true);
}
}  // namespace

BENCHMARK(PenStrokesOnA48Icon)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TwoHundredDocumentsOfAHundredSteps)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(UndoAStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoAFlipOfAllLayers)->Unit(benchmark::kMicrosecond);
