// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/AccessibleText.h"

#include "TestFiles.h"
#include "text/TextDocument.h"
#include "text/TextLoader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace quellmir {
namespace {

using Boundary = AccessibleText::Boundary;
using Range = AccessibleText::Range;

TextDocument loaded(const std::string& name)
{
    LoadedText text = loadText(test::fixture(name));
    TextDocument buffer;
    buffer.setDecodedText(std::move(text.text), std::move(text.lineStarts), std::move(text.wide),
                          text.encoding);
    return buffer;
}

std::u16string whole(const AccessibleText& text)
{
    return text.text(0, text.length());
}

TEST(AccessibleText, LineBreaksCountOneBothWays)
{
    TextDocument buffer;
    buffer.setText("ab\r\ncd\r\n\r\ne");
    const AccessibleText text(buffer);
    EXPECT_EQ(whole(text), u"ab\ncd\n\ne");
    EXPECT_EQ(text.length(), 8u);
    struct Case {
        std::size_t offset;
        std::size_t index;
    };
    // Offset 3 lies between CR and LF: the line's end, as index 2.
    const Case toIndex[] = {{0, 0}, {2, 2}, {3, 2}, {4, 3}, {6, 5}, {8, 6}, {10, 7}, {11, 8}};
    for (const Case& c : toIndex)
        EXPECT_EQ(text.indexOf(c.offset), c.index) << "offset " << c.offset;
    const Case toOffset[] = {{0, 0}, {2, 2}, {4, 3}, {6, 5}, {8, 6}, {10, 7}, {11, 8}, {11, 99}};
    for (const Case& c : toOffset)
        EXPECT_EQ(text.offsetOf(c.index), c.offset) << "index " << c.index;
    EXPECT_EQ(text.text(1, 4), u"b\nc");
}

TEST(AccessibleText, DecodedCharactersAsShownAndBeyond16Bits)
{
    const TextDocument buffer = loaded("utf8-wide.nfo");
    const AccessibleText text(buffer);
    EXPECT_EQ(whole(text), u"Preis: 5 € — gut ✓\n日本 😀 naïve Ärger ░▒▓█\n");
    // The emoji is one byte of the buffer and two units here; every offset maps there and back.
    for (std::size_t offset = 0; offset <= buffer.size(); ++offset) {
        // Between CR and LF is the line's end.
        if (offset < buffer.size() && buffer.text()[offset] == '\n')
            continue;
        EXPECT_EQ(text.offsetOf(text.indexOf(offset)), offset) << "offset " << offset;
    }
    const std::size_t emoji = whole(text).find(u"😀");
    EXPECT_EQ(text.offsetOf(emoji + 1), text.offsetOf(emoji));
    EXPECT_EQ(text.indexOf(text.offsetOf(emoji) + 1), emoji + 2);
    EXPECT_EQ(text.rangeAt(emoji + 1, Boundary::Character), (Range{emoji, emoji + 2}));
    EXPECT_EQ(text.text(emoji + 2, emoji + 8), u" naïve");
}

TEST(AccessibleText, PicturesReadAsOneLine)
{
    const TextDocument buffer = loaded("reading.nfo");
    AccessibleText text(buffer);
    const std::u16string shown = u"Picture, 3 lines\n"
                                 u"\n"
                                 u"This is the release. It reads as text!\n"
                                 u"Get it from http://example.org/a now.\n"
                                 u"══════════ http://x.org ══════════\n"
                                 u"░▒▓█ Night Owls █▓▒░\n"
                                 u"Picture, 3 lines\n"
                                 u"-- end --\n";
    EXPECT_EQ(whole(text), shown);
    // Any offset inside a picture is its label's start; the label's words give its first line.
    EXPECT_EQ(text.indexOf(buffer.lineStart(1) + 3), 0u);
    EXPECT_EQ(text.offsetOf(9), buffer.lineStart(0));
    const std::size_t prose = shown.find(u"This");
    EXPECT_EQ(text.indexOf(buffer.lineStart(4)), prose);
    EXPECT_EQ(text.offsetOf(prose + 5), buffer.lineStart(4) + 5);
    const std::size_t second = shown.find(u"Picture", 1);
    EXPECT_EQ(text.indexOf(buffer.lineStart(10)), second);
    EXPECT_EQ(text.offsetOf(second + 1), buffer.lineStart(8));
    const std::size_t end = shown.find(u"-- end");
    EXPECT_EQ(text.offsetOf(end), buffer.lineStart(11));
    EXPECT_EQ(text.indexOf(buffer.lineStart(11) + 3), end + 3);
    // Stepping by lines steps over a picture at once.
    EXPECT_EQ(text.rangeAt(second + 4, Boundary::Line), (Range{second, end}));
    EXPECT_EQ(text.rowAt(second).lineCount, 3u);

    text.setReadPictures(false);
    EXPECT_EQ(whole(text).substr(0, 13), u" ▄▄▄ ▄▄▄ ▄▄▄\n");
    EXPECT_EQ(text.indexOf(buffer.lineStart(4)), 3 * 13 + 1);
}

TEST(AccessibleText, WordSentenceAndLineBoundaries)
{
    TextDocument buffer;
    buffer.setText("One two.  Three?\r\nFour\r\n\r\nFive 3.5 six");
    const AccessibleText text(buffer);
    const std::u16string shown = whole(text);
    ASSERT_EQ(shown, u"One two.  Three?\nFour\n\nFive 3.5 six");
    const auto at = [&](const char16_t* word) { return shown.find(word); };
    struct Case {
        const char* name;
        std::size_t index;
        Boundary boundary;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a word and its blank", 1, Boundary::Word, u"One "},
        {"a word with its stop and blanks", at(u"two"), Boundary::Word, u"two.  "},
        {"on blanks, the word before them", at(u"two") + 5, Boundary::Word, u"two.  "},
        {"a word at the line's end", at(u"Three"), Boundary::Word, u"Three?"},
        {"the line break alone", at(u"?") + 1, Boundary::Word, u"\n"},
        {"a character", 2, Boundary::Character, u"e"},
        {"a line with its break", at(u"Four") + 2, Boundary::Line, u"Four\n"},
        {"the last line", at(u"six"), Boundary::Line, u"Five 3.5 six"},
        {"a sentence with the blanks after it", 0, Boundary::Sentence, u"One two.  "},
        {"a sentence to its line break", at(u"Three"), Boundary::Sentence, u"Three?\n"},
        {"a sentence ends at the paragraph", at(u"Four"), Boundary::Sentence, u"Four\n"},
        {"an empty line is a sentence", at(u"Four") + 5, Boundary::Sentence, u"\n"},
        {"a full stop inside a number ends none", at(u"six"), Boundary::Sentence, u"Five 3.5 six"},
        {"the whole text", 5, Boundary::Whole, shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Range range = text.rangeAt(c.index, c.boundary);
        EXPECT_EQ(text.text(range.begin, range.end), c.expected);
    }
    EXPECT_EQ(text.rangeAt(shown.size(), Boundary::Word), (Range{shown.size(), shown.size()}));
}

TEST(AccessibleText, EveryFixtureMapsBothWaysAndReadsWhole)
{
    // For every fixture, read both ways: the text is as long as it says, each line's start maps
    // there and back (a picture's lines to its label), and each row's text is its part of the
    // whole.
    for (const auto& entry : std::filesystem::directory_iterator(test::kFixtures)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".py") || name.ends_with(".gz"))
            continue;
        SCOPED_TRACE(name);
        const TextDocument buffer = loaded(name);
        for (const bool pictures : {true, false}) {
            AccessibleText text(buffer);
            text.setReadPictures(pictures);
            const std::u16string shown = whole(text);
            ASSERT_EQ(shown.size(), text.length());
            for (std::size_t line = 0; line < buffer.lineCount(); ++line) {
                const std::size_t index = text.indexOf(buffer.lineStart(line));
                const AccessibleText::Row row = text.rowAt(index);
                ASSERT_EQ(row.begin, index);
                ASSERT_EQ(text.offsetOf(index), buffer.lineStart(row.firstLine));
                ASSERT_EQ(text.text(row.begin, row.end),
                          shown.substr(row.begin, row.end - row.begin));
                if (!pictures) {
                    ASSERT_EQ(row.firstLine, line);
                }
            }
        }
    }
}

} // namespace
} // namespace quellmir
