// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying everything to the clipboard, for its time and, under /usr/bin/time -v, its memory:
//
//   quellmir_copyprobe FILE COPIES [paste]
//
// Loads the file into the text view as it opens one (untimed), selects everything and copies it
// COPIES times, as Ctrl+A and Ctrl+C do; with "paste", each copy is then read back as a program
// pasting it through the window system reads it (the text as UTF-8 bytes) and the bytes dropped.
// Prints the seconds of each copy and each paste, and the peak resident memory so far after the
// load and after each step (the kernel's VmHWM); /usr/bin/time -v adds the end, where the view
// goes and a copy still on the clipboard keeps its bytes. On the offscreen platform (the
// default) the clipboard is the process's own; with QT_QPA_PLATFORM=xcb it is the X server's.
#include "view/TextView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The process's peak resident memory so far, in MiB.
long peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6)) / 1024;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool paste = argc == 4 && std::string_view(argv[3]) == "paste";
    if (argc != 3 && !paste) {
        std::fputs("usage: quellmir_copyprobe FILE COPIES [paste]\n", stderr);
        return 2;
    }
    try {
        quellmir::TextView view;
        view.loadFromFile(argv[1]);
        std::printf("loaded: peak %ld MiB\n", peakMiB());
        const int copies = std::max(1, std::stoi(argv[2]));
        for (int copy = 0; copy < copies; ++copy) {
            auto start = std::chrono::steady_clock::now();
            view.selectAll();
            view.copyToClipboard();
            std::printf("copy %d: %.3f s, peak %ld MiB\n", copy + 1, secondsSince(start),
                        peakMiB());
            if (paste) {
                start = std::chrono::steady_clock::now();
                const QByteArray text =
                    QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
                std::printf("paste %d: %.3f s, %lld bytes, peak %ld MiB\n", copy + 1,
                            secondsSince(start), static_cast<long long>(text.size()), peakMiB());
            }
            std::fflush(stdout);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmir_copyprobe: %s\n", error.what());
        return 1;
    }
}
