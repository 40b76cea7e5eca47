// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchText.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace quellmir::bench {

namespace {

// xorshift64*: fast, and the same numbers on every platform, so a size always gives the same text.
class Random {
public:
    std::uint64_t next()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1DULL;
    }
    // Takes the upper 31 bits, which are better mixed than the low ones. bound must not be 0.
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() >> 33) % bound; }

private:
    // Must not be 0: the shifts and xors would keep it 0, and so every draw.
    std::uint64_t m_state = 0x9E3779B97F4A7C15ULL;
};

// No word ends in "night" or starts with "owls", so kNeedle cannot arise between two words.
constexpr std::array<std::string_view, 48> kWords = {
    "the",   "release", "group",   "proudly", "presents", "a",       "new",     "crack",
    "of",    "for",     "and",     "with",    "supplier", "cracker", "ripper",  "packer",
    "date",  "size",    "disks",   "notes",   "install",  "unzip",   "copy",    "run",
    "enjoy", "game",    "tool",    "version", "fixed",    "bugs",    "members", "join",
    "us",    "greets",  "contact", "board",   "speed",    "modem",   "call",    "today",
    "info",  "keygen",  "serial",  "enter",   "name",     "trainer", "levels",  "sound",
};

// Light, medium and dark shade, full block, lower and upper half, and double frame lines.
constexpr std::array<unsigned char, 13> kPictureBytes = {
    176, 177, 178, 219, 220, 223, 186, 187, 188, 200, 201, 205, ' ',
};

void appendProse(std::string& out, Random& random, std::size_t widest = 150)
{
    // widest must be at least 20. With 150 the draw is 0 to 130, so the width is 20 to 150.
    const std::size_t width = 20 + random.below(widest - 19);
    const std::size_t start = out.size();
    while (out.size() - start < width) {
        if (out.size() > start)
            out += ' ';
        const std::string_view word = kWords[random.below(kWords.size())];
        const std::size_t at = out.size();
        out += word;
        // The arithmetic relies on every word starting with a small ASCII letter.
        if (random.below(8) == 0)
            out[at] = static_cast<char>(out[at] - 'a' + 'A');
    }
    // The last word may run past the width and is cut there.
    out.resize(start + width);
}

void appendPicture(std::string& out, Random& random)
{
    out.append(random.below(10), ' ');
    // Up to 9 blanks and 79 cells make at most 88 columns, more than makeArt allows, so it clips
    // the line.
    const std::size_t width = 30 + random.below(50);
    for (std::size_t done = 0; done < width;) {
        const auto byte = static_cast<char>(kPictureBytes[random.below(kPictureBytes.size())]);
        const std::size_t run = std::min<std::size_t>(1 + random.below(6), width - done);
        out.append(run, byte);
        done += run;
    }
}

void appendLineEnd(std::string& out, Random& random)
{
    const std::size_t kind = random.below(10);
    if (kind < 6)
        out += "\r\n";
    else if (kind < 9)
        out += '\n';
    else
        out += '\r';
}

} // namespace

std::string tailText()
{
    // 62 lines of 14 cells: a band of shades and blocks with a frame and letters.
    constexpr std::string_view kLetters = "NFO VIEWER";
    std::string out;
    for (std::size_t line = 0; line < 62; ++line) {
        for (std::size_t column = 0; column < 14; ++column) {
            // Adding line and column shifts the pattern by one cell per line, giving diagonal
            // bands of the first seven picture bytes.
            const std::size_t phase = (line + column) % 7;
            char byte = static_cast<char>(kPictureBytes[phase]);
            if (column == 0 || column == 13)
                byte = static_cast<char>(186);
            else if (line % 8 == 4 && column >= 2 && column < 2 + kLetters.size())
                byte = kLetters[column - 2];
            out += byte;
        }
        out += "\r\n";
    }
    // The picture takes 62 * 16 = 992 bytes, this 17 and the needle 10: 1019 in all, which leaves
    // 5 bytes of filler in a text of 1024.
    out += "Greetings to the ";
    out += kNeedle;
    return out;
}

std::string makeText(std::size_t size)
{
    const std::string tail = tailText();
    std::string out;
    if (size > tail.size()) {
        // The filler ends in CR LF so that the tail's first line starts a line of its own.
        const std::size_t filler = size - tail.size();
        out.reserve(size + 256);
        Random random;
        while (out.size() < filler) {
            const std::size_t kind = random.below(10);
            if (kind < 6)
                appendProse(out, random);
            else if (kind < 9)
                appendPicture(out, random);
            appendLineEnd(out, random);
        }
        // The loop may overshoot, so the filler is cut to leave room for the CR LF. When filler is
        // 1, the resize after it keeps just the CR.
        out.resize(filler >= 2 ? filler - 2 : 0);
        out += "\r\n";
        out.resize(filler);
    }
    out += tail;
    return out;
}

std::string makeArt(std::size_t size)
{
    std::string out;
    out.reserve(size + 256);
    Random random;
    while (out.size() < size) {
        const std::size_t start = out.size();
        if (random.below(4) == 0)
            appendProse(out, random, kArtColumns);
        else
            appendPicture(out, random);
        out.resize(std::min(out.size(), start + kArtColumns));
        out += "\r\n";
    }
    // The exact size is met by cutting the last line wherever it falls.
    out.resize(size);
    return out;
}

std::string makeLetteredArt(std::size_t size)
{
    std::string out;
    out.reserve(size + 256);
    Random random;
    while (out.size() < size) {
        const std::size_t start = out.size();
        if (random.below(4) == 0) {
            appendProse(out, random, kArtColumns);
        } else {
            out.append(random.below(6), ' ');
            while (out.size() - start < 70) {
                // A word against the blocks, or set into them with a blank either side.
                const auto byte = static_cast<char>(kPictureBytes[random.below(6)]);
                out.append(1 + random.below(4), byte);
                if (random.below(3) == 0)
                    out += ' ';
                std::string_view word = kWords[random.below(kWords.size())];
                out += word;
                if (random.below(3) == 0)
                    out += ' ';
            }
        }
        out.resize(std::min(out.size(), start + kArtColumns));
        appendLineEnd(out, random);
    }
    out.resize(size);
    return out;
}

std::string makeLongProse(std::size_t size)
{
    std::string out;
    out.reserve(size + 2048);
    Random random;
    while (out.size() < size) {
        if (random.below(8) == 0) {
            appendPicture(out, random);
        } else {
            const std::size_t start = out.size();
            const std::size_t width = 200 + random.below(1801);
            while (out.size() - start < width) {
                appendProse(out, random);
                out += ' ';
            }
            out.resize(start + width);
        }
        out += "\r\n";
    }
    out.resize(size);
    return out;
}

void writeTextFile(const std::string& path, std::size_t size, TextKind kind)
{
    const std::string text = kind == TextKind::Art           ? makeArt(size)
                             : kind == TextKind::LetteredArt ? makeLetteredArt(size)
                             : kind == TextKind::LongProse   ? makeLongProse(size)
                                                             : makeText(size);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace quellmir::bench
