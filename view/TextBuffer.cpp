// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextBuffer.h"

#include "base/HugePages.h"

#include <algorithm>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// The offset of every line's first byte: 0 and the offset after every LF. Only a text that comes
// from memory (the banner) is indexed here; a file's lines are indexed while it loads.
TextBuffer::LineStarts indexLines(std::string_view text)
{
    TextBuffer::LineStarts starts;
    TextBuffer::reserveLineStarts(starts, text.size());
    starts.push_back(0);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* from = begin;;) {
        const auto* lf =
            static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
        if (!lf)
            break;
        from = lf + 1;
        starts.push_back(static_cast<std::uint32_t>(from - begin));
    }
    return starts;
}

// The first TAB of text[from, to), or to when there is none.
std::size_t nextTab(std::string_view text, std::size_t from, std::size_t to)
{
    const void* tab = std::memchr(text.data() + from, '\t', to - from);
    return tab ? static_cast<std::size_t>(static_cast<const char*>(tab) - text.data()) : to;
}

// The display column of byte `to` of a line, walking from byte `from`, whose display column is
// `display`: a byte takes one cell, a TAB goes to the next multiple of the TAB width, and the runs
// between TABs are counted whole.
std::size_t displayAt(std::string_view text, std::size_t from, std::size_t display, std::size_t to)
{
    for (std::size_t i = from; i < to;) {
        const std::size_t tab = nextTab(text, i, to);
        display += tab - i;
        if (tab == to)
            break;
        display = (display / TextBuffer::kTabWidth + 1) * TextBuffer::kTabWidth;
        i = tab + 1;
    }
    return display;
}

// The byte of a line whose cell covers display column `target`, walking from byte `from`, whose
// display column `display` is at most target; the line's length past its end.
std::size_t byteAt(std::string_view text, std::size_t from, std::size_t display, std::size_t target)
{
    for (std::size_t i = from; i < text.size();) {
        const std::size_t tab = nextTab(text, i, text.size());
        if (target < display + (tab - i))
            return i + (target - display);
        if (tab == text.size())
            break;
        display = ((display + (tab - i)) / TextBuffer::kTabWidth + 1) * TextBuffer::kTabWidth;
        if (target < display)
            return tab;
        i = tab + 1;
    }
    return text.size();
}

} // namespace

TextBuffer::TextBuffer() : m_lineStarts{0} {}

void TextBuffer::setText(std::string text)
{
    setDecodedText(std::move(text), {}, {}, Encoding::Cp437);
}

bool TextBuffer::replaceText(std::string text)
{
    if (text == m_text && m_encoding == Encoding::Cp437)
        return false;
    setText(std::move(text));
    return true;
}

void TextBuffer::setDecodedText(std::string text, LineStarts lineStarts, WideChars wide,
                                Encoding encoding)
{
    if (lineStarts.empty())
        lineStarts = indexLines(text);
    // Swapped, so that the old text's memory goes with the arguments: a short text moved into a
    // string would be copied into the old one's room (a string keeps short texts in itself) and
    // keep a large file's memory for as long as it is shown.
    m_wide.swap(wide);
    m_encoding = encoding;
    m_text.swap(text);
    m_lineStarts.swap(lineStarts);
    m_maxDisplayWidth = kNoColumn;
    std::unordered_map<std::size_t, std::vector<std::size_t>>().swap(m_checkpoints);
    const std::size_t oldSize = text.size() + wide.size() * sizeof(WideChar);
    std::string().swap(text);
    WideChars().swap(wide);
    LineStarts().swap(lineStarts);
#if defined(__GLIBC__)
    // glibc keeps freed memory of the heap (a decoded text's characters, grown piece by piece)
    // for the process unless asked; after a large text, it goes back to the system.
    constexpr std::size_t kLargeText = std::size_t{8} << 20;
    if (oldSize >= kLargeText)
        ::malloc_trim(0);
#endif
    m_anchor = m_caret = 0;
    m_topLine = m_leftColumn = 0;
    collapseDesiredColumn();
}

bool TextBuffer::replaceDecodedText(std::string text, LineStarts lineStarts, WideChars wide,
                                    Encoding encoding)
{
    if (text == m_text && wide == m_wide && encoding == m_encoding)
        return false;
    setDecodedText(std::move(text), std::move(lineStarts), std::move(wide), encoding);
    return true;
}

void TextBuffer::reserveLineStarts(LineStarts& starts, std::size_t textSize)
{
    // Room for a line every 32 bytes, more than prose and pictures have, so that the index is
    // filled without growing; a text of shorter lines grows it like any vector. Room that is
    // never filled is never given memory.
    starts.reserve(textSize / 32 + 1);
    adviseHugePages(starts.data(), starts.capacity() * sizeof(std::uint32_t));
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
    m_anchor = m_caret = std::min(offset, m_text.size());
    collapseDesiredColumn();
}

void TextBuffer::setSelLength(std::size_t length)
{
    const std::size_t start = selStart();
    m_anchor = start;
    m_caret = start + std::min(length, m_text.size() - start);
    collapseDesiredColumn();
    scrollCaretIntoView();
}

void TextBuffer::selectAll()
{
    m_anchor = 0;
    m_caret = m_text.size();
    collapseDesiredColumn();
}

void TextBuffer::select(std::size_t anchor, std::size_t caret)
{
    m_anchor = std::min(anchor, m_text.size());
    m_caret = std::min(caret, m_text.size());
    collapseDesiredColumn();
}

std::size_t TextBuffer::lineStart(std::size_t line) const
{
    return m_lineStarts[std::min(line, m_lineStarts.size() - 1)];
}

std::size_t TextBuffer::lineLength(std::size_t line) const
{
    line = std::min(line, m_lineStarts.size() - 1);
    const std::size_t start = m_lineStarts[line];
    if (line + 1 == m_lineStarts.size())
        return m_text.size() - start;
    std::size_t end = m_lineStarts[line + 1] - 1; // at the LF
    if (end > start && m_text[end - 1] == '\r')
        --end;
    return end - start;
}

std::string_view TextBuffer::line(std::size_t line) const
{
    return std::string_view(m_text).substr(lineStart(line), lineLength(line));
}

std::size_t TextBuffer::lineOf(std::size_t offset) const
{
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return static_cast<std::size_t>(it - m_lineStarts.begin()) - 1;
}

TextBuffer::Position TextBuffer::position(std::size_t offset) const
{
    offset = std::min(offset, m_text.size());
    const std::size_t line = lineOf(offset);
    return {line, offset - m_lineStarts[line]};
}

std::size_t TextBuffer::offsetOf(std::size_t line, std::size_t column) const
{
    line = std::min(line, m_lineStarts.size() - 1);
    return m_lineStarts[line] + std::min(column, lineLength(line));
}

std::size_t TextBuffer::displayColumn(std::size_t line, std::size_t column) const
{
    const std::string_view text = this->line(line);
    column = std::min(column, text.size());
    if (text.size() < kLongLine)
        return displayAt(text, 0, 0, column);
    const std::size_t mark = column / kCheckpointEvery;
    const std::vector<std::size_t>& marks = checkpoints(line, text, mark, kNoColumn);
    return displayAt(text, mark * kCheckpointEvery, marks[mark], column);
}

std::size_t TextBuffer::columnAtDisplay(std::size_t line, std::size_t displayColumn) const
{
    const std::string_view text = this->line(line);
    if (text.size() < kLongLine)
        return byteAt(text, 0, 0, displayColumn);
    const std::vector<std::size_t>& marks = checkpoints(line, text, 0, displayColumn);
    // The last checkpoint at or before the cell; the first is at display column 0.
    const auto after = std::upper_bound(marks.begin(), marks.end(), displayColumn);
    const auto mark = static_cast<std::size_t>(after - marks.begin()) - 1;
    return byteAt(text, mark * kCheckpointEvery, marks[mark], displayColumn);
}

const std::vector<std::size_t>& TextBuffer::checkpoints(std::size_t line, std::string_view text,
                                                        std::size_t mark, std::size_t display) const
{
    std::vector<std::size_t>& marks = m_checkpoints[std::min(line, lineCount() - 1)];
    if (marks.empty())
        marks.push_back(0);
    // Further along the line only as far as asked: up to the mark, and past the display column.
    for (std::size_t next = marks.size() * kCheckpointEvery;
         next <= text.size() &&
         (marks.size() <= mark || (display != kNoColumn && marks.back() <= display));
         next += kCheckpointEvery)
        marks.push_back(displayAt(text, next - kCheckpointEvery, marks.back(), next));
    return marks;
}

std::size_t TextBuffer::maxDisplayWidth() const
{
    if (m_maxDisplayWidth == kNoColumn) {
        // A line is as wide as it is long unless it holds a TAB: the lengths come from the line
        // index alone, and only the lines the TABs are found in are walked, so that a huge text
        // without TABs costs one vector scan for them.
        // A line's span in the index is its length and its line break (two bytes at most), so
        // only lines within two bytes of the longest span are measured: the rest of the text is
        // never touched for it.
        const auto span = [this](std::size_t line) -> std::size_t {
            const std::size_t end = line + 1 < lineCount() ? m_lineStarts[line + 1] : m_text.size();
            return end - m_lineStarts[line];
        };
        std::size_t longestSpan = 0;
        for (std::size_t i = 0; i < lineCount(); ++i)
            longestSpan = std::max(longestSpan, span(i));
        std::size_t widest = 0;
        for (std::size_t i = 0; i < lineCount(); ++i) {
            if (span(i) + 2 >= longestSpan)
                widest = std::max(widest, lineLength(i));
        }
        const char* const begin = m_text.data();
        const char* const end = begin + m_text.size();
        const char* from = begin;
        while (const void* found = std::memchr(from, '\t', static_cast<std::size_t>(end - from))) {
            const std::size_t line =
                lineOf(static_cast<std::size_t>(static_cast<const char*>(found) - begin));
            const std::size_t length = lineLength(line);
            widest = std::max(widest, displayColumn(line, length));
            from = begin + lineStart(line) + length;
        }
        m_maxDisplayWidth = widest;
    }
    return m_maxDisplayWidth;
}

void TextBuffer::setViewport(std::size_t lines, std::size_t columns)
{
    m_visibleLines = std::max<std::size_t>(lines, 1);
    m_visibleColumns = std::max<std::size_t>(columns, 1);
    setTopLine(m_topLine);
}

std::size_t TextBuffer::maxTopLine() const
{
    return lineCount() > m_visibleLines ? lineCount() - m_visibleLines : 0;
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
    const Position caret = position(m_caret);
    if (caret.line < m_topLine)
        setTopLine(caret.line);
    else if (caret.line >= m_topLine + m_visibleLines)
        setTopLine(caret.line - m_visibleLines + 1);

    // Sideways the view jumps by a quarter of its width, so that typing-speed caret movement does
    // not scroll on every step.
    const std::size_t display = displayColumn(caret.line, caret.column);
    const std::size_t jump = std::max<std::size_t>(m_visibleColumns / 4, 1);
    if (display < m_leftColumn)
        // A view one column wide shows the caret's own column.
        m_leftColumn = display - std::min({display, jump, m_visibleColumns - 1});
    else if (display >= m_leftColumn + m_visibleColumns)
        m_leftColumn = display - m_visibleColumns + jump;
}

std::pair<std::size_t, std::size_t> TextBuffer::wordAt(std::size_t offset) const
{
    offset = std::min(offset, m_text.size());
    const Position at = position(offset);
    const std::size_t start = lineStart(at.line);
    const std::size_t end = start + lineLength(at.line);
    // An offset between CR and LF belongs to the line's end, not to a run of its own.
    offset = std::min(offset, end);
    if (offset == end) {
        // Past the end of the line: take the word that ends there, if any.
        if (offset == start)
            return {offset, offset};
        --offset;
    }
    const bool blank = isSpaceOrTab(m_text[offset]);
    std::size_t first = offset;
    while (first > start && isSpaceOrTab(m_text[first - 1]) == blank)
        --first;
    std::size_t last = offset + 1;
    while (last < end && isSpaceOrTab(m_text[last]) == blank)
        ++last;
    return {first, last};
}

void TextBuffer::moveCaret(Move move, bool extend)
{
    const Position at = position(m_caret);
    std::size_t target = m_caret;
    bool keepsColumn = false;

    // Up and Down aim at the display column the caret started from, as editors do.
    auto verticalTarget = [&](std::size_t line) {
        if (m_desiredColumn == kNoColumn)
            m_desiredColumn = displayColumn(at.line, at.column);
        keepsColumn = true;
        return offsetOf(line, columnAtDisplay(line, m_desiredColumn));
    };

    switch (move) {
    case Move::Left:
        if (!extend && selLength() > 0)
            target = selStart();
        else if (m_caret > 0)
            target = (m_caret >= 2 && m_text[m_caret - 1] == '\n' && m_text[m_caret - 2] == '\r')
                         ? m_caret - 2
                         : m_caret - 1;
        break;
    case Move::Right:
        if (!extend && selLength() > 0)
            target = selStart() + selLength();
        else if (m_caret < m_text.size())
            target = (m_text[m_caret] == '\r' && m_caret + 1 < m_text.size() &&
                      m_text[m_caret + 1] == '\n')
                         ? m_caret + 2
                         : m_caret + 1;
        break;
    case Move::WordLeft: {
        std::size_t p = m_caret;
        while (p > 0 && (isSpaceOrTab(m_text[p - 1]) || isBreak(m_text[p - 1])))
            --p;
        while (p > 0 && !isSpaceOrTab(m_text[p - 1]) && !isBreak(m_text[p - 1]))
            --p;
        target = p;
        break;
    }
    case Move::WordRight: {
        std::size_t p = m_caret;
        const std::size_t n = m_text.size();
        while (p < n && !isSpaceOrTab(m_text[p]) && !isBreak(m_text[p]))
            ++p;
        while (p < n && (isSpaceOrTab(m_text[p]) || isBreak(m_text[p])))
            ++p;
        target = p;
        break;
    }
    case Move::Up:
        target = at.line > 0 ? verticalTarget(at.line - 1) : lineStart(0);
        keepsColumn = at.line > 0;
        break;
    case Move::Down:
        target = at.line + 1 < lineCount() ? verticalTarget(at.line + 1) : m_text.size();
        keepsColumn = at.line + 1 < lineCount();
        break;
    case Move::LineStart:
        target = lineStart(at.line);
        break;
    case Move::LineEnd:
        target = lineStart(at.line) + lineLength(at.line);
        break;
    case Move::PageUp: {
        const std::size_t page = std::max<std::size_t>(m_visibleLines - (m_visibleLines > 1), 1);
        target = verticalTarget(at.line > page ? at.line - page : 0);
        m_topLine = m_topLine > page ? m_topLine - page : 0;
        break;
    }
    case Move::PageDown: {
        const std::size_t page = std::max<std::size_t>(m_visibleLines - (m_visibleLines > 1), 1);
        target = verticalTarget(std::min(at.line + page, lineCount() - 1));
        setTopLine(m_topLine + page);
        break;
    }
    case Move::DocumentStart:
        target = 0;
        break;
    case Move::DocumentEnd:
        target = m_text.size();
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
