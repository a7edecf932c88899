// Speed of the drawing handlers with the canvas repaint that follows: each case must stay
// under 1 ms median, a pen move under 0.25 ms.
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "shell/shell.h"
#include "tools/pointer_handlers.h"

using namespace pictavo;

namespace {
// The canvas widget's side: it watches the canvas surface, merges what the surface reports
// and then paints that rectangle.
struct CanvasView : SurfaceObserver {
    void SurfaceChanged(const Surface&, const QRect& changed) override { dirty |= changed; }
    void Paint(const Surface& canvas) {
        if (image.size() != QSize(canvas.Width(), canvas.Height()))
            image = QImage(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.drawImage(dirty.topLeft(), canvas.Image(), dirty);
        dirty = QRect();
    }
    QRect dirty;
    QImage image;
};

struct Bench {
    Bench(int size, int zoom, ToolType tool) : editor(host) {
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        StartUp(editor);
        if (size != 32) CreateIconSlot(editor, size);
        Zoom(editor, zoom);
        editor.mToolType = tool;
        editor.picEdit.Watch(&view);
        view.dirty = editor.picEdit.Bounds();
        Repaint();
    }
    ~Bench() { editor.picEdit.Watch(nullptr); }
    // What the canvas widget does after a handler: paint what changed.
    void Repaint() { view.Paint(editor.picEdit); }
    QTemporaryDir home;
    ScriptedHost host;
    Editor editor;
    CanvasView view;
};

void PenMoveAt2000Percent(benchmark::State& state) {
    Bench b(32, 20, kToolPen);
    CanvasMouseDown(b.editor, 1, 0, 10, 10);
    int i = 0;
    for (auto _ : state) {
        const int cell = 1 + (i++ % 30);  // a new cell on every move
        CanvasMouseMove(b.editor, 1, 0, cell * 20 + 5, 300);
        b.Repaint();
    }
}
BENCHMARK(PenMoveAt2000Percent)->Unit(benchmark::kMicrosecond);

void EllipseBandMoveAt1000Percent(benchmark::State& state) {
    Bench b(48, 10, kToolCircle);
    CanvasMouseDown(b.editor, 1, 0, 15, 15);
    int i = 0;
    for (auto _ : state) {
        const int end = 400 + (i++ % 2) * 60;
        CanvasMouseMove(b.editor, 1, 0, end, end - 100);
        b.Repaint();
    }
}
BENCHMARK(EllipseBandMoveAt1000Percent)->Unit(benchmark::kMicrosecond);

void GradientEllipseReleaseOn48(benchmark::State& state) {
    Bench b(48, 10, kToolGradientCircle);
    b.editor.mColor[2] = Rgb(255, 200, 20);
    for (auto _ : state) {
        state.PauseTiming();
        CanvasMouseDown(b.editor, 1, 0, 5, 5);
        CanvasMouseMove(b.editor, 1, 0, 475, 475);
        state.ResumeTiming();
        CanvasMouseUp(b.editor, 1, 0, 475, 475);
        b.Repaint();
    }
}
BENCHMARK(GradientEllipseReleaseOn48)->Unit(benchmark::kMicrosecond);
}  // namespace
