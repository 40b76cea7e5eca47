// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The console font reader: a fuzzed file, gzip-compressed or not, gives a font or nothing, never
// a read outside it. A font it gives has a glyph size within a console font's, and every pixel
// of every glyph a character maps to can be read.

#include "FuzzCheck.h"
#include "text/Cp437.h"
#include "view/PsfFont.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto font =
        quellmir::PsfFont::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!font)
        return 0;
    FUZZ_CHECK(font->width() > 0 && font->width() <= 64);
    FUZZ_CHECK(font->height() > 0 && font->height() <= 128);
    // Every pixel of every glyph a code page 437 character maps to, as the painter reads them;
    // a glyph outside the font is a read past its bitmaps.
    std::size_t set = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const int glyph =
            font->glyphFor(quellmir::cp437::toUnicode(static_cast<unsigned char>(byte)));
        FUZZ_CHECK(glyph >= -1);
        if (glyph < 0)
            continue;
        for (int y = 0; y < font->height(); ++y)
            for (int x = 0; x < font->width(); ++x)
                set += font->pixel(static_cast<std::size_t>(glyph), x, y);
    }
    FUZZ_CHECK(set <= 256 * std::size_t(font->width() * font->height()));
    return 0;
}
