// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/AccessibleText.h"

#include "text/TextDocument.h"
#include "view/ArtLines.h"

#include <algorithm>

namespace quellmir {

namespace {

// How far a sentence is looked for either side of an index, in characters, so that a question
// about one sentence of a long paragraph costs the same as any other.
constexpr std::size_t kSentenceReach = 4096;

bool isBlankCharacter(char32_t c)
{
    return c == 0 || c == U' ' || c == U'\t' || c == 0xA0 || c == U'\n';
}

bool endsSentence(char32_t c)
{
    return c == U'.' || c == U'!' || c == U'?';
}

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c > 0xFFFF) {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
        out += static_cast<char16_t>(c);
    }
}

} // namespace

std::u16string AccessibleText::pictureLabel(std::size_t lines)
{
    const std::string label =
        "Picture, " + std::to_string(lines) + (lines == 1 ? " line" : " lines");
    return std::u16string(label.begin(), label.end());
}

void AccessibleText::setPictureLabel(PictureLabel label)
{
    m_pictureLabel = label;
    m_built = false;
}

void AccessibleText::setReadPictures(bool on)
{
    if (on == m_readPictures)
        return;
    m_readPictures = on;
    m_built = false;
}

void AccessibleText::build() const
{
    if (m_built)
        return;
    m_built = true;
    m_astral.clear();
    for (const WideChar& wide : m_buffer.wide())
        if (wide.character > 0xFFFF)
            m_astral.push_back(wide.offset);
    m_pictures.clear();
    if (!m_readPictures)
        return;
    for (const PictureRun& run : findPictures(m_buffer)) {
        Picture picture{};
        picture.firstLine = run.firstLine;
        picture.lineCount = run.lineCount;
        const std::size_t after = run.firstLine + run.lineCount;
        picture.byteBegin = m_buffer.lineStart(run.firstLine);
        picture.byteEnd =
            after < m_buffer.lineCount() ? m_buffer.lineStart(after) : m_buffer.size();
        // The pictures before it are in the list already.
        picture.begin = lineIndex(run.firstLine);
        picture.end = picture.begin + m_pictureLabel(run.lineCount).size() +
                      (after < m_buffer.lineCount() ? 1 : 0);
        m_pictures.push_back(picture);
    }
}

const AccessibleText::Picture* AccessibleText::pictureBefore(std::size_t line) const
{
    const auto next = std::upper_bound(
        m_pictures.begin(), m_pictures.end(), line,
        [](std::size_t value, const Picture& picture) { return value < picture.firstLine; });
    return next == m_pictures.begin() ? nullptr : &*(next - 1);
}

const AccessibleText::Picture* AccessibleText::pictureHolding(std::size_t line) const
{
    const Picture* picture = pictureBefore(line);
    return picture && line < picture->firstLine + picture->lineCount ? picture : nullptr;
}

std::size_t AccessibleText::astralBetween(std::size_t from, std::size_t to) const
{
    const auto first = std::lower_bound(m_astral.begin(), m_astral.end(), from);
    const auto last = std::lower_bound(first, m_astral.end(), to);
    return static_cast<std::size_t>(last - first);
}

std::size_t AccessibleText::lineIndex(std::size_t line) const
{
    // Counted from the end of the last picture before the line, or from the start: every line
    // between is its bytes and one LF for the two bytes of its CR LF.
    std::size_t baseLine = 0;
    std::size_t baseByte = 0;
    std::size_t baseIndex = 0;
    if (const Picture* picture = pictureBefore(line)) {
        baseLine = picture->firstLine + picture->lineCount;
        baseByte = picture->byteEnd;
        baseIndex = picture->end;
    }
    const std::size_t start = m_buffer.lineStart(line);
    return baseIndex + (start - baseByte) - (line - baseLine) + astralBetween(baseByte, start);
}

std::size_t AccessibleText::rowLength(std::size_t line) const
{
    const std::size_t start = m_buffer.lineStart(line);
    const std::size_t length = m_buffer.lineLength(line);
    return length + astralBetween(start, start + length);
}

std::size_t AccessibleText::length() const
{
    build();
    const std::size_t last = m_buffer.lineCount() - 1;
    if (const Picture* picture = pictureHolding(last))
        return picture->end;
    return lineIndex(last) + rowLength(last);
}

std::size_t AccessibleText::indexOf(std::size_t offset) const
{
    build();
    if (offset >= m_buffer.size())
        return length();
    const std::size_t line = m_buffer.lineOf(offset);
    if (const Picture* picture = pictureHolding(line))
        return picture->begin;
    const std::size_t start = m_buffer.lineStart(line);
    // An offset between CR and LF is the line's end.
    const std::size_t column = std::min(offset - start, m_buffer.lineLength(line));
    return lineIndex(line) + column + astralBetween(start, start + column);
}

std::size_t AccessibleText::offsetOf(std::size_t index) const
{
    build();
    if (index >= length())
        return m_buffer.size();
    const Row row = rowAt(index);
    if (row.picture)
        return m_buffer.lineStart(row.firstLine);
    const std::size_t start = m_buffer.lineStart(row.firstLine);
    const std::size_t end = start + m_buffer.lineLength(row.firstLine);
    // Walk the line's characters beyond U+FFFF, each two units of the index.
    std::size_t offset = start;
    std::size_t rest = std::min(index, row.end) - row.begin;
    for (auto at = std::lower_bound(m_astral.begin(), m_astral.end(), start);
         at != m_astral.end() && *at < end; ++at) {
        const std::size_t gap = *at - offset;
        if (rest <= gap)
            return offset + rest;
        rest -= gap;
        offset = *at;
        if (rest < 2)
            return offset;
        rest -= 2;
        ++offset;
    }
    return std::min(offset + rest, end);
}

AccessibleText::Row AccessibleText::lineRow(std::size_t line) const
{
    Row row;
    row.firstLine = line;
    row.begin = lineIndex(line);
    row.end = row.begin + rowLength(line);
    row.lineBreak = line + 1 < m_buffer.lineCount();
    return row;
}

AccessibleText::Row AccessibleText::rowAt(std::size_t index) const
{
    build();
    // The last picture that starts at or before the index, and the lines after it up to the next.
    const auto next = std::upper_bound(
        m_pictures.begin(), m_pictures.end(), index,
        [](std::size_t value, const Picture& picture) { return value < picture.begin; });
    std::size_t firstLine = 0;
    std::size_t lastLine = m_buffer.lineCount(); // past the lines to search
    if (next != m_pictures.begin()) {
        const Picture& picture = *(next - 1);
        if (index < picture.end || picture.firstLine + picture.lineCount >= m_buffer.lineCount()) {
            Row row;
            row.firstLine = picture.firstLine;
            row.lineCount = picture.lineCount;
            row.picture = true;
            row.begin = picture.begin;
            row.lineBreak = picture.firstLine + picture.lineCount < m_buffer.lineCount();
            row.end = picture.end - (row.lineBreak ? 1 : 0);
            return row;
        }
        firstLine = picture.firstLine + picture.lineCount;
    }
    if (next != m_pictures.end())
        lastLine = next->firstLine;
    // The last line in [firstLine, lastLine) that starts at or before the index.
    std::size_t low = firstLine;
    std::size_t high = lastLine;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (lineIndex(middle) <= index)
            low = middle;
        else
            high = middle;
    }
    return lineRow(low);
}

std::u16string AccessibleText::text(std::size_t from, std::size_t to) const
{
    build();
    to = std::min(to, length());
    std::u16string out;
    if (to > from)
        out.reserve(to - from);
    std::size_t index = from;
    while (index < to) {
        const Row row = rowAt(index);
        if (row.picture) {
            const std::u16string label = m_pictureLabel(row.lineCount);
            const std::size_t stop = std::min(to, row.end);
            if (index < stop)
                out += label.substr(index - row.begin, stop - index);
        } else {
            const std::size_t stop = std::min(to, row.end);
            std::size_t at = index;
            for (std::size_t offset = offsetOf(index); at < stop; ++offset) {
                // As copied: a TAB stays a TAB, and an empty cell reads as a blank.
                const char32_t glyph = m_buffer.shownAt(offset);
                const char32_t shown = m_buffer.text()[offset] == '\t' ? U'\t'
                                       : glyph == 0                    ? U' '
                                                                       : glyph;
                if (shown <= 0xFFFF) {
                    out += static_cast<char16_t>(shown);
                    ++at;
                    continue;
                }
                std::u16string pair;
                appendUtf16(pair, shown);
                // A range that starts or ends inside a character beyond U+FFFF gives its half.
                const std::size_t skip = at == index ? index - indexOf(offset) : 0;
                const std::size_t take = std::min(pair.size() - skip, stop - at);
                out += pair.substr(skip, take);
                at += take;
            }
        }
        if (row.lineBreak && to > row.end)
            out += u'\n';
        index = row.end + 1;
    }
    return out;
}

AccessibleText::Range AccessibleText::rangeAt(std::size_t index, Boundary boundary) const
{
    build();
    const std::size_t size = length();
    if (boundary == Boundary::Whole)
        return {0, size};
    if (index >= size)
        return {size, size};
    const Row row = rowAt(index);
    switch (boundary) {
    case Boundary::Character: {
        const std::u16string unit = text(index, index + 1);
        if (unit[0] >= 0xDC00 && unit[0] < 0xE000)
            return {index - 1, index + 1};
        return {index, index + (unit[0] >= 0xD800 && unit[0] < 0xDC00 ? 2 : 1)};
    }
    case Boundary::Word:
        return wordRange(row, index);
    case Boundary::Sentence:
        return sentenceRange(row, index);
    default:
        return {row.begin, row.end + (row.lineBreak ? 1 : 0)};
    }
}

AccessibleText::Range AccessibleText::wordRange(const Row& row, std::size_t index) const
{
    if (index >= row.end)
        return {row.end, row.end + 1};
    // The row's characters, at most as far as the word reaches; a row is read as a whole only
    // when it is a picture's short label.
    const auto blank = [&](std::size_t at) { return isBlankCharacter(text(at, at + 1)[0]); };
    std::size_t begin = index;
    if (blank(begin)) {
        while (begin > row.begin && blank(begin - 1))
            --begin;
    }
    while (begin > row.begin && !blank(begin - 1))
        --begin;
    std::size_t end = index;
    while (end < row.end && !blank(end))
        ++end;
    while (end < row.end && blank(end))
        ++end;
    return {begin, end};
}

AccessibleText::Range AccessibleText::sentenceRange(const Row& row, std::size_t index) const
{
    // A picture, an empty line and a line of blanks are sentences of their own; any other
    // sentence stays within its paragraph, the lines of prose between them.
    const auto isParagraphBreak = [&](const Row& r) {
        return r.picture || lineKind(m_buffer, r.firstLine) == LineKind::Blank;
    };
    const Range line{row.begin, row.end + (row.lineBreak ? 1 : 0)};
    if (isParagraphBreak(row))
        return line;
    const std::size_t reachBegin = index > kSentenceReach ? index - kSentenceReach : 0;
    Row first = row;
    while (first.begin > 0 && first.begin > reachBegin) {
        const Row before = rowAt(first.begin - 1);
        if (isParagraphBreak(before))
            break;
        first = before;
    }
    Row last = row;
    while (last.lineBreak && last.end < index + kSentenceReach) {
        const Row after = rowAt(last.end + 1);
        if (isParagraphBreak(after))
            break;
        last = after;
    }
    const std::size_t end = last.end + (last.lineBreak ? 1 : 0);
    const std::u16string paragraph = text(first.begin, end);
    // A sentence ends after its full stop, question or exclamation mark and the blanks and line
    // breaks that follow it.
    std::size_t begin = first.begin;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (!endsSentence(paragraph[i]) ||
            (i + 1 < paragraph.size() && !isBlankCharacter(paragraph[i + 1])))
            continue;
        std::size_t next = i + 1;
        while (next < paragraph.size() && isBlankCharacter(paragraph[next]))
            ++next;
        const std::size_t nextIndex = first.begin + next;
        if (index < nextIndex)
            return {begin, nextIndex};
        begin = nextIndex;
        i = next - 1;
    }
    return {begin, end};
}

} // namespace quellmir
