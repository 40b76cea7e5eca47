// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quellmir::ansi {

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kLightGrey = 0xAAAAAA;
inline constexpr std::uint32_t kBlack = 0x000000;

// The xterm 256-colour palette, with the VGA's own values for its first 16: 0-7 the normal
// colours (levels 00 and AA, brown AA5500), 8-15 the bright ones (55 and FF); 16-231 the 6x6x6
// cube (levels 00 5F 87 AF D7 FF); 232-255 the greys 08 to EE.
std::uint32_t paletteColour(std::uint8_t index);

// The cube entry nearest to a colour, by each channel on its own.
std::uint8_t nearestCubeIndex(std::uint32_t rgb);

} // namespace quellmir::ansi
