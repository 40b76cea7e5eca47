// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace quellmir {

class TextDocument;

// Whether a line is prose, which may wrap, or drawn or laid out, which never does. Decided from
// the line's code page 437 bytes (a decoded text keeps the characters code page 437 has as its
// bytes, so a UTF-8 picture is judged as a code page 437 one).
enum class LineKind {
    Empty,   // nothing but blanks
    Prose,   // words and single blanks: may wrap
    Art,     // a block, shade or frame character (bytes 0xB0 to 0xDF, 0xFE)
    Columns, // a TAB or a run of three blanks or more after the first word: aligned
};

// The kind of one line on its own. A run of exactly two blanks after the first word, not after
// the end of a sentence (. ! ? : ;), leaves the line Prose here; lineWraps() looks at its
// neighbours for it.
LineKind lineKind(std::string_view line);

// A line longer than this (in bytes) is never wrapped: no one wrote it as prose, and laying it
// out would cost a pass over it for every width.
inline constexpr std::size_t kLongestWrappedLine = std::size_t{1} << 20;

// Whether line `line` of the buffer is prose that may wrap, judged with the lines next to it:
// a line between two lines that are Art or Columns is part of their picture or table, and a
// run of two blanks counts as alignment when the line above or below has a word starting in the
// same column after blanks of its own.
bool lineWraps(const TextDocument& buffer, std::size_t line);

} // namespace quellmir
