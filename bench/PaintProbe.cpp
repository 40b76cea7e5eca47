// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The paint side of bench/compare: one full-screen paint of the view scrolled to the end of a file.
//
//   quellmir_paintprobe FILE FONTSIZE PAINTS
//
// Loads the file as the view does, lays the view out at 200 x 60 cells, paints once to fill the
// caches, then paints PAINTS times into an image and prints the median seconds of one paint.
#include "bench/BenchView.h"
#include "text/TextLoader.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: quellmir_paintprobe FILE FONTSIZE PAINTS\n", stderr);
        return 2;
    }
    try {
        const auto view = quellmir::bench::makeScreenView(
            quellmir::loadText(argv[1], quellmir::EncodingChoice::Cp437).text, std::stoi(argv[2]));
        if (!view) {
            std::fputs("quellmir_paintprobe: the viewport did not get the screen's size\n", stderr);
            return 1;
        }
        quellmir::bench::scrollToEnd(*view);
        QImage image = quellmir::bench::screenImage(*view);
        quellmir::bench::paintInto(*view, image);
        std::vector<double> seconds(static_cast<std::size_t>(std::max(1, std::stoi(argv[3]))));
        for (double& took : seconds) {
            const auto start = std::chrono::steady_clock::now();
            quellmir::bench::paintInto(*view, image);
            took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
        std::printf("%.7f\n", seconds[seconds.size() / 2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmir_paintprobe: %s\n", error.what());
        return 1;
    }
}
