// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Cp437Encode.h"
#include "text/TextDecoding.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quellmir {

enum class FindResult { Found, NotFound };

// The view operations the find step works through. The text buffer offers them, and so does the
// text view widget, which repaints and scrolls as they change the selection.
template <class View>
concept SelectableText = requires(View& view, const View& constView, std::size_t offset)
{
    {
        constView.text()
        } -> std::convertible_to<std::string_view>;
    {
        constView.selStart()
        } -> std::convertible_to<std::size_t>;
    {
        constView.selLength()
        } -> std::convertible_to<std::size_t>;
    view.setSelStart(offset);
    view.setSelLength(offset);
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

// One Find Next on the view: searchText as the view's bytes.
//
// A selection that is searchText (after folding, without match case) is the previous match and
// the search starts after it; any other selection becomes a caret at its start, scrolled into
// view, and the search includes it. The search runs forward to the end of the text and never
// wraps. A match is selected with the caret at its end and scrolled into view; when there is none
// the selection stays as the first check left it. CR LF are two ordinary bytes.
template <SelectableText View>
FindResult findNext(View& view, std::string_view searchText, bool matchCase)
{
    {
        const std::string_view text = view.text();
        const std::size_t start = view.selStart();
        if (!sameText(text.substr(start, view.selLength()), searchText, matchCase))
            view.setSelLength(0);
    }
    const std::string_view text = view.text();
    const std::size_t from = view.selStart() + view.selLength();
    if (from >= text.size())
        return FindResult::NotFound;
    const std::size_t at = findText(text.substr(from), searchText, matchCase);
    if (at == std::string_view::npos)
        return FindResult::NotFound;
    view.setSelStart(from + at);
    view.setSelLength(searchText.size());
    return FindResult::Found;
}

// Whether the characters shown at text[at, at + needle.size()) are needle's; without match case
// after foldCase().
bool sameShown(std::string_view text, const WideChars& wide, Encoding encoding, std::size_t at,
               std::u32string_view needle, bool matchCase);

// The offset of the leftmost place at or after `from` where the characters shown are needle's,
// or npos; an empty needle is never found.
std::size_t findShown(std::string_view text, const WideChars& wide, Encoding encoding,
                      std::u32string_view needle, std::size_t from, bool matchCase);

// One Find Next in a decoded text, the same steps as for bytes over the characters as shown.
template <SelectableText View>
FindResult findNextShown(View& view, std::u32string_view typedText, bool matchCase)
{
    if (view.selLength() != typedText.size() ||
        !sameShown(view.text(), view.wide(), view.encoding(), view.selStart(), typedText,
                   matchCase))
        view.setSelLength(0);
    const std::size_t from = view.selStart() + view.selLength();
    const std::size_t at =
        findShown(view.text(), view.wide(), view.encoding(), typedText, from, matchCase);
    if (at == std::string_view::npos)
        return FindResult::NotFound;
    view.setSelStart(at);
    view.setSelLength(typedText.size());
    return FindResult::Found;
}

// One Find Next with the search text as the user typed it. In a code page 437 text each
// character stands for the byte that shows it (see cp437::fromUnicode): a character that no byte
// shows occurs nowhere in the text, so the selection cannot be the previous match: it becomes a
// caret and nothing is found. A decoded text is searched by the characters it shows, and without
// match case the letters of every encoding match their other case.
template <SelectableText View>
FindResult findNext(View& view, std::u32string_view typedText, bool matchCase)
{
    if constexpr (requires { view.wide(); }) {
        if (view.encoding() != Encoding::Cp437)
            return findNextShown(view, typedText, matchCase);
    }
    if (const std::optional<std::string> bytes = cp437::fromUnicode(typedText))
        return findNext(view, std::string_view(*bytes), matchCase);
    view.setSelLength(0);
    return FindResult::NotFound;
}

// One Find Previous, the same search backward: the last match that starts before the selection's
// start is selected, caret at its end, and scrolled into view; with none the selection stays. It
// never wraps either.
template <SelectableText View>
FindResult findPrevious(View& view, std::u32string_view typedText, bool matchCase)
{
    const std::string_view text = view.text();
    const std::size_t before = view.selStart();
    std::optional<std::string> bytes;
    bool shown = false;
    if constexpr (requires { view.wide(); })
        shown = view.encoding() != Encoding::Cp437;
    if (!shown) {
        bytes = cp437::fromUnicode(typedText);
        if (!bytes || bytes->empty())
            return FindResult::NotFound;
    }
    // Forward from the start, keeping the last match before the selection: each step is the
    // forward search's own, so both agree on what a match is.
    const auto next = [&](std::size_t from) {
        if constexpr (requires { view.wide(); }) {
            if (shown)
                return findShown(text, view.wide(), view.encoding(), typedText, from, matchCase);
        }
        const std::size_t at = findText(text.substr(from), *bytes, matchCase);
        return at == std::string_view::npos ? at : from + at;
    };
    std::size_t last = std::string_view::npos;
    for (std::size_t at = next(0); at != std::string_view::npos && at < before;
         at = at + 1 < text.size() ? next(at + 1) : std::string_view::npos)
        last = at;
    if (last == std::string_view::npos)
        return FindResult::NotFound;
    view.setSelStart(last);
    view.setSelLength(shown ? typedText.size() : bytes->size());
    return FindResult::Found;
}

} // namespace quellmir
