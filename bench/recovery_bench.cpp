// Recovery copies. One write of the copies of 32 modified 48x48 documents, each written
// atomically (what the timer does at most once every 5 s, never during a stroke), and
// the cost a change adds to drawing (marking a modified document changed, which only notes it).
// Budget: the write under 50 ms median; a change under 1 us.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "document/icon_documents.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "iconfile/recovery.h"
#include "shell/shell.h"

using namespace pictavo;

namespace {
constexpr int kDocuments = 32;

void OpenDrawnDocuments(Editor& editor) {
    for (int d = 0; d < kDocuments; ++d) {
        CreateIconSlot(editor, 48);
        for (int l = 0; l < Editor::kLayers; ++l)
            for (int i = 0; i < 48; i += l + 1) editor.picLyr[l].SetPixel(i, i, Rgb(l * 40, i, d));
        RefreshIcon(editor);
    }
}

// A started editor over a fresh app folder, with its recovery copies.
struct StartedEditor {
    StartedEditor() {
        qputenv("PICTAVO_HOME", dir.path().toUtf8());
        StartUp(editor);
    }
    QTemporaryDir dir;
    ScriptedHost host;
    Editor editor{host};
};

void BM_WriteCopiesOf32Documents48x48(benchmark::State& state) {
    StartedEditor started;
    Editor& editor = started.editor;
    OpenDrawnDocuments(editor);
    RecoveryCopies recovery(editor);
    for (auto _ : state) {
        state.PauseTiming();
        for (int icon = 1; icon <= kDocuments; ++icon) {
            editor.icons[icon].history->resetClean();
            editor.DocumentChanged(icon);
        }
        state.ResumeTiming();
        recovery.WriteChanged();
    }
    if (!QFile::exists(recovery.CopyPath(kDocuments))) state.SkipWithError("no copy written");
}

void BM_ChangeOfAModifiedDocument(benchmark::State& state) {
    StartedEditor started;
    Editor& editor = started.editor;
    RecoveryCopies recovery(editor);
    editor.CurrentIcon().history->resetClean();
    for (auto _ : state) editor.DocumentChanged(editor.mCurrIcon);
}
}  // namespace

BENCHMARK(BM_WriteCopiesOf32Documents48x48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeOfAModifiedDocument)->Unit(benchmark::kNanosecond);
