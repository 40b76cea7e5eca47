// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One full-screen paint of the text view into an image, and a copy of 100 MB to the clipboard.
#include "bench/BenchText.h"
#include "bench/BenchView.h"
#include "text/TextLoader.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr auto k1KB = static_cast<std::int64_t>(quellmir::bench::kKB);
constexpr auto k100MB = static_cast<std::int64_t>(100 * quellmir::bench::kMB);

const std::string& preparedTextOf(std::int64_t size)
{
    static std::map<std::int64_t, std::string> texts;
    auto& text = texts[size];
    if (text.empty())
        text = quellmir::prepareText(quellmir::bench::makeText(static_cast<std::size_t>(size)));
    return text;
}

// range(0): text size in bytes; range(1): font size. Scrolled to the end, both texts show the
// same lines (the tail every generated text ends with), so any difference is the text's size.
void BM_PaintAtEnd(benchmark::State& state)
{
    const auto view = quellmir::bench::makeScreenView(preparedTextOf(state.range(0)),
                                                      static_cast<int>(state.range(1)));
    if (!view) {
        state.SkipWithError("the viewport did not get the screen's size");
        return;
    }
    quellmir::bench::scrollToEnd(*view);
    QImage image = quellmir::bench::screenImage(*view);
    quellmir::bench::paintInto(*view, image); // glyphs into the caches
    for (auto _ : state)
        quellmir::bench::paintInto(*view, image);
}
BENCHMARK(BM_PaintAtEnd)
    ->ArgNames({"bytes", "fontSize"})
    ->Args({k100MB, 12})
    ->Args({k1KB, 12})
    ->Args({k100MB, 14})
    ->Args({k1KB, 14})
    ->Unit(benchmark::kMicrosecond);

// A screen full of text: the middle of 100 MB, every row holding prose or a picture up to 150
// columns wide.
void BM_PaintFullScreen(benchmark::State& state)
{
    const auto view =
        quellmir::bench::makeScreenView(preparedTextOf(k100MB), static_cast<int>(state.range(0)));
    if (!view) {
        state.SkipWithError("the viewport did not get the screen's size");
        return;
    }
    view->setSelStart(view->text().size() / 2);
    view->setSelLength(0);
    QImage image = quellmir::bench::screenImage(*view);
    quellmir::bench::paintInto(*view, image);
    for (auto _ : state)
        quellmir::bench::paintInto(*view, image);
}
BENCHMARK(BM_PaintFullScreen)->ArgName("fontSize")->Arg(12)->Arg(14)->Unit(benchmark::kMicrosecond);

// A file without line breaks: one line of 100 MB, Ctrl+End, so that the view shows its far end.
// range(0): 0 for blocks and letters only, otherwise a TAB every that many bytes.
void BM_PaintEndOfOneLongLine(benchmark::State& state)
{
    static std::map<std::int64_t, std::string> lines;
    std::string& line = lines[state.range(0)];
    if (line.empty()) {
        const auto tabEvery = static_cast<std::size_t>(state.range(0));
        line.resize(static_cast<std::size_t>(k100MB));
        for (std::size_t i = 0; i < line.size(); ++i)
            line[i] = tabEvery && i % tabEvery == tabEvery - 1 ? '\t' : "\xDB\xB2 Owl"[i % 6];
    }
    const auto view = quellmir::bench::makeScreenView(line, 12);
    if (!view) {
        state.SkipWithError("the viewport did not get the screen's size");
        return;
    }
    quellmir::bench::scrollToEnd(*view);
    QImage image = quellmir::bench::screenImage(*view);
    quellmir::bench::paintInto(*view, image);
    for (auto _ : state)
        quellmir::bench::paintInto(*view, image);
}
BENCHMARK(BM_PaintEndOfOneLongLine)
    ->ArgName("tabEvery")
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);

// Ctrl+A and a copy of 100 MB: the selection on the clipboard, its forms made when asked for.
void BM_CopyAll(benchmark::State& state)
{
    const auto view = quellmir::bench::makeScreenView(preparedTextOf(k100MB), 12);
    if (!view) {
        state.SkipWithError("the viewport did not get the screen's size");
        return;
    }
    for (auto _ : state) {
        view->selectAll();
        view->copyToClipboard();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(view->text().size()));
}
BENCHMARK(BM_CopyAll)->Unit(benchmark::kMicrosecond);

// The same copy, then read back as a program pasting it through X11 reads it: the text as UTF-8.
void BM_CopyAllAndPaste(benchmark::State& state)
{
    const auto view = quellmir::bench::makeScreenView(preparedTextOf(k100MB), 12);
    if (!view) {
        state.SkipWithError("the viewport did not get the screen's size");
        return;
    }
    for (auto _ : state) {
        view->selectAll();
        view->copyToClipboard();
        benchmark::DoNotOptimize(
            QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(view->text().size()));
}
BENCHMARK(BM_CopyAllAndPaste)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The view needs a GUI application; without a display it paints on the offscreen platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
