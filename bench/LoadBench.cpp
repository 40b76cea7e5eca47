// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a file into the view's model: reading it, normalising its line breaks, indexing its
// lines.
#include "bench/BenchText.h"
#include "bench/TempTextFile.h"
#include "text/TextDocument.h"
#include "text/TextLoader.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using quellmir::bench::kMB;

// Written on first use and kept for the run, so that a filtered run writes only what it needs.
const std::string& fileOf(std::size_t size,
                          quellmir::bench::TextKind kind = quellmir::bench::TextKind::Mixed)
{
    static std::map<std::pair<std::size_t, quellmir::bench::TextKind>,
                    std::unique_ptr<quellmir::bench::TempTextFile>>
        files;
    auto& file = files[{size, kind}];
    if (!file)
        file = std::make_unique<quellmir::bench::TempTextFile>(size, kind);
    return file->path();
}

const std::string& rawTextOf(std::size_t size)
{
    static std::map<std::size_t, std::string> texts;
    auto& text = texts[size];
    if (text.empty())
        text = quellmir::bench::makeText(size);
    return text;
}

void setBytes(benchmark::State& state, std::size_t size)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(size));
}

// What opening a file in code page 437 costs, as the view does it: read, normalise and index in
// one pass. The previous text is dropped inside setDecodedText(), as when the view replaces its
// text.
void BM_LoadFile(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string& path = fileOf(size);
    quellmir::TextDocument buffer;
    for (auto _ : state) {
        quellmir::LoadedText loaded = quellmir::loadText(path, quellmir::EncodingChoice::Cp437);
        buffer.setDecodedText(std::move(loaded.text), std::move(loaded.lineStarts), {},
                              quellmir::Encoding::Cp437);
        benchmark::DoNotOptimize(buffer.lineCount());
    }
    setBytes(state, size);
    state.counters["lines"] = static_cast<double>(buffer.lineCount());
}
BENCHMARK(BM_LoadFile)->Arg(kMB)->Arg(100 * kMB)->Unit(benchmark::kMillisecond);

// The same with the encoding told from the bytes, for pictures with words written into them: the
// file whose words hold both letters and frame bytes, so that only the bound on what the detector
// weighs keeps it from weighing the whole file.
void BM_LoadLetteredArt(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string& path = fileOf(size, quellmir::bench::TextKind::LetteredArt);
    quellmir::TextDocument buffer;
    for (auto _ : state) {
        quellmir::LoadedText loaded = quellmir::loadText(path);
        buffer.setDecodedText(std::move(loaded.text), std::move(loaded.lineStarts),
                              std::move(loaded.wide), loaded.encoding);
        benchmark::DoNotOptimize(buffer.lineCount());
    }
    setBytes(state, size);
}
BENCHMARK(BM_LoadLetteredArt)->Arg(kMB)->Arg(100 * kMB)->Unit(benchmark::kMillisecond);

// The widest line of 100 MB, which the view measures once after a large text's first frame, for
// its horizontal scroll bar. Each run starts from a fresh text, which forgets the last width.
void BM_WidestLine(benchmark::State& state)
{
    const quellmir::LoadedText loaded =
        quellmir::loadText(fileOf(100 * kMB), quellmir::EncodingChoice::Cp437);
    quellmir::TextDocument buffer;
    for (auto _ : state) {
        state.PauseTiming();
        buffer.setDecodedText(loaded.text, loaded.lineStarts, {}, quellmir::Encoding::Cp437);
        state.ResumeTiming();
        benchmark::DoNotOptimize(buffer.maxDisplayWidth());
    }
}
BENCHMARK(BM_WidestLine)->Unit(benchmark::kMillisecond);

// Line-break normalisation and the NUL cut alone, from bytes in memory.
void BM_PrepareText(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string& raw = rawTextOf(size);
    for (auto _ : state) {
        std::string text = quellmir::prepareText(raw);
        benchmark::DoNotOptimize(text.data());
    }
    setBytes(state, size);
}
BENCHMARK(BM_PrepareText)->Arg(kMB)->Arg(100 * kMB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
