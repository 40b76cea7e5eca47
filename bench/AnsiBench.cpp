// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Interpreting ANSI art into its screen of cells, from memory.
#include "bench/AnsiArt.h"
#include "bench/BenchText.h"
#include "text/AnsiInterpreter.h"
#include "text/AnsiRecognition.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

using quellmir::bench::kMB;

const std::string& artOf(std::size_t size)
{
    static std::map<std::size_t, std::string> arts;
    auto& art = arts[size];
    if (art.empty())
        art = quellmir::bench::makeAnsiArt(size);
    return art;
}

void interpretArt(benchmark::State& state)
{
    const std::string& art = artOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        quellmir::AnsiScreen screen = quellmir::interpretAnsi(art);
        benchmark::DoNotOptimize(screen.rows());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(interpretArt)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

// Recognition looks at 64 KiB at most, whatever the size.
void recogniseArt(benchmark::State& state)
{
    const std::string& art = artOf(10 * kMB);
    for (auto _ : state)
        benchmark::DoNotOptimize(quellmir::isAnsiArt(art, std::nullopt));
}
BENCHMARK(recogniseArt)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
