// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/WrapLayout.h"

#include "text/TextDocument.h"
#include "view/WrapRule.h"

#include <algorithm>

namespace quellmir {

namespace {

// Rows laid out and kept at most; past that the cache starts again from the lines asked about.
constexpr std::size_t kKeptLines = 16384;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Scripts written without blanks between words: a row may break before or after any of them.
bool breaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// A list marker as a line's first word: a bullet, or a number or a letter with "." or ")".
bool isListMarker(std::string_view word)
{
    if (word.size() == 1)
        return word[0] == '-' || word[0] == '*' || word[0] == '+' || word[0] == 'o' ||
               static_cast<unsigned char>(word[0]) == 0x07 ||
               static_cast<unsigned char>(word[0]) == 0xF9 ||
               static_cast<unsigned char>(word[0]) == 0xFA;
    if (word.size() > 4 || (word.back() != '.' && word.back() != ')'))
        return false;
    const std::string_view body = word.substr(0, word.size() - 1);
    const bool digits =
        std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool letter = body.size() == 1 &&
                        ((body[0] >= 'a' && body[0] <= 'z') || (body[0] >= 'A' && body[0] <= 'Z'));
    return digits || letter;
}

} // namespace

WrapLayout::LineRows wrapLine(const TextDocument& buffer, std::size_t line, std::size_t width)
{
    WrapLayout::LineRows rows;
    width = std::max<std::size_t>(width, 1);
    const std::string_view text = buffer.line(line);
    // The size first: a line too long to wrap is not walked for its width.
    if (text.size() > kLongestWrappedLine || buffer.displayColumn(line, text.size()) <= width ||
        !lineWraps(buffer, line))
        return rows;

    // A wrapped line has TABs only before its first word, so past it every character is a cell.
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first]))
        ++first;
    std::size_t indentAt = first;
    std::size_t wordEnd = first;
    while (wordEnd < text.size() && !isBlank(text[wordEnd]))
        ++wordEnd;
    if (isListMarker(text.substr(first, wordEnd - first))) {
        std::size_t next = wordEnd;
        while (next < text.size() && isBlank(text[next]))
            ++next;
        if (next < text.size())
            indentAt = next;
    }
    rows.indent = std::min(buffer.displayColumn(line, indentAt), width / 2);
    const std::size_t firstDisplay = buffer.displayColumn(line, first);
    const std::size_t lineStart = buffer.lineStart(line);
    const auto breaksBetween = [&](std::size_t column) {
        // Only decoded text holds such characters, each as a NUL beside its character.
        return (text[column - 1] == 0 && breaksAnywhere(buffer.shownAt(lineStart + column - 1))) ||
               (text[column] == 0 && breaksAnywhere(buffer.shownAt(lineStart + column)));
    };

    std::size_t start = 0;
    for (;;) {
        // The first column past what fits in this row.
        const std::size_t room = rows.starts.size() == 1 ? width : width - rows.indent;
        const std::size_t fits =
            rows.starts.size() == 1
                ? (width > firstDisplay ? first + (width - firstDisplay) : first)
                : start + std::max<std::size_t>(room, 1);
        if (fits >= text.size())
            break;
        // Breaking at a blank that ends the row leaves the whole row.
        std::size_t breakAt = 0;
        const std::size_t floor = std::max(start, first) + 1;
        for (std::size_t column = fits; column >= floor; --column) {
            if (isBlank(text[column]) || breaksBetween(column)) {
                breakAt = column;
                break;
            }
        }
        if (breakAt == 0)
            breakAt = std::max(fits, start + 1);
        std::size_t next = breakAt;
        while (next < text.size() && isBlank(text[next]))
            ++next;
        if (next >= text.size())
            break;
        rows.starts.push_back(next);
        start = next;
    }
    return rows;
}

FitCells fitCells(const TextDocument& buffer, bool wrap, std::size_t rowLimit,
                  std::size_t wrapColumns)
{
    FitCells cells;
    const std::size_t lines = std::min(buffer.lineCount(), std::max<std::size_t>(rowLimit, 1));
    std::size_t prose = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t width = buffer.displayColumn(line, buffer.lineLength(line));
        if (width > wrapColumns && lineWraps(buffer, line))
            prose = std::max(prose, std::min(width, wrapColumns));
        else
            cells.columns = std::max(cells.columns, width);
    }
    cells.columns = std::max(cells.columns, prose);
    const std::size_t width = std::max(cells.columns, wrapColumns);
    for (std::size_t line = 0; line < lines && cells.rows < rowLimit; ++line)
        cells.rows += wrap ? wrapLine(buffer, line, width).starts.size() : 1;
    cells.rows = std::min(cells.rows, std::max<std::size_t>(rowLimit, 1));
    return cells;
}

TextDocument wrappedCopy(const TextDocument& buffer, std::size_t width)
{
    std::string text;
    text.reserve(buffer.size() + buffer.size() / 16);
    WideChars wide;
    const WideChars& from = buffer.wide();
    const auto append = [&](std::size_t start, std::size_t end) {
        // The characters beside the NULs of [start, end), at their new offsets.
        auto kept = std::lower_bound(
            from.begin(), from.end(), start,
            [](const WideChar& entry, std::size_t offset) { return entry.offset < offset; });
        for (; kept != from.end() && kept->offset < end; ++kept)
            wide.push_back({static_cast<std::uint32_t>(text.size() + (kept->offset - start)),
                            kept->character});
        text.append(buffer.text(), start, end - start);
    };
    for (std::size_t line = 0; line < buffer.lineCount(); ++line) {
        const WrapLayout::LineRows rows = wrapLine(buffer, line, width);
        const std::string_view shown = buffer.line(line);
        const std::size_t start = buffer.lineStart(line);
        for (std::size_t row = 0; row < rows.starts.size(); ++row) {
            std::size_t end = shown.size();
            if (row + 1 < rows.starts.size()) {
                end = rows.starts[row + 1];
                while (end > rows.starts[row] && isBlank(shown[end - 1]))
                    --end;
            }
            if (row > 0) {
                text += "\r\n";
                text.append(rows.indent, ' ');
            }
            append(start + rows.starts[row], start + end);
        }
        if (line + 1 < buffer.lineCount())
            text += "\r\n";
    }
    TextDocument copy;
    copy.setDecodedText(std::move(text), {}, std::move(wide), buffer.encoding());
    return copy;
}

void WrapLayout::setWidth(std::size_t columns)
{
    columns = std::max<std::size_t>(columns, 1);
    if (columns == m_width)
        return;
    m_width = columns;
    clear();
}

void WrapLayout::clear()
{
    std::unordered_map<std::size_t, LineRows>().swap(m_rows);
}

const WrapLayout::LineRows& WrapLayout::rows(std::size_t line) const
{
    line = std::min(line, m_buffer.lineCount() - 1);
    if (const auto found = m_rows.find(line); found != m_rows.end())
        return found->second;
    if (m_rows.size() >= kKeptLines)
        m_rows.clear();
    return m_rows.emplace(line, wrapLine(m_buffer, line, m_width)).first->second;
}

WrapLayout::Row WrapLayout::rowOf(std::size_t offset) const
{
    const TextDocument::Position at = m_buffer.position(offset);
    const std::vector<std::size_t>& starts = rows(at.line).starts;
    const auto after = std::upper_bound(starts.begin(), starts.end(), at.column);
    return {at.line, static_cast<std::size_t>(after - starts.begin()) - 1};
}

WrapLayout::Row WrapLayout::advance(Row from, std::ptrdiff_t count) const
{
    Row row{std::min(from.line, m_buffer.lineCount() - 1), 0};
    row.row = std::min(from.row, rowCount(row.line) - 1);
    for (; count > 0; --count) {
        if (row.row + 1 < rowCount(row.line))
            ++row.row;
        else if (row.line + 1 < m_buffer.lineCount())
            row = {row.line + 1, 0};
        else
            break;
    }
    for (; count < 0; ++count) {
        if (row.row > 0)
            --row.row;
        else if (row.line > 0)
            row = {row.line - 1, rowCount(row.line - 1) - 1};
        else
            break;
    }
    return row;
}

WrapLayout::Row WrapLayout::lastRow() const
{
    const std::size_t line = m_buffer.lineCount() - 1;
    return {line, rowCount(line) - 1};
}

WrapLayout::Row WrapLayout::lastTop(std::size_t visibleRows) const
{
    return advance(lastRow(),
                   -static_cast<std::ptrdiff_t>(std::max<std::size_t>(visibleRows, 1) - 1));
}

std::size_t WrapLayout::rowFirst(Row row) const
{
    const std::vector<std::size_t>& starts = rows(row.line).starts;
    return starts[std::min(row.row, starts.size() - 1)];
}

std::size_t WrapLayout::rowEnd(Row row) const
{
    const std::vector<std::size_t>& starts = rows(row.line).starts;
    return row.row + 1 < starts.size() ? starts[row.row + 1] : m_buffer.lineLength(row.line);
}

std::size_t WrapLayout::rowDisplay(Row row, std::size_t column) const
{
    if (row.row == 0)
        return m_buffer.displayColumn(row.line, column);
    const LineRows& laid = rows(row.line);
    const std::size_t first = laid.starts[std::min(row.row, laid.starts.size() - 1)];
    return laid.indent + (column > first ? column - first : 0);
}

std::size_t WrapLayout::columnAt(Row row, std::size_t display) const
{
    const std::size_t first = rowFirst(row);
    const std::size_t end = rowEnd(row);
    if (row.row == 0)
        return std::min(m_buffer.columnAtDisplay(row.line, display), end);
    const std::size_t indent = rows(row.line).indent;
    return display < indent ? first : std::min(first + (display - indent), end);
}

std::size_t WrapLayout::rowWidth(Row row) const
{
    const std::string_view text = m_buffer.line(row.line);
    const std::size_t first = rowFirst(row);
    std::size_t end = rowEnd(row);
    if (!isLastOfLine(row))
        while (end > first && isBlank(text[end - 1]))
            --end;
    return rowDisplay(row, end);
}

} // namespace quellmir
