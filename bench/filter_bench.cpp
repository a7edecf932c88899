/*
 * Times filter expressions at two scales: one expression evaluated against a surface, and a whole
 * filter run through a started editor. The second case first writes its own filter file into a
 * temporary app folder, then hands that folder and the filter's name to the runner.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/icon_documents.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "filter/expression.h"
#include "filter/filter_runner.h"
#include "picture/surface.h"
#include "shell/shell.h"

using namespace pictavo;

namespace {

// A typical channel line once its variables are substituted.
void BM_EvalExpression(benchmark::State& state) {
    Surface picture(48, 48);
    // Built once outside the loop, so the figure holds only the evaluation of the text.
    const EvalContext context = PixelsOf(picture);
    const QString text = QStringLiteral("(red(17,23)+green(17,23)+blue(17,23))/3");
    for (auto _ : state) benchmark::DoNotOptimize(EvalExpression(text, context).value);
}
BENCHMARK(BM_EvalExpression);

// One menu run over a full 48 x 48 layer: three channel lines, 6912 evaluations.
void BM_FilterRun48(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("PICTAVO_HOME", home.path().toUtf8());
    QFile file(home.filePath(QStringLiteral("Grey.ccf")));
    file.open(QIODevice::WriteOnly);
    file.write(
        "filter\r\n#*\r\nGrey by the mean of the channels\r\n"
        "red=(red(x,y)+green(x,y)+blue(x,y))/3\r\n"
        "green=(red(x,y)+green(x,y)+blue(x,y))/3\r\n"
        "blue=(red(x,y)+green(x,y)+blue(x,y))/3\r\n");
    // QFile buffers its writes, so the file is closed before a run has to read it.
    file.close();
    ScriptedHost host;
    Editor editor(host);
    StartUp(editor);
    CreateIconSlot(editor, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) editor.picLyr[0].SetPixel(x, y, Rgb(x * 5, y * 5, 90));
    // The layer is not refilled between runs; a later run starts from what the earlier ones left.
    for (auto _ : state)
        benchmark::DoNotOptimize(RunFilter(editor, home.path(), QStringLiteral("Grey")));
}
BENCHMARK(BM_FilterRun48)->Unit(benchmark::kMillisecond);

}  // namespace
