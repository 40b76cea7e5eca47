// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/TextDocument.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace quellmir {

// The shown rows of a text whose prose lines wrap (see lineWraps()) at a width in display
// columns. A line that does not wrap, or fits, is one row. A wrapped line breaks at the last blank
// (or between two CJK characters) that leaves its row within the width; a word longer than a row
// breaks where the row ends. Every row after the first starts at a word and is indented to the
// display column of the line's first word (of the word after a list marker: "-", "*", "1." ...),
// at most half the width. The blanks at a break stay at the end of the row before it.
//
// Rows are laid out for the lines asked about only, and kept until the width or the text
// changes, so a text of any size costs what its visible lines cost.
class WrapLayout {
public:
    struct LineRows {
        // The character column where each row starts; the first is 0.
        std::vector<std::size_t> starts{0};
        // The display column continuation rows start at.
        std::size_t indent = 0;
    };

    // A shown row: a line and the row within it. Ordered as shown.
    struct Row {
        std::size_t line = 0;
        std::size_t row = 0;
        auto operator<=>(const Row&) const = default;
    };

    explicit WrapLayout(const TextDocument& buffer) : m_buffer(buffer) {}

    std::size_t width() const { return m_width; }
    // At least 1; a new width lays the rows out anew.
    void setWidth(std::size_t columns);
    // The text changed.
    void clear();

    // The rows of a line; the reference holds until the next call.
    const LineRows& rows(std::size_t line) const;
    std::size_t rowCount(std::size_t line) const { return rows(line).starts.size(); }

    // The row an offset of the text is shown in: a row owns its first character up to the next
    // row's first; the line's end belongs to its last row.
    Row rowOf(std::size_t offset) const;
    // The row `count` rows after (before, for a negative count) `from`, within the text.
    Row advance(Row from, std::ptrdiff_t count) const;
    // The last row of the text.
    Row lastRow() const;
    // The top row that shows the last row at the bottom of `visibleRows` rows.
    Row lastTop(std::size_t visibleRows) const;

    // Character columns [first, end) of a row.
    std::size_t rowFirst(Row row) const;
    std::size_t rowEnd(Row row) const;
    bool isLastOfLine(Row row) const { return row.row + 1 >= rowCount(row.line); }
    // The display column, within its shown row, of character column `column` of the row's line
    // (continuation rows counted from their indent).
    std::size_t rowDisplay(Row row, std::size_t column) const;
    // The character column of the row whose cell covers display column `display`, clamped to
    // [rowFirst, rowEnd].
    std::size_t columnAt(Row row, std::size_t display) const;
    // The display width of the row's text, its indent included and blanks at a break left out.
    std::size_t rowWidth(Row row) const;

private:
    LineRows layOut(std::size_t line) const;

    const TextDocument& m_buffer;
    std::size_t m_width = 80;
    mutable std::unordered_map<std::size_t, LineRows> m_rows;
};

// The cells a window fitted to a text shows: as wide as its widest line that never wraps (a
// picture, a frame, columns), and at least as its prose up to kWrapColumns; as high as its lines,
// or its rows when the prose wraps at that width. Counts no further than `rowLimit` rows (what a
// screen can hold), so a text of any size costs that many lines.
struct FitCells {
    std::size_t columns = 0;
    std::size_t rows = 0;
};
FitCells fitCells(const TextDocument& buffer, bool wrap, std::size_t rowLimit,
                  std::size_t wrapColumns = 80);

// The text as it shows wrapped at `width` columns: every shown row a line of its own, each
// continuation row after its indent in blanks, the blanks at a break left out; characters code
// page 437 lacks go along. For pictures of the text (export, print), never for copying.
TextDocument wrappedCopy(const TextDocument& buffer, std::size_t width);

// The rows of one line of a buffer laid out at a width, whether or not it wraps: for tests and
// for painting elsewhere (print, export).
WrapLayout::LineRows wrapLine(const TextDocument& buffer, std::size_t line, std::size_t width);

} // namespace quellmir
