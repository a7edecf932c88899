// A language switch from the View menu through the real main window on the offscreen platform:
// the catalogs, the preference written, and every window's texts retranslated and painted. It
// is to feel instant (well under 50 ms) with 32 documents open.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include "support/window_with_documents.h"

using namespace pictavo;

namespace {
void SwitchLanguageWithDocuments(benchmark::State& state) {
    WindowWithDocuments opened(int(state.range(0)));
    MainWindow& window = opened.window();
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        // English and Chinese in turn.
        window.action(QStringLiteral("mnuViewLanguageSet(%1)").arg(1 - i++ % 2))->trigger();
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents();
    }
    state.counters["documents"] = double(window.editor().icons.size());
}
BENCHMARK(SwitchLanguageWithDocuments)->Arg(32)->Unit(benchmark::kMillisecond);
}  // namespace
