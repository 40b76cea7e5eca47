// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace quellmir {

// ANSI art as the DOS screen showed it: rows of cells, each a code page 437 byte with its own
// text and background colour, a fixed number of columns and as many rows as the art reached.
//
// A cell takes 4 bytes: its byte (bits 0-7), then 12-bit indexes into the screen's palette for
// its text colour (bits 8-19) and its background (bits 20-31). The palette starts with the 256
// xterm colours (the first 16 the VGA's) and takes up to 3,840 more 24-bit colours as the art
// names them; beyond that a 24-bit colour gets the nearest of the 6x6x6 cube. A row of 80 columns
// so costs 320 bytes, whatever its colours.
class AnsiScreen {
public:
    static constexpr std::size_t kDefaultWidth = 80;
    // SAUCE may say up to 65,535 columns; no art tool makes more than this.
    static constexpr std::size_t kMaxWidth = 1024;
    // The most cells a screen holds, 512 MiB of them (1,677,721 rows of 80 columns): see maxRows.
    static constexpr std::size_t kMaxCells = std::size_t{1} << 27;
    static constexpr std::size_t kPaletteSize = 4096;
    // The DOS screen's rows: the farthest a cursor move or an erase reaches past the art.
    static constexpr std::size_t kScreenRows = 25;
    // A cell never written: a blank, light grey on black.
    static constexpr std::uint32_t kBlank = ' ' | 7u << 8;

    // The most rows the art of inputSize bytes can give at this width: its bytes and a DOS
    // screen's rows more (real art has a row for some 100 bytes), and never more than kMaxCells.
    // The cursor goes no lower than the last of them, and text that would go on below overwrites
    // that row.
    static std::size_t maxRows(std::size_t inputSize, std::size_t width);

    // A cell as stored, from its byte and its colours' palette indexes.
    static constexpr std::uint32_t pack(std::uint8_t byte, std::uint32_t text,
                                        std::uint32_t background)
    {
        return byte | text << 8 | background << 20;
    }

    // width is clamped to 1..kMaxWidth.
    AnsiScreen(std::size_t width, bool iceColours, std::size_t maxRows);

    std::size_t width() const { return m_width; }
    // The rows the art wrote to, the blank ones between them included; the cursor alone makes
    // none.
    std::size_t rows() const { return m_rows; }
    std::size_t maxRows() const { return m_maxRows; }
    // Whether blink is shown as a bright background: the SAUCE flag, or the art turned it on.
    bool iceColours() const { return m_iceColours; }

    // Cells outside the rows are blank.
    std::uint32_t cell(std::size_t row, std::size_t column) const;
    std::uint8_t byte(std::size_t row, std::size_t column) const
    {
        return cell(row, column) & 0xFF;
    }
    // As 0xRRGGBB.
    std::uint32_t textColour(std::size_t row, std::size_t column) const;
    std::uint32_t backgroundColour(std::size_t row, std::size_t column) const;
    std::uint32_t paletteColour(std::size_t index) const { return m_palette[index]; }

    // The row's bytes for copy and find, its trailing blanks (and NULs) dropped.
    std::string rowText(std::size_t row) const;
    // Every row's text, the rows joined by CR LF as the loader's text is.
    std::string text() const;

    // For the interpreter that fills the screen.
    //
    // The row's cells (width() of them), the rows above it made blank first; row < maxRows().
    std::uint32_t* row(std::size_t row)
    {
        if (row >= m_rows)
            grow(row + 1);
        return m_cells.data() + row * m_width;
    }
    // Room for this many cells without moving them (address space only until written).
    void reserve(std::size_t cells);
    // The palette index of a 24-bit colour, added to the palette when new and there is room.
    std::uint32_t colourIndex(std::uint32_t rgb);
    void clear()
    {
        m_cells.clear();
        m_rows = 0;
    }
    void setIceColours() { m_iceColours = true; }

private:
    void grow(std::size_t rows);

    std::size_t m_width;
    std::size_t m_rows = 0;
    std::size_t m_maxRows;
    bool m_iceColours;
    std::vector<std::uint32_t> m_cells;
    std::vector<std::uint32_t> m_palette;
    std::unordered_map<std::uint32_t, std::uint32_t> m_added;
};

} // namespace quellmir
