// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/TextDecoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quellmir {

// The text view's model, free of any toolkit: the text as 8-bit bytes (line breaks are CR LF),
// one per character (a decoded text keeps the characters code page 437 lacks beside it, see
// WideChars), the selection, a line index and the scroll position.
//
// Offsets count bytes over the whole text, each CR LF counting 2. The selection is an anchor and
// a caret; its start is the smaller of the two and its length their distance. Columns come in two
// kinds: a character column is a byte offset within a line, a display column counts cells, where
// a TAB advances to the next multiple of kTabWidth.
//
// The scroll position (top line and left display column) lives here too, so that the scrolling
// rules of the view operations can be checked without a window: setSelLength() scrolls the caret
// into view, setSelStart() and selectAll() do not.
class TextBuffer {
public:
    static constexpr std::size_t kTabWidth = 8;

    struct Position {
        std::size_t line = 0;
        std::size_t column = 0; // character column
        bool operator==(const Position&) const = default;
    };

    enum class Move {
        Left,
        Right,
        WordLeft,
        WordRight,
        Up,
        Down,
        LineStart,
        LineEnd,
        PageUp,
        PageDown,
        DocumentStart,
        DocumentEnd,
    };

    // The line index: the offset of the first byte of every line, the first line's 0 included.
    // 32 bits are enough: the loader refuses texts larger than kTextCapacity (2 GiB).
    using LineStarts = std::vector<std::uint32_t>;

    TextBuffer();

    // The whole text. setText() takes the text as it is (the loader has normalised it), puts the
    // caret at 0 and scrolls to the first line.
    const std::string& text() const { return m_text; }
    std::size_t size() const { return m_text.size(); }
    void setText(std::string text);
    // Replaces the text unless it is byte for byte the current one; an unchanged text keeps the
    // caret, the selection and the scroll position. Returns whether anything changed.
    bool replaceText(std::string text);

    // A decoded text: its characters outside code page 437 and its encoding, and its line index
    // when the loader made it while reading, so that the text is not read again (empty
    // lineStarts are made here). setText() and replaceText() above make a code page 437 text.
    void setDecodedText(std::string text, LineStarts lineStarts, WideChars wide, Encoding encoding);
    bool replaceDecodedText(std::string text, LineStarts lineStarts, WideChars wide,
                            Encoding encoding);
    Encoding encoding() const { return m_encoding; }
    const WideChars& wide() const { return m_wide; }
    // The character shown at offset; 0 for a NUL of the file, which shows as an empty cell.
    char32_t shownAt(std::size_t offset) const
    {
        return shownCharacter(m_text, m_wide, m_encoding, offset);
    }

    // Reserves room in starts for the lines of a text of about textSize bytes.
    static void reserveLineStarts(LineStarts& starts, std::size_t textSize);

    // View operations.
    std::size_t selStart() const;
    std::size_t selLength() const;
    // Collapses the selection to a caret at offset (clamped to the text); does not scroll.
    void setSelStart(std::size_t offset);
    // Selects from the current start to start + length (clamped), caret at the end; scrolls the
    // caret into view.
    void setSelLength(std::size_t length);
    // Selects the whole text; does not scroll.
    void selectAll();

    std::size_t anchor() const { return m_anchor; }
    std::size_t caret() const { return m_caret; }
    // Sets anchor and caret (both clamped); does not scroll.
    void select(std::size_t anchor, std::size_t caret);

    // Keyboard movement: moves the caret, extending the selection from the anchor when extend is
    // set, and scrolls the caret into view. Up and Down keep the display column they started from.
    void moveCaret(Move move, bool extend);
    // The word (a run of bytes other than blank, TAB, CR and LF) or the run of blanks at offset,
    // as [first, second).
    std::pair<std::size_t, std::size_t> wordAt(std::size_t offset) const;

    // Line index. There is always at least one line; a text ending in CR LF has an empty last line.
    std::size_t lineCount() const { return m_lineStarts.size(); }
    std::size_t lineStart(std::size_t line) const;
    // Length of the line without its line break.
    std::size_t lineLength(std::size_t line) const;
    std::string_view line(std::size_t line) const;
    std::size_t lineOf(std::size_t offset) const;
    Position position(std::size_t offset) const;
    // The offset of a character column, clamped to the line's length; line clamped to the text.
    std::size_t offsetOf(std::size_t line, std::size_t column) const;

    // Tab expansion within one line.
    std::size_t displayColumn(std::size_t line, std::size_t column) const;
    // The character column whose cell covers displayColumn; the line's length past its end.
    std::size_t columnAtDisplay(std::size_t line, std::size_t displayColumn) const;
    // Width in cells of the widest line; computed lazily and cached until the text changes.
    std::size_t maxDisplayWidth() const;

    // Scroll position and the size of the viewport in whole lines and columns (both at least 1).
    void setViewport(std::size_t lines, std::size_t columns);
    std::size_t visibleLines() const { return m_visibleLines; }
    std::size_t visibleColumns() const { return m_visibleColumns; }
    std::size_t topLine() const { return m_topLine; }
    void setTopLine(std::size_t line);
    std::size_t maxTopLine() const;
    std::size_t leftColumn() const { return m_leftColumn; }
    void setLeftColumn(std::size_t column);
    void scrollCaretIntoView();

private:
    void collapseDesiredColumn() { m_desiredColumn = kNoColumn; }
    // Where column sums on a line of kLongLine bytes or more (text) start walking: the display
    // column of every kCheckpointEvery-th byte, so that no sum walks further however long the
    // line. They are made as far along the line as sums have gone, at least to checkpoint `mark`
    // and, unless it is kNoColumn, past display column `display` (or to the line's end), and kept
    // until the text changes.
    // Shorter lines are walked from their start.
    const std::vector<std::size_t>& checkpoints(std::size_t line, std::string_view text,
                                                std::size_t mark, std::size_t display) const;

    static constexpr std::size_t kLongLine = 16384;
    static constexpr std::size_t kCheckpointEvery = 4096;

    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

    std::string m_text;
    LineStarts m_lineStarts;
    WideChars m_wide;
    Encoding m_encoding = Encoding::Cp437;
    std::size_t m_anchor = 0;
    std::size_t m_caret = 0;
    std::size_t m_desiredColumn = kNoColumn;
    std::size_t m_topLine = 0;
    std::size_t m_leftColumn = 0;
    std::size_t m_visibleLines = 1;
    std::size_t m_visibleColumns = 1;
    mutable std::size_t m_maxDisplayWidth = kNoColumn;
    // Line -> checkpoints() of the long lines asked about: a word per kCheckpointEvery bytes.
    mutable std::unordered_map<std::size_t, std::vector<std::size_t>> m_checkpoints;
};

} // namespace quellmir
