// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/FindStep.h"

#include "TestFiles.h"
#include "text/TextDecoding.h"
#include "text/TextDocument.h"
#include "text/TextLoader.h"
#include "view/TextBuffer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {
namespace {

using namespace std::string_literals;
using test::fixture;

struct Selection {
    std::size_t start;
    std::size_t length;
    bool operator==(const Selection&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Selection& s)
{
    return out << "[" << s.start << ", +" << s.length << "]";
}

Selection selectionOf(const TextBuffer& buffer)
{
    return {buffer.selStart(), buffer.selLength()};
}

// One step from the buffer's selection, carried out on it as the window does.
FindResult findNext(TextBuffer& buffer, std::string_view searchText, bool matchCase)
{
    const FindSelection from{buffer.selStart(), buffer.selLength()};
    return buffer.apply(quellmir::findNext(buffer.document(), from, searchText, matchCase));
}

FindResult findNext(TextBuffer& buffer, std::u32string_view typedText, bool matchCase)
{
    const FindSelection from{buffer.selStart(), buffer.selLength()};
    return buffer.apply(quellmir::findNext(buffer.document(), from, typedText, matchCase));
}

FindResult findPrevious(TextBuffer& buffer, std::u32string_view typedText, bool matchCase)
{
    const FindSelection from{buffer.selStart(), buffer.selLength()};
    return buffer.apply(quellmir::findPrevious(buffer.document(), from, typedText, matchCase));
}

// What one Find Next does: found or not, and the selection it leaves.
struct Step {
    FindResult result;
    Selection selection;
};

constexpr FindResult kFound = FindResult::Found;
constexpr FindResult kNotFound = FindResult::NotFound;

TEST(FindStep, StepsThroughTheText)
{
    struct Case {
        const char* name;
        std::string text;
        Selection selection; // before the first step
        std::string searchText;
        bool matchCase;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"each step selects the next match, then the last stays",
         "abcabc",
         {0, 0},
         "bc",
         true,
         {{kFound, {1, 2}}, {kFound, {4, 2}}, {kNotFound, {4, 2}}}},
        {"capitals match small letters without match case",
         "ABC",
         {0, 0},
         "b",
         false,
         {{kFound, {1, 1}}, {kNotFound, {1, 1}}}},
        {"with match case they do not", "ABC", {0, 0}, "b", true, {{kNotFound, {0, 0}}}},
        {"a selection that is not the search text becomes a caret and is searched",
         "xabcab",
         {1, 3},
         "ab",
         true,
         {{kFound, {1, 2}}, {kFound, {4, 2}}}},
        {"it stays a caret when nothing follows",
         "xabc",
         {1, 3},
         "zz",
         true,
         {{kNotFound, {1, 0}}}},
        {"a selection that folds to the search text is the previous match",
         "ABCxABC",
         {0, 3},
         "abc",
         false,
         {{kFound, {4, 3}}, {kNotFound, {4, 3}}}},
        {"with match case the same selection is no match",
         "ABCxABC",
         {0, 3},
         "abc",
         true,
         {{kNotFound, {0, 0}}}},
        {"text before the selection is not searched again",
         "abcabc",
         {3, 0},
         "abc",
         true,
         {{kFound, {3, 3}}, {kNotFound, {3, 3}}}},
        {"the match does not overlap the previous one",
         "aaaa",
         {0, 0},
         "aa",
         true,
         {{kFound, {0, 2}}, {kFound, {2, 2}}, {kNotFound, {2, 2}}}},
        // Ç (128) and ç (135), Ä (142) and ä (132): accented letters of code page 437.
        {"bytes 128 to 255 never fold",
         "\x80\x8E\x87\x84",
         {0, 0},
         "\x87\x84",
         false,
         {{kFound, {2, 2}}}},
        {"an accented capital does not match its small letter",
         "\x8E",
         {0, 0},
         "\x84",
         false,
         {{kNotFound, {0, 0}}}},
        // Pairs that differ only in bit 5 like capitals and small letters, but are no letters.
        {"only A to Z fold",
         "@[\xC1^ `{\xE1~",
         {0, 0},
         "`{\xE1~",
         false,
         {{kFound, {5, 4}}, {kNotFound, {5, 4}}}},
        {"CR LF are two ordinary bytes",
         "ab\r\ncd\r\nab\r\ncd",
         {0, 0},
         "b\r\nc",
         true,
         {{kFound, {1, 4}}, {kFound, {9, 4}}, {kNotFound, {9, 4}}}},
        {"a match can start with the LF", "ab\r\ncd", {0, 0}, "\ncd", true, {{kFound, {3, 3}}}},
        {"an empty search text is never found", "abc", {1, 1}, "", false, {{kNotFound, {1, 0}}}},
        {"an empty text", "", {0, 0}, "a", false, {{kNotFound, {0, 0}}}},
        {"a caret at the end", "abc", {3, 0}, "c", false, {{kNotFound, {3, 0}}}},
        {"a previous match at the end", "abc", {1, 2}, "BC", false, {{kNotFound, {1, 2}}}},
        {"a search text longer than the rest", "abcd", {1, 0}, "abcd", true, {{kNotFound, {1, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDocument document;
        TextBuffer buffer{document};
        document.setText(c.text);
        buffer.select(c.selection.start, c.selection.start + c.selection.length);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i + 1);
            EXPECT_EQ(findNext(buffer, c.searchText, c.matchCase), c.steps[i].result);
            EXPECT_EQ(selectionOf(buffer), c.steps[i].selection);
            // The caret is at the end of the selection.
            EXPECT_EQ(buffer.caret(), c.steps[i].selection.start + c.steps[i].selection.length);
        }
    }
}

TEST(FindStep, MatchAndCollapsedSelectionScrollIntoView)
{
    // 200 000 lines of 50 bytes: 10 MB, the only match on the second-to-last line, 40 cells in.
    std::string line(50, '.');
    std::string text;
    text.reserve(200'000 * 52);
    for (int i = 0; i < 200'000; ++i)
        text += line + "\r\n";
    const std::size_t matchAt = text.size() - 2 * 52 + 40;
    text.replace(matchAt, 6, "Needle");
    TextDocument document;
    TextBuffer buffer{document};
    document.setText(text);
    buffer.setViewport(25, 20);

    EXPECT_EQ(findNext(buffer, "needle", false), FindResult::Found);
    EXPECT_EQ(selectionOf(buffer), (Selection{matchAt, 6}));
    const TextDocument::Position caret = document.position(buffer.caret());
    EXPECT_EQ(caret.line, 199'998u);
    EXPECT_LE(buffer.topLine(), caret.line);
    EXPECT_GT(buffer.topLine() + buffer.visibleLines(), caret.line);
    EXPECT_LE(buffer.leftColumn(), 46u);
    EXPECT_GT(buffer.leftColumn() + buffer.visibleColumns(), 46u);

    EXPECT_EQ(findNext(buffer, "needle", false), FindResult::NotFound);
    EXPECT_EQ(selectionOf(buffer), (Selection{matchAt, 6}));

    // Another search text: the selection shrinks to a caret at its start, and the view comes back
    // to it from wherever the user scrolled.
    buffer.setTopLine(0);
    buffer.setLeftColumn(0);
    EXPECT_EQ(findNext(buffer, "Needles", true), FindResult::NotFound);
    EXPECT_EQ(selectionOf(buffer), (Selection{matchAt, 0}));
    EXPECT_GT(buffer.topLine(), 0u);
    EXPECT_GT(buffer.leftColumn(), 0u);
}

// The leftmost match by plain comparison, A to Z folded when matchCase is off.
std::size_t naiveFind(std::string_view text, std::string_view needle, bool matchCase)
{
    auto fold = [&](char c) { return !matchCase && c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    if (needle.empty() || needle.size() > text.size())
        return std::string_view::npos;
    for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && fold(text[i + k]) == fold(needle[k]))
            ++k;
        if (k == needle.size())
            return i;
    }
    return std::string_view::npos;
}

TEST(FindStep, SearchAgreesWithPlainComparison)
{
    // Few distinct bytes, so that partial matches, near misses across block edges and matches in
    // the last bytes are common; 'A', 'a', '@', '`', 0xC1 and 0xE1 also differ only in bit 5.
    const std::string alphabet = "aAbB@` \r\n\xC1\xE1"s;
    std::mt19937 random(437);
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text(pick(100), ' ');
        for (char& c : text)
            c = alphabet[pick(alphabet.size())];
        std::string needle;
        if (!text.empty() && pick(2) == 0) {
            const std::size_t at = pick(text.size());
            needle = text.substr(at, 1 + pick(std::min<std::size_t>(text.size() - at, 6)));
        } else {
            needle.resize(1 + pick(5));
            for (char& c : needle)
                c = alphabet[pick(alphabet.size())];
        }
        const bool matchCase = pick(2) == 0;
        SCOPED_TRACE(testing::Message() << "text of " << text.size() << " bytes, needle of "
                                        << needle.size() << ", match case " << matchCase);
        ASSERT_EQ(findText(text, needle, matchCase), naiveFind(text, needle, matchCase));
    }
}

TEST(FindStep, NotFoundMessageHoldsTheTextAsTyped)
{
    EXPECT_EQ(notFoundMessage("Hello World"), "String \"Hello World\" not found");
    EXPECT_EQ(notFoundMessage(""), "String \"\" not found");
    // The caller's encoding passes through: here UTF-8 of a shade and an accent.
    EXPECT_EQ(notFoundMessage("\u2592\u00e9"), "String \"\u2592\u00e9\" not found");
}

TEST(FindStep, TypedTextSearchesTheBytesThatShowIt)
{
    TextDocument document;
    TextBuffer buffer{document};
    // Medium shade, é, then TAB and a frame corner.
    document.setText("ab\xB1\x82\t\xC9");
    EXPECT_EQ(findNext(buffer, U"\u2592\u00e9", true), FindResult::Found);
    EXPECT_EQ(selectionOf(buffer), (Selection{2, 2}));
    EXPECT_EQ(findNext(buffer, U"\t\u2554", true), FindResult::Found);
    EXPECT_EQ(selectionOf(buffer), (Selection{4, 2}));

    // The euro sign shows for no byte: never found, and the selection is no previous match.
    buffer.select(0, 2);
    EXPECT_EQ(findNext(buffer, U"a\u20ac", false), FindResult::NotFound);
    EXPECT_EQ(selectionOf(buffer), (Selection{0, 0}));
}

TEST(FindStep, FindPreviousStepsBackAndNeverWraps)
{
    TextDocument document;
    TextBuffer buffer{document};
    const auto stepsBack = [&](std::u32string_view needle, bool matchCase) {
        std::vector<Step> steps;
        for (int i = 0; i < 4; ++i) {
            const FindResult result = findPrevious(buffer, needle, matchCase);
            steps.push_back({result, selectionOf(buffer)});
        }
        return steps;
    };
    const auto same = [](const std::vector<Step>& a, const std::vector<Step>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Step& x, const Step& y) {
            return x.result == y.result && x.selection == y.selection;
        });
    };

    document.setText("abcABCabc");
    buffer.select(9, 9);
    EXPECT_TRUE(same(stepsBack(U"abc", false),
                     {{kFound, {6, 3}}, {kFound, {3, 3}}, {kFound, {0, 3}}, {kNotFound, {0, 3}}}));
    buffer.select(9, 9);
    EXPECT_TRUE(
        same(stepsBack(U"abc", true),
             {{kFound, {6, 3}}, {kFound, {0, 3}}, {kNotFound, {0, 3}}, {kNotFound, {0, 3}}}));
    // Overlapping matches: the last one that starts before the selection.
    document.setText("aaaa");
    buffer.select(3, 3);
    EXPECT_TRUE(same(stepsBack(U"aa", true),
                     {{kFound, {2, 2}}, {kFound, {1, 2}}, {kFound, {0, 2}}, {kNotFound, {0, 2}}}));
    // A character no byte shows is never found, and the selection stays.
    EXPECT_EQ(findPrevious(buffer, U"\u20ac", false), FindResult::NotFound);
    EXPECT_EQ(selectionOf(buffer), (Selection{0, 2}));

    // A decoded text is searched by what it shows, one byte per character: "€x €x" in UTF-8.
    std::string text = "\xE2\x82\xACx \xE2\x82\xACX";
    WideChars wide;
    decodeInPlace(text, Encoding::Utf8, wide);
    document.setDecodedText(text, {}, wide, Encoding::Utf8);
    buffer.select(5, 5);
    EXPECT_TRUE(
        same(stepsBack(U"\u20acx", false),
             {{kFound, {3, 2}}, {kFound, {0, 2}}, {kNotFound, {0, 2}}, {kNotFound, {0, 2}}}));
}

TEST(FindStep, DecodedTextMatchesTheCharactersShown)
{
    struct Case {
        const char* file;
        std::u32string needle;
        bool matchCase;
        std::size_t at; // npos for none
    };
    const std::size_t none = std::string_view::npos;
    const Case cases[] = {
        {"cp1252.txt", U"größe", false, 18},         {"cp1252.txt", U"GRÖSSE", false, none},
        {"cp1252.txt", U"ÄNDERUNGEN", false, 54},    {"cp1252.txt", U"ÄNDERUNGEN", true, none},
        {"cp1252.txt", U"— merci", false, 177 + 37}, {"cp1252.txt", U"4 × 1", true, 24},
        {"utf8-wide.nfo", U"€ —", true, 9},          {"utf8-wide.nfo", U"😀 NAÏVE", false, 23},
        {"utf8-wide.nfo", U"░▒▓█", true, 37},        {"utf8-wide.nfo", U"€€", true, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const LoadedText loaded = loadText(fixture(c.file));
        TextDocument document;
        TextBuffer buffer{document};
        document.setDecodedText(loaded.text, loaded.lineStarts, loaded.wide, loaded.encoding);
        const FindResult result = findNext(buffer, c.needle, c.matchCase);
        EXPECT_EQ(result == FindResult::Found ? buffer.selStart() : none, c.at);
        if (result == FindResult::Found) {
            EXPECT_EQ(buffer.selLength(), c.needle.size());
            // The next Find Next goes on after the match.
            EXPECT_EQ(findNext(buffer, c.needle, c.matchCase), FindResult::NotFound);
        }
    }
}

} // namespace
} // namespace quellmir
