// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/WrapLayout.h"

#include "text/TextDocument.h"
#include "view/WrapRule.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quellmir {
namespace {

// The rows of a line as shown: each continuation row after its indent, trailing blanks left out.
std::vector<std::string> shownRows(const TextDocument& buffer, std::size_t line, std::size_t width)
{
    const WrapLayout::LineRows rows = wrapLine(buffer, line, width);
    const std::string_view text = buffer.line(line);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < rows.starts.size(); ++i) {
        const std::size_t end = i + 1 < rows.starts.size() ? rows.starts[i + 1] : text.size();
        std::string row(text.substr(rows.starts[i], end - rows.starts[i]));
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        shown.push_back(i == 0 ? row : std::string(rows.indent, ' ') + row);
    }
    return shown;
}

std::string words(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? " word" : "word") + std::to_string(i % 10);
    return text;
}

struct Case {
    const char* name;
    std::vector<std::string> lines; // CR LF between them
    std::size_t line;               // the one looked at
    std::size_t width;
    std::vector<std::string> rows; // one row: does not wrap
};

TEST(WrapLayoutTest, WrapsProseAndLeavesPicturesFramesAndColumns)
{
    const std::string url = "http://www.example.com/" + std::string(60, 'a') + "/release.nfo";
    const std::string junk = std::string(30, '=') + std::string(30, '-') + "=-=-=-=-=-";
    const Case cases[] = {
        {"prose breaks at the last blank that fits",
         {"The quick brown fox jumps over the lazy dog and runs far away"},
         0,
         20,
         {"The quick brown fox", "jumps over the lazy", "dog and runs far", "away"}},
        {"a line that fits is one row", {"short line"}, 0, 20, {"short line"}},
        {"the continuation is indented as the first word",
         {"    Indented prose that goes on for quite a while"},
         0,
         24,
         {"    Indented prose that", "    goes on for quite a", "    while"}},
        {"a list item hangs after its marker",
         {"  - first item of a list whose text is longer than a row"},
         0,
         24,
         {"  - first item of a list", "    whose text is longer", "    than a row"}},
        {"a numbered item hangs after its number",
         {"1. Unpack, then burn the image and play the game"},
         0,
         20,
         {"1. Unpack, then burn", "   the image and", "   play the game"}},
        {"two blanks after a sentence are prose",
         {"It works.  Then it wraps as prose does here"},
         0,
         20,
         {"It works.  Then it", "wraps as prose does", "here"}},
        {"a long address breaks where it must",
         {"See " + url},
         0,
         40,
         {"See", url.substr(0, 40), url.substr(40, 40), url.substr(80)}},
        {"a line of junk breaks where it must",
         {junk},
         0,
         32,
         {junk.substr(0, 32), junk.substr(32, 32), junk.substr(64)}},
        {"block characters are a picture",
         {"\xDB\xDB\xB2\xB2 " + words(12)},
         0,
         20,
         {"\xDB\xDB\xB2\xB2 " + words(12)}},
        {"a frame line is a picture",
         {"\xBA " + words(12) + " \xBA"},
         0,
         20,
         {"\xBA " + words(12) + " \xBA"}},
        {"three blanks align columns", {"Name   " + words(8)}, 0, 20, {"Name   " + words(8)}},
        {"a TAB after the first word aligns columns",
         {"Name\t" + words(8)},
         0,
         20,
         {"Name\t" + words(8)}},
        {"two blanks under a neighbour's column are a table",
         {"Group  Cracked by a crew", "Sizes  " + words(4) + "  " + words(4)},
         1,
         20,
         {"Sizes  " + words(4) + "  " + words(4)}},
        {"a text line between two picture lines is part of the picture",
         {"\xDB\xDB  \xDB\xDB", words(8), "\xDF\xDF  \xDF\xDF"},
         1,
         20,
         {words(8)}},
        {"a prose line under a picture still wraps",
         {"\xDB\xDB\xDB\xDB", "Released by a group that writes far too long lines"},
         1,
         20,
         {"Released by a group", "that writes far too", "long lines"}},
    };
    for (const Case& c : cases) {
        TextDocument buffer;
        std::string text;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            text += (i ? "\r\n" : "") + c.lines[i];
        buffer.setText(text);
        EXPECT_EQ(shownRows(buffer, c.line, c.width), c.rows) << c.name;
    }
}

TEST(WrapLayoutTest, CjkTextBreaksBetweenAnyTwoCharacters)
{
    // 30 ideographs with no blank among them, each a NUL of the text with its character beside it.
    std::string text(30, '\0');
    WideChars wide;
    for (std::uint32_t i = 0; i < 30; ++i)
        wide.push_back({i, char32_t(0x4E00 + i)});
    TextDocument buffer;
    buffer.setDecodedText(text, {}, wide, Encoding::Utf8);
    const WrapLayout::LineRows rows = wrapLine(buffer, 0, 12);
    EXPECT_EQ(rows.starts, (std::vector<std::size_t>{0, 12, 24}));
}

TEST(WrapLayoutTest, LineKinds)
{
    EXPECT_EQ(lineKind(""), LineKind::Empty);
    EXPECT_EQ(lineKind("   \t "), LineKind::Empty);
    EXPECT_EQ(lineKind("  plain words, one blank apart  "), LineKind::Prose);
    EXPECT_EQ(lineKind("\t\tindented by TABs"), LineKind::Prose);
    EXPECT_EQ(lineKind("a \xB0 shade"), LineKind::Art);
    EXPECT_EQ(lineKind("Size:    4 x 15 MB"), LineKind::Columns);
    EXPECT_EQ(lineKind("trailing blanks align nothing      "), LineKind::Prose);
}

// The rows of a text as the view walks them: the rows of every line in order, an offset in the
// row that starts at or before it, and the top row that shows the last one at the bottom.
TEST(WrapLayoutTest, WalksShownRows)
{
    TextDocument buffer;
    buffer.setText("The quick brown fox jumps over the lazy dog\r\nshort\r\n"
                   "    indented words that go on");
    WrapLayout layout(buffer);
    layout.setWidth(20);
    ASSERT_EQ(layout.rowCount(0), 3u);
    EXPECT_EQ(layout.rowCount(1), 1u);
    ASSERT_EQ(layout.rowCount(2), 2u);

    using Row = WrapLayout::Row;
    EXPECT_EQ(layout.rowOf(0), (Row{0, 0}));
    EXPECT_EQ(layout.rowOf(20), (Row{0, 1})); // "jumps" starts the second row
    EXPECT_EQ(layout.rowOf(19), (Row{0, 0})); // the blank before it ends the first
    EXPECT_EQ(layout.rowOf(43), (Row{0, 2})); // the line's end is its last row's
    EXPECT_EQ(layout.advance({0, 2}, 1), (Row{1, 0}));
    EXPECT_EQ(layout.advance({1, 0}, -2), (Row{0, 1}));
    EXPECT_EQ(layout.advance({0, 0}, -5), (Row{0, 0}));
    EXPECT_EQ(layout.advance({2, 0}, 9), (Row{2, 1}));
    EXPECT_EQ(layout.lastTop(3), (Row{1, 0}));
    EXPECT_EQ(layout.lastTop(100), (Row{0, 0}));

    // Continuation rows count their cells from the indent.
    const Row indented{2, 1};
    EXPECT_EQ(layout.rowDisplay(indented, layout.rowFirst(indented)), 4u);
    EXPECT_EQ(layout.columnAt(indented, 0), layout.rowFirst(indented));
    EXPECT_EQ(layout.columnAt(indented, 6), layout.rowFirst(indented) + 2);
    EXPECT_EQ(layout.columnAt(indented, 500), layout.rowEnd(indented));
    EXPECT_EQ(layout.rowWidth({0, 0}), 19u);

    // Another width lays the rows out anew.
    layout.setWidth(80);
    EXPECT_EQ(layout.rowCount(0), 1u);
    EXPECT_EQ(layout.lastTop(2), (Row{1, 0}));
}

// The copy that export and print draw: a row to a line, continuation rows indented, the blanks at
// each break gone, pictures whole, and the characters code page 437 lacks still beside their NULs.
TEST(WrapLayoutTest, WrappedCopyHasARowToALine)
{
    TextDocument buffer;
    std::string text = "\xDB\xDB " + words(6) + "\r\n  - one two three four five six\r\n";
    text += std::string(3, '\0');
    buffer.setDecodedText(text, {}, {{std::uint32_t(text.size() - 2), U'\u4E00'}}, Encoding::Utf8);
    const TextDocument copy = wrappedCopy(buffer, 14);
    const std::string expected = "\xDB\xDB " + words(6) +
                                 "\r\n  - one two\r\n    three four\r\n    five six\r\n" +
                                 std::string(3, '\0');
    EXPECT_EQ(copy.text(), expected);
    EXPECT_EQ(copy.encoding(), Encoding::Utf8);
    ASSERT_EQ(copy.wide().size(), 1u);
    EXPECT_EQ(copy.shownAt(expected.size() - 2), U'\u4E00');
    EXPECT_EQ(copy.shownAt(expected.size() - 1), U'\0');
}

// A fitted window's cells: the widest picture, prose counted up to 80 columns, rows as wrapped.
TEST(WrapLayoutTest, FitCellsCountsPicturesWholeAndProseUpToTheWrap)
{
    TextDocument buffer;
    buffer.setText(std::string(60, '\xDB') + "\r\n" + words(60) + "\r\nshort");
    EXPECT_EQ(fitCells(buffer, false, 100).columns, 80u);
    EXPECT_EQ(fitCells(buffer, false, 100).rows, 3u);
    EXPECT_EQ(fitCells(buffer, true, 100).rows, 7u); // 359 columns of words in 5 rows of 80
    EXPECT_EQ(fitCells(buffer, true, 2).rows, 2u);
    buffer.setText(std::string(120, '\xDB') + "\r\n" + words(60));
    EXPECT_EQ(fitCells(buffer, true, 100).columns, 120u);
    EXPECT_EQ(fitCells(buffer, true, 100).rows, 4u); // the prose in 3 rows of 120
}

} // namespace
} // namespace quellmir
