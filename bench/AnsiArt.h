// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace quellmir::bench {

// ANSI art of `size` bytes as the art tools save it: rows of 80 cells of blocks, shades and
// letters in runs of 1 to 12, each run after a colour change (text, background or both, now and
// then bold or blink), some blanks packed as ESC [ n C; a row that fills its 80 columns wraps
// without a line break, a shorter one ends in CR LF. Some 2.5 bytes a cell, as in the art of the
// scene's packs. The same size always gives the same bytes.
std::string makeAnsiArt(std::size_t size);

} // namespace quellmir::bench
