// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One Find Next across 100 MB whose only match is at the very end.
#include "base/Ascii.h"
#include "bench/BenchText.h"
#include "text/FindStep.h"
#include "text/TextDocument.h"
#include "text/TextLoader.h"

#include <benchmark/benchmark.h>

namespace {

using quellmir::bench::kMB;
using quellmir::bench::kNeedle;

const quellmir::TextDocument& document100MB()
{
    static const quellmir::TextDocument document = [] {
        quellmir::TextDocument made;
        made.setText(quellmir::prepareText(quellmir::bench::makeText(100 * kMB)));
        return made;
    }();
    return document;
}

// range(0): 1 with match case, searching for the needle as it stands; 0 without, searching for it
// in small letters so that every letter has to fold.
void BM_FindAtEnd(benchmark::State& state)
{
    const bool matchCase = state.range(0) != 0;
    std::string needle(kNeedle);
    if (!matchCase) {
        for (char& c : needle)
            c = quellmir::asciiLower(c);
    }
    const quellmir::TextDocument& document = document100MB();
    const std::size_t expected = document.size() - kNeedle.size();
    for (auto _ : state) {
        const quellmir::FindStep step =
            quellmir::findNext(document, {0, 0}, std::string_view(needle), matchCase);
        if (step.result != quellmir::FindResult::Found || step.matchStart != expected) {
            state.SkipWithError("the match at the end was not found");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_FindAtEnd)->ArgName("matchCase")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
