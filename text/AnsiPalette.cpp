// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiPalette.h"

#include <array>

namespace quellmir::ansi {

namespace {

// In the ANSI order (black, red, green, yellow, blue, magenta, cyan, white), not the VGA's own
// attribute order, so that SGR 30-37 index it directly.
constexpr std::array<std::uint32_t, 16> kVga = {
    0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
    0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF,
};

constexpr std::array<std::uint32_t, 6> kCubeLevels = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

std::uint32_t nearestLevel(std::uint32_t channel)
{
    // Midpoints between the levels.
    constexpr std::array<std::uint32_t, 5> kBounds = {0x30, 0x73, 0x9B, 0xC3, 0xEB};
    std::uint32_t level = 0;
    while (level < kBounds.size() && channel >= kBounds[level])
        ++level;
    return level;
}

} // namespace

std::uint32_t paletteColour(std::uint8_t index)
{
    if (index < 16)
        return kVga[index];
    if (index < 232) {
        const unsigned cube = index - 16u;
        return kCubeLevels[cube / 36] << 16 | kCubeLevels[cube / 6 % 6] << 8 |
               kCubeLevels[cube % 6];
    }
    const std::uint32_t grey = 8 + (index - 232u) * 10;
    return grey << 16 | grey << 8 | grey;
}

std::uint8_t nearestCubeIndex(std::uint32_t rgb)
{
    return static_cast<std::uint8_t>(16 + 36 * nearestLevel(rgb >> 16 & 0xFF) +
                                     6 * nearestLevel(rgb >> 8 & 0xFF) + nearestLevel(rgb & 0xFF));
}

} // namespace quellmir::ansi
