// Speed of the custom brushes: each case must stay under 1 ms median.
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
#include "tools/tool_set.h"

using namespace pictavo;

namespace {
struct Bench {
    // PICTAVO_HOME is set before StartUp so that the editor starts over the temporary folder. The
    // start-up document serves size 32; other sizes get a document of their own. The view is made
    // after the zoom because it takes the size of the zoomed canvas.
    Bench(int size, int zoom, int brushType, const char* program) : editor(host) {
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        StartUp(editor);
        if (size != 32) CreateIconSlot(editor, size);
        Zoom(editor, zoom);
        editor.mToolType = kToolCustomBrush;
        editor.mBrushType = brushType;
        editor.mBrushData = QString::fromLatin1(program);
        view = QImage(editor.picEdit.Width(), editor.picEdit.Height(), QImage::Format_RGB32);
    }
    // What the canvas widget does after a handler: paint the canvas surface.
    void Repaint() {
        QPainter painter(&view);
        painter.drawImage(0, 0, editor.picEdit.Image());
    }
    // The order of the members matters: the editor is constructed from the host, so the host must
    // be declared before it.
    QTemporaryDir home;
    ScriptedHost host;
    Editor editor;
    QImage view;
};

constexpr char kDot3x3[] =
    "draw\r\ndot x2-1,y2-1\r\ndot x2,y2-1\r\ndot x2+1,y2-1\r\ndot x2-1,y2\r\ndot x2,y2\r\n"
    "dot x2+1,y2\r\ndot x2-1,y2+1\r\ndot x2,y2+1\r\ndot x2+1,y2+1\r\n";

void CustomPenMoveAt2000Percent(benchmark::State& state) {
    Bench b(32, 20, kBrushPen, kDot3x3);
    CanvasMouseDown(b.editor, 1, 0, 10, 10);
    int i = 0;
    for (auto _ : state) {
        // Cells run from 1 to 30, so a block reaching one cell to either side stays within columns
        // 0 to 31, and each move lands in another cell than the last. The button stays down
        // throughout.
        const int cell = 1 + (i++ % 30);
        CanvasMouseMove(b.editor, 1, 0, cell * 20 + 5, 300);
        b.Repaint();
    }
}
BENCHMARK(CustomPenMoveAt2000Percent)->Unit(benchmark::kMicrosecond);

void CustomBoxReleaseOn48(benchmark::State& state) {
    Bench b(48, 10, kBrushBox,
            "box\r\nfilledbox x1,y1,x2,y2,rgb(192|192|192)\r\nbox x1,y1,x2,y2\r\n"
            "line x1,y1,x2,y2,rgb(255|0|0)\r\ncircle x1+w/2,y1+h/2,w/2\r\n");
    // Only the release and the repaint are timed. At ten pixels a cell the drag runs from cell 0
    // (5 / 10) to cell 45 (455 / 10), nearly the whole icon.
    for (auto _ : state) {
        state.PauseTiming();
        CanvasMouseDown(b.editor, 1, 0, 5, 5);
        CanvasMouseMove(b.editor, 1, 0, 455, 455);
        state.ResumeTiming();
        CanvasMouseUp(b.editor, 1, 0, 455, 455);
        b.Repaint();
    }
}
BENCHMARK(CustomBoxReleaseOn48)->Unit(benchmark::kMicrosecond);

// Coordinates far off the picture: a brush costs what it can draw on the picture.
void CustomBoxWithFarCoordinates(benchmark::State& state) {
    Bench b(48, 10, kBrushBox,
            "box\r\nline -16000000,5,16000000,7\r\nbox -16000000,-16000000,16000000,16000000\r\n"
            "circle 24,24,900000\r\n");
    // The program's coordinates are constants, so a click without a drag is enough; with no
    // repaint, the handler alone is timed.
    for (auto _ : state) {
        state.PauseTiming();
        CanvasMouseDown(b.editor, 1, 0, 5, 5);
        state.ResumeTiming();
        CanvasMouseUp(b.editor, 1, 0, 5, 5);
    }
}
BENCHMARK(CustomBoxWithFarCoordinates)->Unit(benchmark::kMicrosecond);
}  // namespace
