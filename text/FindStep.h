// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/TextDecoding.h"
#include "text/TextDocument.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quellmir {

enum class FindResult { Found, NotFound };

// The selection a find step starts from: [start, start + length) of the text.
struct FindSelection {
    std::size_t start = 0;
    std::size_t length = 0;
};

// What one find step does to the selection, in order: when collapse is set, the selection
// becomes a caret at its start, scrolled into view; then, when found, [matchStart, matchStart +
// matchLength) is selected, caret at its end, and scrolled into view.
struct FindStep {
    FindResult result = FindResult::NotFound;
    bool collapse = false;
    std::size_t matchStart = 0;
    std::size_t matchLength = 0;
};

// Whether two byte strings are the same, without match case after lower-casing A to Z only
// (bytes 128 to 255 never fold).
bool sameText(std::string_view a, std::string_view b, bool matchCase);

// The offset of the leftmost occurrence of needle in haystack, or npos; an empty needle is never
// found. Without match case, A to Z match a to z and nothing else folds. Neither string is copied.
std::size_t findText(std::string_view haystack, std::string_view needle, bool matchCase);

// "String "<searchText>" not found". The text goes in as it is, so the caller chooses the
// encoding: the text as typed, not lower-cased.
std::string notFoundMessage(std::string_view searchText);

// One Find Next in the document's bytes: searchText as its bytes.
//
// A selection that is searchText (after folding, without match case) is the previous match and
// the search starts after it; any other selection becomes a caret at its start, scrolled into
// view, and the search includes it. The search runs forward to the end of the text and never
// wraps. A match is selected with the caret at its end and scrolled into view; when there is none
// the selection stays as the first check left it. CR LF are two ordinary bytes.
FindStep findNext(const TextDocument& document, FindSelection selection,
                  std::string_view searchText, bool matchCase);

// Whether the characters shown at text[at, at + needle.size()) are needle's; without match case
// after foldCase().
bool sameShown(std::string_view text, const WideChars& wide, Encoding encoding, std::size_t at,
               std::u32string_view needle, bool matchCase);

// The offset of the leftmost place at or after `from` where the characters shown are needle's,
// or npos; an empty needle is never found.
std::size_t findShown(std::string_view text, const WideChars& wide, Encoding encoding,
                      std::u32string_view needle, std::size_t from, bool matchCase);

// One Find Next with the search text as the user typed it. In a code page 437 text each
// character stands for the byte that shows it (see cp437::fromUnicode): a character that no byte
// shows occurs nowhere in the text, so the selection cannot be the previous match: it becomes a
// caret and nothing is found. A decoded text is searched by the characters it shows, and without
// match case the letters of every encoding match their other case.
FindStep findNext(const TextDocument& document, FindSelection selection,
                  std::u32string_view typedText, bool matchCase);

// One Find Previous, the same search backward: the last match that starts before the selection's
// start is selected, caret at its end, and scrolled into view; with none the selection stays. It
// never wraps either.
FindStep findPrevious(const TextDocument& document, FindSelection selection,
                      std::u32string_view typedText, bool matchCase);

} // namespace quellmir
