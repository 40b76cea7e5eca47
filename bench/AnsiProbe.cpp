// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ANSI art side of bench/compare: makes the art and interprets a file of it in a process of
// its own, so that it can be timed beside wc.
//
//   quellmir_ansiprobe make FILE BYTES    writes makeAnsiArt of that size
//   quellmir_ansiprobe interpret FILE     reads the file, recognises it and interprets it as the
//                                         view will; prints the screen's rows
#include "base/HugePages.h"
#include "bench/AnsiArt.h"
#include "text/AnsiInterpreter.h"
#include "text/AnsiRecognition.h"

#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's bytes, read as the viewer's loader reads a file: into memory that is not cleared
// first, in huge pages where the system gives them.
std::unique_ptr<char[]> readFile(const char* path, std::size_t& size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0)
        throw std::runtime_error(std::string("cannot open ") + path);
    size = static_cast<std::size_t>(status.st_size);
    auto bytes = std::make_unique_for_overwrite<char[]>(size);
    quellmir::adviseHugePages(bytes.get(), size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes.get() + done, size - done);
        if (got <= 0)
            throw std::runtime_error(std::string("cannot read ") + path);
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return bytes;
}

int run(int argc, char** argv)
{
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "make" && argc == 4) {
        const std::string art = quellmir::bench::makeAnsiArt(std::stoull(argv[3]));
        std::FILE* file = std::fopen(argv[2], "wb");
        const bool written = file && std::fwrite(art.data(), 1, art.size(), file) == art.size();
        if (!file || std::fclose(file) != 0 || !written)
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        return 0;
    }
    if (command == "interpret" && argc == 3) {
        std::size_t size = 0;
        const std::unique_ptr<char[]> buffer = readFile(argv[2], size);
        const std::string_view bytes(buffer.get(), size);
        const std::optional<quellmir::SauceRecord> sauce = quellmir::readSauce(bytes);
        if (!quellmir::isAnsiArt(bytes, sauce))
            throw std::runtime_error("not ANSI art");
        // Left without freeing, as the viewer keeps its screen until it ends.
        auto* screen = new quellmir::AnsiScreen(quellmir::interpretAnsiFile(bytes));
        std::printf("%zu\n", screen->rows());
        std::fflush(stdout);
        ::_exit(0);
    }
    std::fputs("usage: quellmir_ansiprobe make FILE BYTES | interpret FILE\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmir_ansiprobe: %s\n", error.what());
        return 1;
    }
}
