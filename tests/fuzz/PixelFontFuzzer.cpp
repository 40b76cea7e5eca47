// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The TrueType pixel font reader: a fuzzed file gives a font or an Error, never a read outside
// it or a hang. A font it gives has its cell within the largest glyph size, no pixel outside
// the cell, and widens to 9-dot cells when 8 pixels wide.

#include "FuzzCheck.h"
#include "base/Error.h"
#include "view/PixelFont.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using quellmir::PixelFont;
    std::optional<PixelFont> font;
    try {
        font = PixelFont::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const quellmir::Error&) {
        return 0;
    }
    FUZZ_CHECK(font->width() > 0 && font->width() <= PixelFont::kMaxWidth);
    FUZZ_CHECK(font->height() > 0 && font->height() <= PixelFont::kMaxHeight);
    FUZZ_CHECK(font->pixelsPerEm() > 0);
    const std::uint64_t cell = (std::uint64_t(1) << font->width()) - 1;
    for (std::size_t glyph = 0; glyph < 256; ++glyph)
        for (int y = 0; y < font->height(); ++y) {
            FUZZ_CHECK((font->row(glyph, y) & ~cell) == 0);
            FUZZ_CHECK(font->hasGlyph(glyph) || font->row(glyph, y) == 0);
        }
    if (font->width() == 8) {
        const PixelFont nine = PixelFont::withNinthDot(*font);
        for (std::size_t glyph = 0; glyph < 256; ++glyph)
            for (int y = 0; y < font->height(); ++y)
                FUZZ_CHECK(nine.pixel(glyph, 8, y) ==
                           (glyph >= 0xC0 && glyph <= 0xDF && font->pixel(glyph, 7, y)));
    }
    return 0;
}
