// Select all and the selected text of 100 MB: what Ctrl+A and a copy ask of the model.
#include "bench/BenchText.h"
#include "view/TextBuffer.h"
#include "view/TextLoader.h"

#include <benchmark/benchmark.h>

namespace {

using quellmir::bench::kMB;

void BM_SelectAllSelectedText(benchmark::State& state)
{
    quellmir::TextBuffer buffer;
    buffer.setText(quellmir::prepareText(quellmir::bench::makeText(100 * kMB)));
    for (auto _ : state) {
        buffer.setSelStart(0);
        buffer.selectAll();
        const std::string selected = buffer.selectedText();
        benchmark::DoNotOptimize(selected.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_SelectAllSelectedText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
