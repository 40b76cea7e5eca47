// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextBuffer.h"

#include <algorithm>

namespace quellmir {

namespace {

bool isSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

TextBuffer::TextBuffer(const TextDocument& document) : m_document(document)
{
    m_document.addObserver(this);
}

TextBuffer::~TextBuffer()
{
    m_document.removeObserver(this);
}

void TextBuffer::documentChanged(bool textReplaced)
{
    if (!textReplaced)
        return;
    m_anchor = m_caret = 0;
    m_topLine = m_leftColumn = 0;
    collapseDesiredColumn();
}

std::size_t TextBuffer::selStart() const
{
    return std::min(m_anchor, m_caret);
}

std::size_t TextBuffer::selLength() const
{
    return m_anchor > m_caret ? m_anchor - m_caret : m_caret - m_anchor;
}

void TextBuffer::setSelStart(std::size_t offset)
{
    m_anchor = m_caret = std::min(offset, m_document.size());
    collapseDesiredColumn();
}

void TextBuffer::setSelLength(std::size_t length)
{
    const std::size_t start = selStart();
    m_anchor = start;
    m_caret = start + std::min(length, m_document.size() - start);
    collapseDesiredColumn();
    scrollCaretIntoView();
}

void TextBuffer::selectAll()
{
    m_anchor = 0;
    m_caret = m_document.size();
    collapseDesiredColumn();
}

void TextBuffer::select(std::size_t anchor, std::size_t caret)
{
    m_anchor = std::min(anchor, m_document.size());
    m_caret = std::min(caret, m_document.size());
    collapseDesiredColumn();
}

FindResult TextBuffer::apply(const FindStep& step)
{
    if (step.collapse)
        setSelLength(0);
    if (step.result == FindResult::Found) {
        setSelStart(step.matchStart);
        setSelLength(step.matchLength);
    }
    return step.result;
}

void TextBuffer::setViewport(std::size_t lines, std::size_t columns)
{
    m_visibleLines = std::max<std::size_t>(lines, 1);
    m_visibleColumns = std::max<std::size_t>(columns, 1);
    setTopLine(m_topLine);
}

std::size_t TextBuffer::maxTopLine() const
{
    return m_document.lineCount() > m_visibleLines ? m_document.lineCount() - m_visibleLines : 0;
}

void TextBuffer::setTopLine(std::size_t line)
{
    m_topLine = std::min(line, maxTopLine());
}

void TextBuffer::setLeftColumn(std::size_t column)
{
    m_leftColumn = column;
}

void TextBuffer::scrollCaretIntoView()
{
    const TextDocument::Position caret = m_document.position(m_caret);
    if (caret.line < m_topLine)
        setTopLine(caret.line);
    else if (caret.line >= m_topLine + m_visibleLines)
        setTopLine(caret.line - m_visibleLines + 1);

    // Sideways the view jumps by a quarter of its width, so that typing-speed caret movement does
    // not scroll on every step.
    const std::size_t display = m_document.displayColumn(caret.line, caret.column);
    const std::size_t jump = std::max<std::size_t>(m_visibleColumns / 4, 1);
    if (display < m_leftColumn)
        // A view one column wide shows the caret's own column.
        m_leftColumn = display - std::min({display, jump, m_visibleColumns - 1});
    else if (display >= m_leftColumn + m_visibleColumns)
        m_leftColumn = display - m_visibleColumns + jump;
}

void TextBuffer::moveCaret(Move move, bool extend)
{
    const std::string& text = m_document.text();
    const TextDocument::Position at = m_document.position(m_caret);
    std::size_t target = m_caret;
    bool keepsColumn = false;

    // Up and Down aim at the display column the caret started from, as editors do.
    auto verticalTarget = [&](std::size_t line) {
        if (m_desiredColumn == kNoColumn)
            m_desiredColumn = m_document.displayColumn(at.line, at.column);
        keepsColumn = true;
        return m_document.offsetOf(line, m_document.columnAtDisplay(line, m_desiredColumn));
    };

    switch (move) {
    case Move::Left:
        if (!extend && selLength() > 0)
            target = selStart();
        else if (m_caret > 0)
            target = (m_caret >= 2 && text[m_caret - 1] == '\n' && text[m_caret - 2] == '\r')
                         ? m_caret - 2
                         : m_caret - 1;
        break;
    case Move::Right:
        if (!extend && selLength() > 0)
            target = selStart() + selLength();
        else if (m_caret < m_document.size())
            target = (text[m_caret] == '\r' && m_caret + 1 < m_document.size() &&
                      text[m_caret + 1] == '\n')
                         ? m_caret + 2
                         : m_caret + 1;
        break;
    case Move::WordLeft: {
        std::size_t p = m_caret;
        while (p > 0 && (isSpaceOrTab(text[p - 1]) || isBreak(text[p - 1])))
            --p;
        while (p > 0 && !isSpaceOrTab(text[p - 1]) && !isBreak(text[p - 1]))
            --p;
        target = p;
        break;
    }
    case Move::WordRight: {
        std::size_t p = m_caret;
        const std::size_t n = m_document.size();
        while (p < n && !isSpaceOrTab(text[p]) && !isBreak(text[p]))
            ++p;
        while (p < n && (isSpaceOrTab(text[p]) || isBreak(text[p])))
            ++p;
        target = p;
        break;
    }
    case Move::Up:
        target = at.line > 0 ? verticalTarget(at.line - 1) : m_document.lineStart(0);
        keepsColumn = at.line > 0;
        break;
    case Move::Down:
        target =
            at.line + 1 < m_document.lineCount() ? verticalTarget(at.line + 1) : m_document.size();
        keepsColumn = at.line + 1 < m_document.lineCount();
        break;
    case Move::LineStart:
        target = m_document.lineStart(at.line);
        break;
    case Move::LineEnd:
        target = m_document.lineStart(at.line) + m_document.lineLength(at.line);
        break;
    case Move::PageUp: {
        const std::size_t page = std::max<std::size_t>(m_visibleLines - (m_visibleLines > 1), 1);
        target = verticalTarget(at.line > page ? at.line - page : 0);
        m_topLine = m_topLine > page ? m_topLine - page : 0;
        break;
    }
    case Move::PageDown: {
        const std::size_t page = std::max<std::size_t>(m_visibleLines - (m_visibleLines > 1), 1);
        target = verticalTarget(std::min(at.line + page, m_document.lineCount() - 1));
        setTopLine(m_topLine + page);
        break;
    }
    case Move::DocumentStart:
        target = 0;
        break;
    case Move::DocumentEnd:
        target = m_document.size();
        break;
    }

    const std::size_t desired = keepsColumn ? m_desiredColumn : kNoColumn;
    m_caret = target;
    if (!extend)
        m_anchor = target;
    m_desiredColumn = desired;
    scrollCaretIntoView();
}

} // namespace quellmir
