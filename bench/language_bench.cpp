// A language switch from the View menu through the real main window on the offscreen platform:
// the catalogs, the preference written, and every window's texts retranslated and painted. It
// is to feel instant (well under 50 ms) with 32 documents open.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "shell/ui/main_window.h"

using namespace pictavo;

namespace {
void SwitchLanguageWithDocuments(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("PICTAVO_HOME", home.path().toUtf8());
    MainWindow window;
    window.show();
    for (int i = 1; i < state.range(0); ++i)
        window.action(QStringLiteral("mnuFileNew32"))->trigger();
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
