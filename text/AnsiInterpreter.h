// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/AnsiScreen.h"
#include "text/Sauce.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace quellmir {

struct AnsiOptions {
    std::size_t width = AnsiScreen::kDefaultWidth;
    bool iceColours = false;
};

// The SAUCE record's width (TInfo1, when it gives one) and iCE flag, for character data.
AnsiOptions ansiOptions(const std::optional<SauceRecord>& sauce);

// The screen the art draws, as ANSI.SYS and the DOS art tools drew it. art is the file's bytes
// without its SAUCE record; the art ends at the first 0x1A. Escape sequences never reach a cell:
// the ones not understood, broken ones and one cut short by the end are consumed.
//
// Bad input is bounded: parameters are clamped to 65,535, the width to AnsiScreen::kMaxWidth, the
// rows to AnsiScreen::maxRows (so at most 4 bytes a cell of them: 512 MiB at the very most, and
// 320 bytes a row of 80 columns for one byte of input); no sequence moves the cursor more than 25
// rows below the art or erases more than 25 rows, so one pass over the bytes does work linear in
// them (a few hundred cells a byte at worst, where 2J clears the screen again and again).
AnsiScreen interpretAnsi(std::string_view art, const AnsiOptions& options = {});

// The screen of a whole file: its SAUCE record read for the options and left out of the art.
AnsiScreen interpretAnsiFile(std::string_view bytes);

} // namespace quellmir
