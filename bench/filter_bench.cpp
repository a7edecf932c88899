#include <benchmark/benchmark.h>

#include "document/surface.h"
#include "filter/expression.h"

using namespace pictavo;

namespace {

// A typical channel line once its variables are substituted.
void BM_EvalExpression(benchmark::State& state) {
    Surface picture(48, 48);
    const EvalContext context{&picture};
    const QString text = QStringLiteral("(red(17,23)+green(17,23)+blue(17,23))/3");
    for (auto _ : state) benchmark::DoNotOptimize(EvalExpression(text, context).value);
}
BENCHMARK(BM_EvalExpression);

}  // namespace

BENCHMARK_MAIN();
