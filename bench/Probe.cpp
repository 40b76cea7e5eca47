// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt-free side of bench/compare: makes the test files and runs our load and find on them, so
// that they can be timed beside wc and grep.
//
//   quellmir_probe make FILE BYTES          writes the generated text of that size
//   quellmir_probe make-utf8 FILE BYTES     the same text with every glyph in UTF-8
//   quellmir_probe make-art FILE BYTES      an .nfo file of pictures, lines of at most 79 cells
//   quellmir_probe make-lettered FILE BYTES pictures with words written into them, mixed line ends
//   quellmir_probe make-prose FILE BYTES    long prose lines (200 to 2,000 columns), for wrapping
//   quellmir_probe load FILE                loads the file as the view does; prints the line count
//   quellmir_probe follow FILE NEXT         loads FILE, then NEXT in its place, as the view
//                                           does; prints the resident MiB after each
//   quellmir_probe find FILE TEXT matchcase|ignorecase
//                                           loads the file (untimed), then prints the seconds one
//                                           Find Next from the start takes
#include "base/HugePages.h"
#include "bench/BenchText.h"
#include "text/FindStep.h"
#include "text/TextDocument.h"
#include "text/TextLoader.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int usage()
{
    std::fputs("usage: quellmir_probe make FILE BYTES | make-utf8 FILE BYTES | make-art FILE BYTES "
               "| make-lettered FILE BYTES | make-prose FILE BYTES | load FILE | "
               "follow FILE NEXT | find FILE TEXT matchcase|ignorecase | warm MIB\n",
               stderr);
    return 2;
}

// The text view's load: the text, decoded where it is no code page 437, and its line index.
void loadAsTheViewDoes(quellmir::TextDocument& buffer, const std::string& file)
{
    quellmir::LoadedText loaded = quellmir::loadText(file);
    buffer.setDecodedText(std::move(loaded.text), std::move(loaded.lineStarts),
                          std::move(loaded.wide), loaded.encoding);
}

// The generated text with each byte's glyph in UTF-8 (ASCII and the line breaks as they are).
void writeUtf8File(const std::string& path, std::size_t size)
{
    const std::string text = quellmir::bench::makeText(size);
    const std::string utf8 =
        quellmir::encodeShown(text, {}, quellmir::Encoding::Utf8, 0, text.size());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size();
    if (!file || std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
}

// The process's resident set in MiB, from /proc/self/statm.
double residentMib()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    unsigned long resident = 0;
    if (!statm || std::fscanf(statm, "%lu %lu", &pages, &resident) != 2)
        resident = 0;
    if (statm)
        std::fclose(statm);
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Leaves without freeing the text: the viewer keeps its text until it ends, so taking it down is
// no part of loading, and wc and grep have nothing of the size to free either.
[[noreturn]] void leave(int status)
{
    std::fflush(stdout);
    ::_exit(status);
}

// Writes MIB mebibytes of fresh memory and gives them back. A virtual machine may hand memory its
// processes free back to its host, and the next process to touch it then waits on the host for
// every page, which a computer of its own never does; after this the next process finds memory
// as it would there.
int warm(std::size_t mebibytes)
{
    const std::size_t bytes = mebibytes << 20;
    void* memory =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return 1;
    // In huge pages where the system has them, as the viewer's text is: the same kind of memory,
    // and quicker to take.
    quellmir::adviseHugePages(memory, bytes);
    auto* page = static_cast<volatile char*>(memory);
    for (std::size_t at = 0; at < bytes; at += 4096)
        page[at] = 1;
    ::munmap(memory, bytes);
    return 0;
}

int run(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string_view command = argv[1];
    if (command == "warm" && argc == 3)
        return warm(std::stoull(argv[2]));
    const std::string file = argv[2];
    if (command == "make" && argc == 4) {
        quellmir::bench::writeTextFile(file, std::stoull(argv[3]));
        return 0;
    }
    if (command == "make-art" && argc == 4) {
        quellmir::bench::writeTextFile(file, std::stoull(argv[3]), quellmir::bench::TextKind::Art);
        return 0;
    }
    if (command == "make-lettered" && argc == 4) {
        quellmir::bench::writeTextFile(file, std::stoull(argv[3]),
                                       quellmir::bench::TextKind::LetteredArt);
        return 0;
    }
    if (command == "make-prose" && argc == 4) {
        quellmir::bench::writeTextFile(file, std::stoull(argv[3]),
                                       quellmir::bench::TextKind::LongProse);
        return 0;
    }
    if (command == "make-utf8" && argc == 4) {
        writeUtf8File(file, std::stoull(argv[3]));
        return 0;
    }
    if (command == "load" && argc == 3) {
        auto* buffer = new quellmir::TextDocument;
        loadAsTheViewDoes(*buffer, file);
        std::printf("%zu\n", buffer->lineCount());
        leave(0);
    }
    if (command == "follow" && argc == 4) {
        quellmir::TextDocument buffer;
        loadAsTheViewDoes(buffer, file);
        std::printf("%.1f\n", residentMib());
        loadAsTheViewDoes(buffer, argv[3]);
        std::printf("%.1f\n", residentMib());
        leave(0);
    }
    if (command == "find" && argc == 5) {
        const std::string_view mode = argv[4];
        if (mode != "matchcase" && mode != "ignorecase")
            return usage();
        auto* buffer = new quellmir::TextDocument;
        loadAsTheViewDoes(*buffer, file);
        const auto start = std::chrono::steady_clock::now();
        const quellmir::FindResult result =
            quellmir::findNext(*buffer, {0, 0}, std::string_view(argv[3]), mode == "matchcase")
                .result;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (result != quellmir::FindResult::Found) {
            std::fputs("not found\n", stderr);
            leave(1);
        }
        std::printf("%.6f\n", took.count());
        leave(0);
    }
    return usage();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmir_probe: %s\n", error.what());
        return 1;
    }
}
