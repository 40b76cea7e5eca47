// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The find step against a naive one: the search runs over the text, from a fuzzed selection, a
// few Find Next steps in a row, and after each the result and the selection must be what a
// byte-by-byte comparison at every offset gives. The scan itself (findText, sameText) is checked
// the same way on its own, and the search text as typed (characters for bytes) must behave as
// its bytes do.
//
// Layout of an input: the choices are taken from its end, the text is what is left at its front;
// the search text is either a piece of the text (with its letters' case changed here and there,
// so that there are matches) or bytes of its own taken from the front.

#include "FuzzCheck.h"
#include "text/Cp437.h"
#include "text/FindStep.h"
#include "text/TextDocument.h"
#include "view/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>

namespace {

using quellmir::FindResult;
using quellmir::TextBuffer;

constexpr std::size_t npos = std::string_view::npos;

// Only A to Z fold: bytes 128 to 255 are letters of no particular case in code page 437.
char folded(char c, bool matchCase)
{
    return !matchCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool naiveSame(std::string_view a, std::string_view b, bool matchCase)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (folded(a[i], matchCase) != folded(b[i], matchCase))
            return false;
    }
    return true;
}

std::size_t naiveFind(std::string_view haystack, std::string_view needle, bool matchCase)
{
    if (needle.empty())
        return npos;
    for (std::size_t at = 0; at + needle.size() <= haystack.size(); ++at) {
        if (naiveSame(haystack.substr(at, needle.size()), needle, matchCase))
            return at;
    }
    return npos;
}

struct Selection {
    std::size_t start;
    std::size_t length;
    bool operator==(const Selection&) const = default;
};

// One Find Next as the steps read: a selection that is not the search text becomes a caret at
// its start; the rest of the text after the selection is searched; a match is selected.
FindResult naiveStep(std::string_view text, Selection& selection, std::string_view searchText,
                     bool matchCase)
{
    if (!naiveSame(text.substr(selection.start, selection.length), searchText, matchCase))
        selection.length = 0;
    const std::size_t from = selection.start + selection.length;
    const std::string_view rest = from < text.size() ? text.substr(from) : std::string_view();
    const std::size_t at = naiveFind(rest, searchText, matchCase);
    if (at == npos)
        return FindResult::NotFound;
    selection = {from + at, searchText.size()};
    return FindResult::Found;
}

Selection selectionOf(const TextBuffer& buffer)
{
    return {buffer.selStart(), buffer.selLength()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const bool matchCase = data.ConsumeBool();
    const bool ownSearchText = data.ConsumeIntegral<std::uint8_t>() < 64;
    const auto pieceStart = data.ConsumeIntegral<std::uint32_t>();
    const auto pieceLength = data.ConsumeIntegralInRange<std::size_t>(0, 40);
    const auto caseFlips = data.ConsumeIntegral<std::uint64_t>();
    const auto anchor = data.ConsumeIntegral<std::uint32_t>();
    const auto caret = data.ConsumeIntegral<std::uint32_t>();
    const auto steps = data.ConsumeIntegralInRange<int>(1, 8);
    // As typed: 0 the bytes themselves, 1 the characters that show them, 2 with one character
    // that no byte shows.
    const auto typed = data.ConsumeIntegralInRange<int>(0, 2);
    std::string searchText = ownSearchText ? data.ConsumeRandomLengthString(300) : std::string();
    const std::string text = data.ConsumeRemainingBytesAsString();
    if (!ownSearchText && !text.empty()) {
        const std::size_t start = pieceStart % text.size();
        searchText = text.substr(start, pieceLength);
        for (std::size_t i = 0; i < searchText.size() && i < 64; ++i) {
            const char c = searchText[i];
            if ((caseFlips >> i & 1) && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                searchText[i] = static_cast<char>(c ^ 0x20);
        }
    }

    FUZZ_CHECK(quellmir::findText(text, searchText, matchCase) ==
               naiveFind(text, searchText, matchCase));
    FUZZ_CHECK(quellmir::sameText(text.substr(0, searchText.size()), searchText, matchCase) ==
               naiveSame(text.substr(0, searchText.size()), searchText, matchCase));

    std::u32string characters;
    for (const char c : searchText)
        characters += quellmir::cp437::toUnicode(static_cast<unsigned char>(c));
    // The find dialog cannot hold a NUL, and no byte shows one.
    const bool unshowable = typed == 2 || searchText.find('\0') != npos;
    if (typed == 2)
        characters.insert(characters.size() / 2, 1, U'\u4E00');

    quellmir::TextDocument document;
    TextBuffer buffer(document);
    document.setText(text);
    buffer.select(anchor % (text.size() + 2), caret % (text.size() + 2));
    Selection expected = selectionOf(buffer);
    for (int step = 0; step < steps; ++step) {
        FindResult result;
        if (typed == 0) {
            result =
                buffer.apply(quellmir::findNext(document, {buffer.selStart(), buffer.selLength()},
                                                std::string_view(searchText), matchCase));
        } else {
            result =
                buffer.apply(quellmir::findNext(document, {buffer.selStart(), buffer.selLength()},
                                                std::u32string_view(characters), matchCase));
        }
        FindResult expectedResult = FindResult::NotFound;
        if (typed != 0 && unshowable)
            expected.length = 0;
        else
            expectedResult = naiveStep(text, expected, searchText, matchCase);
        FUZZ_CHECK(result == expectedResult);
        FUZZ_CHECK(selectionOf(buffer) == expected);
        // A match is selected with the caret at its end.
        if (result == FindResult::Found)
            FUZZ_CHECK(buffer.caret() == expected.start + expected.length);
    }
    return 0;
}
