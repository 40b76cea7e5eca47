// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/WrapRule.h"

#include "text/TextDocument.h"

namespace quellmir {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isArtByte(unsigned char byte)
{
    return (byte >= 0xB0 && byte <= 0xDF) || byte == 0xFE;
}

bool endsSentence(char c)
{
    return c == '.' || c == '!' || c == '?' || c == ':' || c == ';';
}

// Whether, after the first word, a word starts at `column` right after a run of two blanks or
// more (a TAB counts as such a run).
bool wordAfterBlanksAt(std::string_view line, std::size_t column)
{
    if (column >= line.size() || column < 2 || isBlank(line[column]))
        return false;
    if (line[column - 1] == '\t')
        return true;
    if (line[column - 1] != ' ' || line[column - 2] != ' ')
        return false;
    // Leading blanks are indentation, not alignment.
    for (std::size_t i = 0; i + 2 < column; ++i)
        if (!isBlank(line[i]))
            return true;
    return false;
}

// The columns where a word follows exactly two blanks after the first word, not after the end
// of a sentence: alignment only when a neighbour agrees. Calls found(column) for each.
template <typename Found> void pairedBlankWords(std::string_view line, Found found)
{
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    for (; i + 3 < line.size(); ++i) {
        if (line[i + 1] == ' ' && line[i + 2] == ' ' && !isBlank(line[i]) &&
            !isBlank(line[i + 3]) && !endsSentence(line[i]))
            found(i + 3);
    }
}

bool pairedBlanksAligned(const TextDocument& buffer, std::size_t line)
{
    const std::string_view text = buffer.line(line);
    bool aligned = false;
    pairedBlankWords(text, [&](std::size_t column) {
        if (aligned)
            return;
        if (line > 0 && wordAfterBlanksAt(buffer.line(line - 1), column))
            aligned = true;
        else if (line + 1 < buffer.lineCount() && wordAfterBlanksAt(buffer.line(line + 1), column))
            aligned = true;
    });
    return aligned;
}

bool laidOut(LineKind kind)
{
    return kind == LineKind::Art || kind == LineKind::Columns;
}

} // namespace

LineKind lineKind(std::string_view line)
{
    // Trailing blanks align nothing.
    std::size_t end = line.size();
    while (end > 0 && isBlank(line[end - 1]))
        --end;
    std::size_t i = 0;
    while (i < end && isBlank(line[i]))
        ++i;
    if (i == end)
        return LineKind::Empty;
    bool columns = false;
    std::size_t blanks = 0;
    for (; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (isArtByte(byte))
            return LineKind::Art;
        if (byte == '\t') {
            columns = true;
        } else if (byte == ' ') {
            if (++blanks == 3)
                columns = true;
            continue;
        }
        blanks = 0;
    }
    return columns ? LineKind::Columns : LineKind::Prose;
}

bool lineWraps(const TextDocument& buffer, std::size_t line)
{
    const std::string_view text = buffer.line(line);
    if (text.size() > kLongestWrappedLine || lineKind(text) != LineKind::Prose)
        return false;
    if (line > 0 && line + 1 < buffer.lineCount() && laidOut(lineKind(buffer.line(line - 1))) &&
        laidOut(lineKind(buffer.line(line + 1))))
        return false;
    return !pairedBlanksAligned(buffer, line);
}

} // namespace quellmir
