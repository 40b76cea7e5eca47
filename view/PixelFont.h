// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quellmir {

class PsfFont;

// The 256 glyphs of code page 437 as bitmaps of one size, one bit a pixel: from a TrueType pixel
// font (outlines made of whole pixels, such as the IBM ROM fonts of Debian's fonts-pc), from a
// console font, or widened to the VGA's 9-dot cells. Glyph n shows byte n as cp437::toUnicode()
// names it, the DOS pictures of 0x01-0x1F and 0x7F included.
class PixelFont {
public:
    // Glyphs at most this size in pixels: a row is one 32-bit word.
    static constexpr int kMaxWidth = 32;
    static constexpr int kMaxHeight = 64;

    // Reads a TrueType font file's bytes (its glyf, loca, cmap, head, hhea, hmtx and maxp tables)
    // and draws each byte's outline at the font's native pixel size: a pixel is set when its
    // centre lies inside the outline (nonzero winding), so a font of whole-pixel outlines comes
    // out exactly as designed. Throws Error, saying what is wrong, for a file that is no TrueType
    // font, is damaged, or is no pixel font (curves, points off one grid, glyphs of differing
    // widths or larger than kMaxWidth x kMaxHeight).
    static PixelFont parse(std::string_view bytes);

    // The glyphs a console font shows for the 256 bytes. Throws Error when it is wider than
    // kMaxWidth.
    static PixelFont fromPsf(const PsfFont& font);

    // The glyphs of an 8-dot font in the VGA's 9-dot cells: the 9th column blank, except for the
    // line-graphics bytes 0xC0-0xDF, which repeat their 8th column so that frames and blocks join
    // across cells. Throws Error for a font that is not 8 pixels wide.
    static PixelFont withNinthDot(const PixelFont& eightDots);

    // Glyph size in pixels: the font's cell, the same for every glyph.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Pixels per em at which the TrueType font is drawn in whole pixels (16 for the 8x16 VGA
    // font); 0 for glyphs from a console font.
    int pixelsPerEm() const { return m_pixelsPerEm; }

    // The glyph that shows the character (its code page 437 byte), or -1 when code page 437 has
    // no such character or the font has no glyph for it.
    int glyphFor(char32_t character) const;
    // Whether the font has a glyph for the byte.
    bool hasGlyph(std::size_t glyph) const { return m_present[glyph]; }
    // Row y (0 at the top) of a glyph, pixel x in bit x.
    std::uint32_t row(std::size_t glyph, int y) const
    {
        return m_rows[glyph * static_cast<std::size_t>(m_height) + static_cast<std::size_t>(y)];
    }
    // Whether pixel x, y of a glyph is set.
    bool pixel(std::size_t glyph, int x, int y) const { return (row(glyph, y) >> x & 1U) != 0; }

    bool operator==(const PixelFont&) const = default;

private:
    PixelFont(int width, int height);

    int m_width = 0;
    int m_height = 0;
    int m_pixelsPerEm = 0;
    std::array<bool, 256> m_present{};
    std::vector<std::uint32_t> m_rows;
};

} // namespace quellmir
