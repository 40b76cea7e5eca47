// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/FindStep.h"

#include "base/Ascii.h"
#include "text/Cp437Encode.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quellmir {

namespace {

constexpr std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] =
            static_cast<unsigned char>(asciiLower(static_cast<char>(c)));
    return table;
}();

constexpr std::array<unsigned char, 256> kIdentity = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    return table;
}();

// How common a byte is in .nfo text, 0 the most common. The scan looks for the two least common
// bytes of the needle, so that it stops as seldom as possible on a position that is no match.
constexpr std::array<unsigned char, 256> kCommonness = [] {
    std::array<unsigned char, 256> rank{};
    for (int c = 0; c < 256; ++c) {
        unsigned char r = 5; // controls, and the accents and symbols of 128-175 and 224-255
        if (c == ' ')
            r = 0;
        else if ((c >= 176 && c <= 223) || c == '\r' || c == '\n')
            r = 1; // shades, blocks and frame lines, line breaks
        else if (std::string_view("etaoinsrhld").find(static_cast<char>(c)) !=
                 std::string_view::npos)
            r = 2;
        else if ((c >= 'a' && c <= 'z') || c == '.' || c == '-' || c == '=' || c == '_' ||
                 c == ',' || c == '\t')
            r = 3;
        else if (c > ' ' && c < 127)
            r = 4; // capitals, digits, the rest of the punctuation
        rank[static_cast<std::size_t>(c)] = r;
    }
    return rank;
}();

// One needle byte the scan compares 16 text bytes against at once: (text | orMask) == target.
// Without match case a letter's target is its small form and orMask 0x20, which turns exactly its
// capital into it; any other byte compares as it is.
struct Probe {
    std::size_t offset;
    unsigned char orMask;
    unsigned char target;
};

inline Probe probeAt(const unsigned char* needle, std::size_t offset, bool matchCase)
{
    const unsigned char c = needle[offset];
    const unsigned char small = kFold[c];
    if (!matchCase && small >= 'a' && small <= 'z')
        return {offset, 0x20, small};
    return {offset, 0, c};
}

// The needle positions the scan probes: the least common byte and, for needles of two bytes and
// more, the least common byte at another position; without match case a letter counts as common
// as its small form.
inline void chooseProbes(const unsigned char* needle, std::size_t length, bool matchCase,
                         std::size_t& first, std::size_t& second)
{
    const unsigned char* folded = matchCase ? kIdentity.data() : kFold.data();
    auto rank = [&](std::size_t i) { return kCommonness[folded[needle[i]]]; };
    // A higher rank is a rarer byte.
    first = 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (rank(i) > rank(first))
            first = i;
    }
    // Among equally rare bytes the rightmost, so that the two probes lie apart.
    second = first;
    for (std::size_t i = 0; i < length; ++i) {
        if (i != first && (second == first || rank(i) >= rank(second)))
            second = i;
    }
}

inline bool matchesAt(const unsigned char* text, const unsigned char* needle, std::size_t length,
                      bool matchCase)
{
    if (matchCase)
        return std::memcmp(text, needle, length) == 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (kFold[text[i]] != kFold[needle[i]])
            return false;
    }
    return true;
}

inline bool probeHits(const unsigned char* candidate, const Probe& probe)
{
    return (candidate[probe.offset] | probe.orMask) == probe.target;
}

} // namespace

bool sameText(std::string_view a, std::string_view b, bool matchCase)
{
    return a.size() == b.size() &&
           matchesAt(reinterpret_cast<const unsigned char*>(a.data()),
                     reinterpret_cast<const unsigned char*>(b.data()), a.size(), matchCase);
}

std::size_t findText(std::string_view haystack, std::string_view needle, bool matchCase)
{
    const std::size_t length = needle.size();
    if (length == 0 || length > haystack.size())
        return std::string_view::npos;
    const auto* text = reinterpret_cast<const unsigned char*>(haystack.data());
    const auto* pattern = reinterpret_cast<const unsigned char*>(needle.data());
    // The last offset a match can start at.
    const std::size_t last = haystack.size() - length;
    std::size_t first = 0;
    std::size_t second = 0;
    chooseProbes(pattern, length, matchCase, first, second);
    const Probe a = probeAt(pattern, first, matchCase);
    const Probe b = probeAt(pattern, second, matchCase);
    // Probes that cover the whole needle leave nothing to compare.
    const bool covered = length == 1 || (length == 2 && first != second);

    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen candidate offsets at a time: a bit per offset whose two probe bytes both fit.
    if (last >= 15) {
        const __m128i orA = _mm_set1_epi8(static_cast<char>(a.orMask));
        const __m128i targetA = _mm_set1_epi8(static_cast<char>(a.target));
        const __m128i orB = _mm_set1_epi8(static_cast<char>(b.orMask));
        const __m128i targetB = _mm_set1_epi8(static_cast<char>(b.target));
        for (; i <= last - 15; i += 16) {
            const __m128i atA =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + a.offset));
            const __m128i atB =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + b.offset));
            const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(atA, orA), targetA),
                                               _mm_cmpeq_epi8(_mm_or_si128(atB, orB), targetB));
            auto bits = static_cast<unsigned>(_mm_movemask_epi8(hits));
            while (bits != 0) {
                const std::size_t candidate = i + static_cast<std::size_t>(__builtin_ctz(bits));
                if (covered || matchesAt(text + candidate, pattern, length, matchCase))
                    return candidate;
                bits &= bits - 1;
            }
        }
    }
#endif
    for (; i <= last; ++i) {
        if (probeHits(text + i, a) && probeHits(text + i, b) &&
            matchesAt(text + i, pattern, length, matchCase))
            return i;
    }
    return std::string_view::npos;
}

bool sameShown(std::string_view text, const WideChars& wide, Encoding encoding, std::size_t at,
               std::u32string_view needle, bool matchCase)
{
    if (at > text.size() || needle.size() > text.size() - at)
        return false;
    for (std::size_t i = 0; i < needle.size(); ++i) {
        const char32_t shown = shownCharacter(text, wide, encoding, at + i);
        if (matchCase ? shown != needle[i] : foldCase(shown) != foldCase(needle[i]))
            return false;
    }
    return true;
}

std::size_t findShown(std::string_view text, const WideChars& wide, Encoding encoding,
                      std::u32string_view needle, std::size_t from, bool matchCase)
{
    if (needle.empty() || from > text.size() || needle.size() > text.size() - from)
        return std::string_view::npos;
    for (std::size_t at = from; at <= text.size() - needle.size(); ++at) {
        if (sameShown(text, wide, encoding, at, needle, matchCase))
            return at;
    }
    return std::string_view::npos;
}

std::string notFoundMessage(std::string_view searchText)
{
    std::string message = "String \"";
    message += searchText;
    message += "\" not found";
    return message;
}

namespace {

// Find Next over the characters as shown, for a decoded text: the same steps as for bytes.
FindStep findNextShown(const TextDocument& document, FindSelection selection,
                       std::u32string_view typedText, bool matchCase)
{
    FindStep step;
    if (selection.length != typedText.size() ||
        !sameShown(document.text(), document.wide(), document.encoding(), selection.start,
                   typedText, matchCase)) {
        step.collapse = true;
        selection.length = 0;
    }
    const std::size_t at = findShown(document.text(), document.wide(), document.encoding(),
                                     typedText, selection.start + selection.length, matchCase);
    if (at == std::string_view::npos)
        return step;
    step.result = FindResult::Found;
    step.matchStart = at;
    step.matchLength = typedText.size();
    return step;
}

} // namespace

FindStep findNext(const TextDocument& document, FindSelection selection,
                  std::string_view searchText, bool matchCase)
{
    const std::string_view text = document.text();
    FindStep step;
    if (!sameText(text.substr(selection.start, selection.length), searchText, matchCase)) {
        step.collapse = true;
        selection.length = 0;
    }
    const std::size_t from = selection.start + selection.length;
    if (from >= text.size())
        return step;
    const std::size_t at = findText(text.substr(from), searchText, matchCase);
    if (at == std::string_view::npos)
        return step;
    step.result = FindResult::Found;
    step.matchStart = from + at;
    step.matchLength = searchText.size();
    return step;
}

FindStep findNext(const TextDocument& document, FindSelection selection,
                  std::u32string_view typedText, bool matchCase)
{
    if (document.encoding() != Encoding::Cp437)
        return findNextShown(document, selection, typedText, matchCase);
    if (const std::optional<std::string> bytes = cp437::fromUnicode(typedText))
        return findNext(document, selection, std::string_view(*bytes), matchCase);
    FindStep step;
    step.collapse = true;
    return step;
}

FindStep findPrevious(const TextDocument& document, FindSelection selection,
                      std::u32string_view typedText, bool matchCase)
{
    const std::string_view text = document.text();
    const bool shown = document.encoding() != Encoding::Cp437;
    std::optional<std::string> bytes;
    if (!shown) {
        bytes = cp437::fromUnicode(typedText);
        if (!bytes || bytes->empty())
            return {};
    }
    // Forward from the start, keeping the last match before the selection: each step is the
    // forward search's own, so both agree on what a match is.
    const auto next = [&](std::size_t from) {
        if (shown)
            return findShown(text, document.wide(), document.encoding(), typedText, from,
                             matchCase);
        const std::size_t at = findText(text.substr(from), *bytes, matchCase);
        return at == std::string_view::npos ? at : from + at;
    };
    std::size_t last = std::string_view::npos;
    for (std::size_t at = next(0); at != std::string_view::npos && at < selection.start;
         at = at + 1 < text.size() ? next(at + 1) : std::string_view::npos)
        last = at;
    if (last == std::string_view::npos)
        return {};
    FindStep step;
    step.result = FindResult::Found;
    step.matchStart = last;
    step.matchLength = shown ? typedText.size() : bytes->size();
    return step;
}

} // namespace quellmir
