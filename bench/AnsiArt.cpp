// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/AnsiArt.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace quellmir::bench {

std::string makeAnsiArt(std::size_t size)
{
    constexpr std::string_view kGlyphs = "\xdb\xdb\xdc\xdf\xdd\xde\xb0\xb1\xb2 \xfe"
                                         "aeiostnrNightOwls.:";
    std::mt19937 random(36);
    const auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    std::string art;
    art.reserve(size + 128);
    while (art.size() < size) {
        std::size_t column = 0;
        const std::size_t end = below(4) == 0 ? 60 + below(20) : 80;
        while (column < end) {
            switch (below(8)) {
            case 0:
                art += "\x1b[" + std::to_string(30 + below(8)) + ";" +
                       std::to_string(40 + below(8)) + "m";
                break;
            case 1:
                art += below(2) ? "\x1b[1;" : "\x1b[0;";
                art += std::to_string(30 + below(8)) + "m";
                break;
            case 2:
                art += "\x1b[" + std::to_string(40 + below(8)) + "m";
                break;
            case 3:
                if (column + 8 < end) {
                    const unsigned skip = 2 + below(6);
                    art += "\x1b[" + std::to_string(skip) + "C";
                    column += skip;
                }
                break;
            case 4:
                art += "\x1b[5;4" + std::to_string(below(8)) + "m";
                break;
            default:
                art += "\x1b[3" + std::to_string(below(8)) + "m";
                break;
            }
            for (std::size_t run = 1 + below(12); run > 0 && column < end; --run, ++column)
                art += kGlyphs[below(static_cast<unsigned>(kGlyphs.size()))];
        }
        if (end < 80)
            art += "\x1b[0m\r\n";
    }
    art.resize(size);
    return art;
}

} // namespace quellmir::bench
