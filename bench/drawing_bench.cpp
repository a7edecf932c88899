// Speed of the drawing handlers: each case must stay under 1 ms median.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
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
struct Bench {
    Bench(int size, int zoom, int tool) : editor(host) {
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        StartUp(editor);
        if (size != 32) CreateIconSlot(editor, size);
        Zoom(editor, zoom);
        editor.mToolType = tool;
        view = QImage(editor.picEdit.Width(), editor.picEdit.Height(), QImage::Format_RGB32);
    }
    // What the canvas widget does after a handler: paint the canvas surface.
    void Repaint() {
        QPainter painter(&view);
        painter.drawImage(0, 0, editor.picEdit.Image());
    }
    QTemporaryDir home;
    ScriptedHost host;
    Editor editor;
    QImage view;
};

void PenMoveAt2000Percent(benchmark::State& state) {
    Bench b(32, 20, 1);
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
    Bench b(48, 10, 5);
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
    Bench b(48, 10, 8);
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
