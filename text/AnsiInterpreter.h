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
// the ones not understood, broken ones and one cut short by the end are consumed. Memory is
// bounded by AnsiScreen::maxRows (4 bytes a cell); parameters are clamped to 65,535. One pass,
// linear in the bytes.
AnsiScreen interpretAnsi(std::string_view art, const AnsiOptions& options = {});

// The screen of a whole file: its SAUCE record read for the options and left out of the art.
AnsiScreen interpretAnsiFile(std::string_view bytes);

} // namespace quellmir
