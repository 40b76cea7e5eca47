// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quellmir {

// A console bitmap font in the PC Screen Font format, version 1 or 2: glyphs of one size, one bit
// a pixel, each row padded to whole bytes with its leftmost pixel in the top bit, and a table of
// the characters each glyph shows. A font without that table is taken to be in code page 437
// order, as the PC's own screen fonts are.
class PsfFont {
public:
    // Parses a font file's bytes, gzip-compressed or not. Nothing when they are not a whole
    // font, or when they are compressed and the program was built without zlib.
    static std::optional<PsfFont> parse(std::string_view bytes);

    // Glyph size in pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The glyph that shows the character, or -1 when the font has none.
    int glyphFor(char32_t character) const;
    // Whether pixel x, y of a glyph that glyphFor() gave is set.
    bool pixel(std::size_t glyph, int x, int y) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::size_t m_rowBytes = 0;
    std::string m_bitmaps;
    std::unordered_map<char32_t, int> m_glyphs;
};

// The contents of a gzip file, at most maxSize bytes of them; nothing when the bytes are not
// gzip, are damaged or unpack to more, or the program was built without zlib.
std::optional<std::string> gunzip(std::string_view bytes, std::size_t maxSize);

} // namespace quellmir
