// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wrapping side of bench/compare: open a file in a full-screen view and page through it,
// with Wrap Long Lines on or off.
//
//   quellmir_wrapprobe FILE on|off PAGES
//
// Lays out a view of 200 x 60 cells at size 12, loads the file into it as the window does and
// paints it (the open), then pages down PAGES times from the top, jumps to the end and pages up
// PAGES times, painting after every key as the screen would. Prints the seconds of it all.
#include "bench/BenchView.h"

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

namespace {

void press(quellmir::TextView& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&view, &event);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4 || (std::string(argv[2]) != "on" && std::string(argv[2]) != "off")) {
        std::fputs("usage: quellmir_wrapprobe FILE on|off PAGES\n", stderr);
        return 2;
    }
    try {
        const auto view = quellmir::bench::makeScreenView({}, 12);
        if (!view) {
            std::fputs("quellmir_wrapprobe: the viewport did not get the screen's size\n", stderr);
            return 1;
        }
        view->setWrapLongLines(std::string(argv[2]) == "on");
        QImage image = quellmir::bench::screenImage(*view);
        const int pages = std::stoi(argv[3]);
        const auto start = std::chrono::steady_clock::now();
        view->loadFromFile(argv[1]);
        quellmir::bench::paintInto(*view, image);
        for (int i = 0; i < pages; ++i) {
            press(*view, Qt::Key_PageDown);
            quellmir::bench::paintInto(*view, image);
        }
        press(*view, Qt::Key_End, Qt::ControlModifier);
        quellmir::bench::paintInto(*view, image);
        for (int i = 0; i < pages; ++i) {
            press(*view, Qt::Key_PageUp);
            quellmir::bench::paintInto(*view, image);
        }
        std::printf(
            "%.7f\n",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmir_wrapprobe: %s\n", error.what());
        return 1;
    }
}
