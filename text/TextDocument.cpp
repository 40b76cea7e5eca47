// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextDocument.h"

#include <algorithm>
#include <cstring>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quellmir {

namespace {

bool isSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// The offset of every line's first byte: 0 and the offset after every LF. Only a text that comes
// from memory (the banner) is indexed here; a file's lines are indexed while it loads.
LineStarts indexLines(std::string_view text)
{
    LineStarts starts;
    reserveLineStarts(starts, text.size());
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
        display = (display / TextDocument::kTabWidth + 1) * TextDocument::kTabWidth;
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
        display = ((display + (tab - i)) / TextDocument::kTabWidth + 1) * TextDocument::kTabWidth;
        if (target < display)
            return tab;
        i = tab + 1;
    }
    return text.size();
}

} // namespace

TextDocument::TextDocument() : m_lineStarts{0} {}

void TextDocument::addObserver(Observer* observer) const
{
    m_observers.list.push_back(observer);
}

void TextDocument::removeObserver(Observer* observer) const
{
    std::erase(m_observers.list, observer);
}

void TextDocument::notify(bool textReplaced) const
{
    // A copy, so that an observer may remove itself while it is told.
    const std::vector<Observer*> observers = m_observers.list;
    for (Observer* observer : observers)
        observer->documentChanged(textReplaced);
}

void TextDocument::load(const std::string& name, EncodingChoice choice, AnsiChoice ansi)
{
    LoadedText loaded = loadText(name, choice, kTextCapacity, ansi);
    Origin origin{name,
                  choice,
                  loaded.reason,
                  loaded.fileSize,
                  std::move(loaded.sauce),
                  std::move(loaded.cells),
                  ansi,
                  loaded.ansi};
    replace(std::move(loaded.text), std::move(loaded.lineStarts), std::move(loaded.wide),
            loaded.encoding, std::move(origin), true);
}

void TextDocument::reload()
{
    if (!m_fileName.empty())
        load(std::string(m_fileName), m_encodingChoice, m_ansiChoice);
}

void TextDocument::reloadAs(EncodingChoice choice)
{
    if (!m_fileName.empty())
        load(std::string(m_fileName), choice, m_ansiChoice);
}

void TextDocument::reloadAsAnsi(AnsiChoice choice)
{
    if (!m_fileName.empty())
        load(std::string(m_fileName), m_encodingChoice, choice);
}

void TextDocument::setText(std::string text)
{
    setDecodedText(std::move(text), {}, {}, Encoding::Cp437);
}

bool TextDocument::replaceText(std::string text)
{
    return replaceDecodedText(std::move(text), {}, {}, Encoding::Cp437);
}

void TextDocument::setDecodedText(std::string text, LineStarts lineStarts, WideChars wide,
                                  Encoding encoding)
{
    replace(std::move(text), std::move(lineStarts), std::move(wide), encoding, {}, false);
}

bool TextDocument::replaceDecodedText(std::string text, LineStarts lineStarts, WideChars wide,
                                      Encoding encoding)
{
    return replace(std::move(text), std::move(lineStarts), std::move(wide), encoding, {}, true);
}

bool TextDocument::replace(std::string text, LineStarts lineStarts, WideChars wide,
                           Encoding encoding, Origin origin, bool keepSame)
{
    const bool same = keepSame && text == m_text && wide == m_wide && encoding == m_encoding;
    if (!same && lineStarts.empty())
        lineStarts = indexLines(text);
    if (!same) {
        for (Observer* observer : std::vector<Observer*>(m_observers.list))
            observer->textAboutToBeReplaced();
        // Swapped, so that the old text's memory goes with the arguments: a short text moved into
        // a string would be copied into the old one's room (a string keeps short texts in itself)
        // and keep a large file's memory for as long as it is shown.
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
        // glibc keeps freed memory of the heap (a decoded text's characters, grown piece by
        // piece) for the process unless asked; after a large text, it goes back to the system.
        constexpr std::size_t kLargeText = std::size_t{8} << 20;
        if (oldSize >= kLargeText)
            ::malloc_trim(0);
#endif
    }
    m_fileName.swap(origin.fileName);
    m_encodingChoice = origin.choice;
    m_encodingReason = origin.reason;
    m_fileSize = origin.fileSize;
    m_sauce.swap(origin.sauce);
    m_screen.swap(origin.screen);
    m_ansiChoice = origin.ansiChoice;
    m_ansi = origin.ansi;
    notify(!same);
    return !same;
}

std::size_t TextDocument::lineStart(std::size_t line) const
{
    return m_lineStarts[std::min(line, m_lineStarts.size() - 1)];
}

std::size_t TextDocument::lineLength(std::size_t line) const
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

std::string_view TextDocument::line(std::size_t line) const
{
    return std::string_view(m_text).substr(lineStart(line), lineLength(line));
}

std::size_t TextDocument::lineOf(std::size_t offset) const
{
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return static_cast<std::size_t>(it - m_lineStarts.begin()) - 1;
}

TextDocument::Position TextDocument::position(std::size_t offset) const
{
    offset = std::min(offset, m_text.size());
    const std::size_t line = lineOf(offset);
    return {line, offset - m_lineStarts[line]};
}

std::size_t TextDocument::offsetOf(std::size_t line, std::size_t column) const
{
    line = std::min(line, m_lineStarts.size() - 1);
    return m_lineStarts[line] + std::min(column, lineLength(line));
}

std::size_t TextDocument::displayColumn(std::size_t line, std::size_t column) const
{
    const std::string_view text = this->line(line);
    column = std::min(column, text.size());
    if (text.size() < kLongLine)
        return displayAt(text, 0, 0, column);
    const std::size_t mark = column / kCheckpointEvery;
    const std::vector<std::size_t>& marks = checkpoints(line, text, mark, kNoColumn);
    return displayAt(text, mark * kCheckpointEvery, marks[mark], column);
}

std::size_t TextDocument::columnAtDisplay(std::size_t line, std::size_t displayColumn) const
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

const std::vector<std::size_t>& TextDocument::checkpoints(std::size_t line, std::string_view text,
                                                          std::size_t mark,
                                                          std::size_t display) const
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

std::size_t TextDocument::maxDisplayWidth() const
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

std::pair<std::size_t, std::size_t> TextDocument::wordAt(std::size_t offset) const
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

} // namespace quellmir
