// A pen move through the real main window on the offscreen platform: the handler, what the
// views do with it and the paint of what they marked. Its cost must not grow with the number of
// open documents.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include "document/ui/canvas_widget.h"
#include "support/window_with_documents.h"

using namespace pictavo;

namespace {
void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Delivers what the views asked for, the paints included.
void Settle() {
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents();
}

void PenMoveInWindowWithDocuments(benchmark::State& state) {
    WindowWithDocuments opened(int(state.range(0)));
    MainWindow& window = opened.window();
    window.action(QStringLiteral("mnuViewZoomSize(20)"))->trigger();
    QApplication::processEvents();
    CanvasWidget* canvas = window.canvas();
    Send(canvas, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    Settle();
    int i = 0;
    for (auto _ : state) {
        const int cell = 1 + (i++ % 30);  // a new cell on every move
        Send(canvas, QEvent::MouseMove, QPoint(cell * 20 + 5, 300), Qt::NoButton);
        Settle();
    }
    Send(canvas, QEvent::MouseButtonRelease, QPoint(25, 300), Qt::LeftButton);
    state.counters["documents"] = double(window.editor().icons.size());
}
BENCHMARK(PenMoveInWindowWithDocuments)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);
}  // namespace
