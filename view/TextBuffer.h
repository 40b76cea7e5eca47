// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/FindStep.h"
#include "text/TextDocument.h"

#include <cstddef>
#include <utility>

namespace quellmir {

// The text view's own state over a document, free of any toolkit: the selection and the scroll
// position, so that the view's rules for them can be checked without a window.
//
// The selection is an anchor and a caret, byte offsets into the document's text; its start is
// the smaller of the two and its length their distance. The scroll position is the top line and
// the left display column: setSelLength() scrolls the caret into view, setSelStart() and
// selectAll() do not. When the document's text is replaced, the caret goes to 0 and the view to
// the first line; a text that stayed the same keeps both.
class TextBuffer : private TextDocument::Observer {
public:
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

    // Over document, which must outlive it.
    explicit TextBuffer(const TextDocument& document);
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    const TextDocument& document() const { return m_document; }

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
    // Carries out a find step made from this selection; returns its result.
    FindResult apply(const FindStep& step);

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
    void documentChanged(bool textReplaced) override;
    void collapseDesiredColumn() { m_desiredColumn = kNoColumn; }

    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

    const TextDocument& m_document;
    std::size_t m_anchor = 0;
    std::size_t m_caret = 0;
    std::size_t m_desiredColumn = kNoColumn;
    std::size_t m_topLine = 0;
    std::size_t m_leftColumn = 0;
    std::size_t m_visibleLines = 1;
    std::size_t m_visibleColumns = 1;
};

} // namespace quellmir
