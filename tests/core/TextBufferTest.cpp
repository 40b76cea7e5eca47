// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextBuffer.h"

#include "text/TextDocument.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quellmir {
namespace {

using Move = TextBuffer::Move;
using Position = TextDocument::Position;

// Lines of the given count, each "line NN" padded with dots to width bytes, CR LF between them.
std::string numberedLines(std::size_t count, std::size_t width)
{
    // The last line gets no break, so the text has exactly count lines and no empty one after
    // them. With 100 lines of 60 bytes, line n starts at n * 62 and the whole text is 100 * 60 +
    // 99 * 2 = 6198 bytes.
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = "line " + std::to_string(i);
        line.resize(width, '.');
        text += line;
        if (i + 1 < count)
            text += "\r\n";
    }
    return text;
}

// The selected bytes, as a copy takes them.
std::string selected(const TextBuffer& buffer)
{
    return buffer.document().text().substr(buffer.selStart(), buffer.selLength());
}

// The caret's cell lies inside the viewport.
testing::AssertionResult caretVisible(const TextBuffer& buffer)
{
    const Position caret = buffer.document().position(buffer.caret());
    const std::size_t display = buffer.document().displayColumn(caret.line, caret.column);
    if (caret.line < buffer.topLine() || caret.line >= buffer.topLine() + buffer.visibleLines() ||
        display < buffer.leftColumn() || display >= buffer.leftColumn() + buffer.visibleColumns())
        return testing::AssertionFailure()
               << "caret at line " << caret.line << ", cell " << display << "; view from line "
               << buffer.topLine() << ", cell " << buffer.leftColumn();
    return testing::AssertionSuccess();
}

TEST(TextBufferLines, OffsetsCountCrLfAsTwo)
{
    TextDocument buffer;
    buffer.setText("ab\r\n\r\ncde\r\n");
    ASSERT_EQ(buffer.lineCount(), 4u);

    struct Case {
        std::size_t offset;
        Position position;
    };
    const Case cases[] = {
        {0, {0, 0}},   {1, {0, 1}},  {2, {0, 2}}, // "ab", then the CR
        {3, {0, 3}},                              // between CR and LF: still line 0
        {4, {1, 0}},   {6, {2, 0}},  {8, {2, 2}},
        {9, {2, 3}},   {11, {3, 0}}, // after the final break: the empty last line
        {500, {3, 0}},               // clamped to the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(buffer.position(c.offset), c.position);
    }

    const std::size_t starts[] = {0, 4, 6, 11};
    const std::size_t lengths[] = {2, 0, 3, 0};
    for (std::size_t line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(buffer.lineStart(line), starts[line]);
        EXPECT_EQ(buffer.lineLength(line), lengths[line]);
        EXPECT_EQ(buffer.lineOf(starts[line]), line);
    }
    EXPECT_EQ(buffer.line(2), "cde");
    EXPECT_EQ(buffer.line(3), "");

    // offsetOf clamps the column to the line and the line to the text.
    EXPECT_EQ(buffer.offsetOf(0, 1), 1u);
    EXPECT_EQ(buffer.offsetOf(0, 99), 2u);
    EXPECT_EQ(buffer.offsetOf(1, 5), 4u);
    EXPECT_EQ(buffer.offsetOf(2, 3), 9u);
    EXPECT_EQ(buffer.offsetOf(99, 99), 11u);
}

// A text that replaces a large one holds none of its memory: a short text would otherwise be
// copied into the large one's room and keep it for as long as it is shown.
TEST(TextBufferLines, ReplacedTextGivesItsMemoryBack)
{
    TextDocument buffer;
    const std::string large(1 << 20, 'x');
    buffer.setDecodedText(large + "\r\n" + large, {}, {{5, U'\u20ac'}}, Encoding::Utf8);
    for (const std::string small : {"7 bytes", "a\r\nb"}) {
        SCOPED_TRACE(small);
        buffer.setDecodedText(small, {}, {}, Encoding::Cp437);
        EXPECT_LT(buffer.text().capacity(), 64u);
        EXPECT_LT(buffer.wide().capacity(), 1u);
        EXPECT_EQ(buffer.text(), small);
        buffer.setText(large);
    }
}

TEST(TextBufferLines, EmptyAndUnbrokenTexts)
{
    TextDocument buffer;
    EXPECT_EQ(buffer.lineCount(), 1u);
    EXPECT_EQ(buffer.lineLength(0), 0u);
    EXPECT_EQ(buffer.position(0), (Position{0, 0}));

    buffer.setText("no break at all");
    EXPECT_EQ(buffer.lineCount(), 1u);
    EXPECT_EQ(buffer.lineLength(0), 15u);

    buffer.setText("");
    EXPECT_EQ(buffer.lineCount(), 1u);
    EXPECT_EQ(buffer.maxDisplayWidth(), 0u);
}

TEST(TextBufferTabs, TabAdvancesToTheNextMultipleOfEight)
{
    TextDocument buffer;
    buffer.setText("\tA\r\nabc\tB\r\nabcdefgh\tC\r\n\t\tD\r\nabcdefg\t");

    struct Case {
        std::size_t line;
        std::size_t column;
        std::size_t display;
    };
    const Case cases[] = {
        {0, 0, 0},  {0, 1, 8},  {0, 2, 9},                         // TAB at the line start
        {1, 3, 3},  {1, 4, 8},  {1, 5, 9},                         // TAB after three bytes
        {2, 8, 8},  {2, 9, 16}, {2, 10, 17},                       // TAB right on a tab stop
        {3, 1, 8},  {3, 2, 16}, {3, 3, 17},  {4, 7, 7}, {4, 8, 8}, // a TAB one cell wide
        {0, 99, 9},                                                // clamped to the line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " column " << c.column);
        EXPECT_EQ(buffer.displayColumn(c.line, c.column), c.display);
    }

    // Every cell a TAB spans maps back to the TAB; cells past the end give the line's length.
    for (std::size_t cell = 0; cell < 8; ++cell)
        EXPECT_EQ(buffer.columnAtDisplay(0, cell), 0u) << cell;
    EXPECT_EQ(buffer.columnAtDisplay(0, 8), 1u);
    EXPECT_EQ(buffer.columnAtDisplay(0, 9), 2u);
    EXPECT_EQ(buffer.columnAtDisplay(0, 50), 2u);
    EXPECT_EQ(buffer.columnAtDisplay(1, 2), 2u);
    EXPECT_EQ(buffer.columnAtDisplay(1, 5), 3u);
    EXPECT_EQ(buffer.columnAtDisplay(1, 8), 4u);
    EXPECT_EQ(buffer.columnAtDisplay(3, 15), 1u);

    EXPECT_EQ(buffer.maxDisplayWidth(), 17u);
    buffer.setText("short\r\n\t\t\t");
    EXPECT_EQ(buffer.maxDisplayWidth(), 24u) << "the width is cached until the text changes";
}

// Long lines keep the display column of every few thousandth byte until the text changes, and
// walk from the nearest one. A new text with its TABs elsewhere must not be measured by the old
// one's.
TEST(TextBufferTabs, LongLinesAreMeasuredFromCheckpoints)
{
    const std::string plain(20000, 'x');
    std::string tabbed = plain;
    tabbed[4] = '\t'; // four cells wide: the next tab stop is 8
    TextDocument buffer;
    buffer.setText("a\tb\r\n" + plain + "\r\n\t" + plain);
    EXPECT_EQ(buffer.displayColumn(1, 19999), 19999u);
    EXPECT_EQ(buffer.displayColumn(1, 99'999), 20000u);
    EXPECT_EQ(buffer.columnAtDisplay(1, 12345), 12345u);
    EXPECT_EQ(buffer.columnAtDisplay(1, 99'999), 20000u);
    EXPECT_EQ(buffer.displayColumn(2, 1), 8u);
    EXPECT_EQ(buffer.displayColumn(2, 20001), 20008u);
    EXPECT_EQ(buffer.columnAtDisplay(2, 7), 0u);
    EXPECT_EQ(buffer.columnAtDisplay(2, 12350), 12343u);
    EXPECT_EQ(buffer.columnAtDisplay(2, 20007), 20000u);

    buffer.setText("ab\r\n" + tabbed + "\r\nc");
    EXPECT_EQ(buffer.displayColumn(1, 4), 4u);
    EXPECT_EQ(buffer.displayColumn(1, 5), 8u);
    EXPECT_EQ(buffer.displayColumn(1, 20000), 20003u);
    EXPECT_EQ(buffer.columnAtDisplay(1, 7), 4u);
    EXPECT_EQ(buffer.columnAtDisplay(1, 8), 5u);
    EXPECT_EQ(buffer.columnAtDisplay(1, 20002), 19999u);
    EXPECT_EQ(buffer.maxDisplayWidth(), 20003u);

    // Long lines with TABs here and there, every column against a cell-by-cell count.
    std::mt19937 random(437);
    std::string text;
    for (const std::size_t tabs : {1, 3, 40, 2000}) {
        std::string line(20000, 'x');
        for (std::size_t i = 0; i < tabs; ++i)
            line[random() % line.size()] = '\t';
        text += line + "\r\n";
    }
    buffer.setText(text);
    for (std::size_t line = 0; line < 4; ++line) {
        const std::string_view bytes = buffer.line(line);
        std::size_t display = 0;
        for (std::size_t column = 0; column <= bytes.size(); ++column) {
            ASSERT_EQ(buffer.displayColumn(line, column), display) << line << ":" << column;
            if (column == bytes.size())
                break;
            const std::size_t next = bytes[column] == '\t' ? (display / 8 + 1) * 8 : display + 1;
            for (; display < next; ++display)
                ASSERT_EQ(buffer.columnAtDisplay(line, display), column) << line << ":" << display;
        }
        EXPECT_EQ(buffer.columnAtDisplay(line, display), bytes.size());
    }
}

TEST(TextBufferTabs, WidestLineCountsTabsWhereverTheyAre)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t widest;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"one line", "abc", 3},
        {"longest line in the middle", "a\r\nlongest line here\r\nb", 17},
        {"TABs make a shorter line the widest", "12345678901\r\n\t\tx", 17},
        {"a long line beats a TAB line", "\tx\r\n" + std::string(30, '-'), 30},
        {"the widest TAB line is not the first", "\ta\r\n\t\t\tb\r\n\tc", 25},
        {"TAB as the last byte", "abcdefg\t", 8},
        {"TAB right after a line break", "ab\r\n\t", 8},
        {"empty lines around", "\r\n\r\nab\tc\r\n\r\n", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDocument buffer;
        buffer.setText(c.text);
        std::size_t expected = 0;
        for (std::size_t line = 0; line < buffer.lineCount(); ++line)
            expected = std::max(expected, buffer.displayColumn(line, buffer.lineLength(line)));
        EXPECT_EQ(expected, c.widest);
        EXPECT_EQ(buffer.maxDisplayWidth(), c.widest);
    }
}

class TextBufferSelection : public testing::Test {
protected:
    void SetUp() override
    {
        // 100 lines of 60 bytes in a view of 10 lines and 20 cells.
        document.setText(numberedLines(100, 60));
        buffer.setViewport(10, 20);
    }
    TextDocument document;
    TextBuffer buffer{document};
};

TEST_F(TextBufferSelection, SetSelStartCollapsesWithoutScrolling)
{
    buffer.select(10, 30);
    buffer.setSelStart(document.offsetOf(50, 45));
    EXPECT_EQ(buffer.selStart(), document.offsetOf(50, 45));
    EXPECT_EQ(buffer.selLength(), 0u);
    EXPECT_EQ(buffer.anchor(), buffer.caret());
    EXPECT_EQ(buffer.topLine(), 0u);
    EXPECT_EQ(buffer.leftColumn(), 0u);

    buffer.setSelStart(1'000'000);
    EXPECT_EQ(buffer.selStart(), document.size());
    EXPECT_EQ(buffer.selLength(), 0u);
}

TEST_F(TextBufferSelection, SetSelLengthSelectsFromStartAndShowsTheCaret)
{
    const std::size_t start = document.offsetOf(50, 2);
    buffer.setSelStart(start);
    buffer.setSelLength(40);
    EXPECT_EQ(buffer.selStart(), start);
    EXPECT_EQ(buffer.selLength(), 40u);
    EXPECT_EQ(buffer.anchor(), start);
    EXPECT_EQ(buffer.caret(), start + 40);
    EXPECT_EQ(selected(buffer), document.text().substr(start, 40));
    // Scrolled down and sideways to the caret at line 50, column 42.
    EXPECT_GT(buffer.topLine(), 0u);
    EXPECT_GT(buffer.leftColumn(), 0u);
    EXPECT_TRUE(caretVisible(buffer));

    // Back to the top left: a selection near the start scrolls back.
    buffer.setSelStart(0);
    buffer.setSelLength(3);
    EXPECT_EQ(buffer.topLine(), 0u);
    EXPECT_EQ(buffer.leftColumn(), 0u);

    // A selection whose caret is before its anchor starts at the caret.
    buffer.select(30, 20);
    buffer.setSelLength(5);
    EXPECT_EQ(buffer.anchor(), 20u);
    EXPECT_EQ(buffer.caret(), 25u);

    // Clamped to the end of the text.
    buffer.setSelStart(document.size() - 10);
    buffer.setSelLength(1'000'000);
    EXPECT_EQ(buffer.selLength(), 10u);
    EXPECT_EQ(buffer.caret(), document.size());
    EXPECT_EQ(buffer.topLine(), buffer.maxTopLine());
    EXPECT_TRUE(caretVisible(buffer));
}

TEST_F(TextBufferSelection, SelectAllDoesNotScroll)
{
    buffer.setTopLine(40);
    buffer.setLeftColumn(7);
    buffer.selectAll();
    EXPECT_EQ(buffer.selStart(), 0u);
    EXPECT_EQ(buffer.selLength(), document.size());
    EXPECT_EQ(selected(buffer), document.text());
    EXPECT_EQ(buffer.topLine(), 40u);
    EXPECT_EQ(buffer.leftColumn(), 7u);
}

TEST_F(TextBufferSelection, SelectKeepsDirectionAndClamps)
{
    buffer.select(70, 60);
    EXPECT_EQ(buffer.anchor(), 70u);
    EXPECT_EQ(buffer.caret(), 60u);
    EXPECT_EQ(buffer.selStart(), 60u);
    EXPECT_EQ(buffer.selLength(), 10u);
    EXPECT_EQ(selected(buffer), document.text().substr(60, 10));
    EXPECT_EQ(selected(buffer).substr(0, 2), "\r\n") << "a break counts two characters";
    EXPECT_EQ(buffer.topLine(), 0u);

    buffer.select(1'000'000, 5);
    EXPECT_EQ(buffer.anchor(), document.size());
    EXPECT_EQ(buffer.selLength(), document.size() - 5);
}

TEST(TextBufferMoves, CaretMovesAsInAnEditor)
{
    // Line 0 "abc" at 0; line 1 TAB "x" at 5 (x in cell 8); line 2 "long line here" at 9;
    // line 3 empty at 25; line 4 "end" at 27, text ends at 30.
    const std::string text = "abc\r\n\tx\r\nlong line here\r\n\r\nend";
    ASSERT_EQ(text.size(), 30u);

    struct Case {
        const char* name;
        std::size_t anchor;
        std::size_t caret;
        std::vector<Move> moves;
        bool extend;
        std::size_t expectedAnchor;
        std::size_t expectedCaret;
    };
    const Case cases[] = {
        {"Right steps over CR LF at once", 3, 3, {Move::Right}, false, 5, 5},
        {"Left steps over CR LF at once", 5, 5, {Move::Left}, false, 3, 3},
        {"Left past the empty line", 27, 27, {Move::Left, Move::Left}, false, 23, 23},
        {"Left at the start stays", 0, 0, {Move::Left}, false, 0, 0},
        {"Right at the end stays", 30, 30, {Move::Right}, false, 30, 30},
        {"Down onto a TAB takes the TAB", 2, 2, {Move::Down}, false, 5, 5},
        {"Down keeps the starting cell through a TAB",
         2,
         2,
         {Move::Down, Move::Down},
         false,
         11,
         11},
        {"Down keeps the cell through short lines",
         19,
         19,
         {Move::Down, Move::Down, Move::Up, Move::Up},
         false,
         19,
         19},
        {"Down past a short line ends the line", 19, 19, {Move::Down, Move::Down}, false, 30, 30},
        {"Up from line 1 past the TAB", 6, 6, {Move::Up}, false, 3, 3},
        {"Up on the first line goes to its start", 2, 2, {Move::Up}, false, 0, 0},
        {"Down on the last line goes to its end", 28, 28, {Move::Down}, false, 30, 30},
        {"Home", 14, 14, {Move::LineStart}, false, 9, 9},
        {"End", 14, 14, {Move::LineEnd}, false, 23, 23},
        {"End of the last line", 27, 27, {Move::LineEnd}, false, 30, 30},
        {"Ctrl+Home", 14, 14, {Move::DocumentStart}, false, 0, 0},
        {"Ctrl+End", 14, 14, {Move::DocumentEnd}, false, 30, 30},
        {"Ctrl+Right to the next word", 9, 9, {Move::WordRight}, false, 14, 14},
        {"Ctrl+Right over a line break", 19, 19, {Move::WordRight}, false, 27, 27},
        {"Ctrl+Left to the word start", 16, 16, {Move::WordLeft}, false, 14, 14},
        {"Ctrl+Left over a line break", 9, 9, {Move::WordLeft}, false, 6, 6},
        {"Shift+Right extends", 11, 11, {Move::Right, Move::Right}, true, 11, 13},
        {"Shift+Right over CR LF", 2, 2, {Move::Right, Move::Right}, true, 2, 5},
        {"Shift+Down extends", 11, 11, {Move::Down}, true, 11, 25},
        {"Shift+Up reverses past the anchor", 11, 13, {Move::Up}, true, 11, 5},
        {"Shift+Ctrl+End", 11, 11, {Move::DocumentEnd}, true, 11, 30},
        {"Shift+Home", 14, 16, {Move::LineStart}, true, 14, 9},
        {"Left collapses a selection to its start", 11, 16, {Move::Left}, false, 11, 11},
        {"Right collapses a selection to its end", 16, 11, {Move::Right}, false, 16, 16},
        {"Down drops the selection", 11, 13, {Move::Down}, false, 25, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDocument document;
        TextBuffer buffer{document};
        document.setText(text);
        buffer.setViewport(10, 80);
        buffer.select(c.anchor, c.caret);
        for (const Move move : c.moves)
            buffer.moveCaret(move, c.extend);
        EXPECT_EQ(buffer.anchor(), c.expectedAnchor);
        EXPECT_EQ(buffer.caret(), c.expectedCaret);
    }
}

TEST(TextBufferMoves, ClickForgetsTheColumnUpAndDownKeep)
{
    TextDocument document;
    TextBuffer buffer{document};
    document.setText("abcdefgh\r\nab\r\nabcdefgh\r\nabcdefgh");
    buffer.setViewport(10, 80);
    buffer.select(6, 6); // line 0, cell 6
    buffer.moveCaret(Move::Down, false);
    EXPECT_EQ(document.position(buffer.caret()), (Position{1, 2}));
    buffer.select(buffer.caret(), buffer.caret()); // a click where the caret already is
    buffer.moveCaret(Move::Down, false);
    EXPECT_EQ(document.position(buffer.caret()), (Position{2, 2}));
    buffer.moveCaret(Move::Right, false);
    buffer.moveCaret(Move::Down, false);
    EXPECT_EQ(document.position(buffer.caret()), (Position{3, 3}));
}

TEST_F(TextBufferSelection, PagesMoveCaretAndViewTogether)
{
    buffer.setSelStart(document.offsetOf(3, 4));
    buffer.moveCaret(Move::PageDown, false);
    const Position first = document.position(buffer.caret());
    EXPECT_GT(first.line, 3u);
    EXPECT_LT(first.line, 3u + buffer.visibleLines());
    EXPECT_EQ(first.column, 4u);
    EXPECT_EQ(first.line - buffer.topLine(), 3u) << "the caret keeps its row on the screen";

    buffer.moveCaret(Move::PageDown, false);
    EXPECT_EQ(document.position(buffer.caret()).line - buffer.topLine(), 3u);
    buffer.moveCaret(Move::PageUp, false);
    EXPECT_EQ(document.position(buffer.caret()), first);
    EXPECT_EQ(first.line - buffer.topLine(), 3u);

    buffer.moveCaret(Move::PageUp, true);
    buffer.moveCaret(Move::PageUp, true);
    EXPECT_EQ(document.position(buffer.caret()), (Position{0, 4}));
    EXPECT_EQ(buffer.anchor(), document.offsetOf(first.line, 4)) << "Shift+PageUp keeps the anchor";
    EXPECT_EQ(buffer.topLine(), 0u);

    for (int i = 0; i < 20; ++i)
        buffer.moveCaret(Move::PageDown, false);
    EXPECT_EQ(document.position(buffer.caret()), (Position{99, 4}));
    EXPECT_EQ(buffer.topLine(), buffer.maxTopLine());
}

TEST_F(TextBufferSelection, MovesScrollTheCaretIntoView)
{
    // The caret goes to cell 60, which a view of 20 cells shows only when scrolled right to at
    // least cell 41.
    buffer.moveCaret(Move::LineEnd, false);
    EXPECT_TRUE(caretVisible(buffer));
    EXPECT_GT(buffer.leftColumn(), 0u);
    buffer.moveCaret(Move::LineStart, false);
    EXPECT_EQ(buffer.leftColumn(), 0u);

    buffer.moveCaret(Move::DocumentEnd, false);
    EXPECT_TRUE(caretVisible(buffer));
    EXPECT_EQ(buffer.topLine(), 90u);
    buffer.moveCaret(Move::DocumentStart, false);
    EXPECT_EQ(buffer.topLine(), 0u);
    EXPECT_EQ(buffer.leftColumn(), 0u);

    for (int i = 0; i < 12; ++i)
        buffer.moveCaret(Move::Down, false);
    EXPECT_EQ(buffer.topLine(), 3u) << "one line at a time past the bottom edge";
    EXPECT_TRUE(caretVisible(buffer));
}

TEST(TextBufferMoves, ViewOneColumnWideShowsTheCaret)
{
    TextDocument document;
    TextBuffer buffer{document};
    document.setText("abcdefghij");
    buffer.setViewport(1, 1);
    buffer.moveCaret(TextBuffer::Move::DocumentEnd, false);
    for (int i = 0; i < 10; ++i) {
        buffer.moveCaret(TextBuffer::Move::Left, false);
        EXPECT_TRUE(caretVisible(buffer));
    }
}

TEST(TextBufferWords, WordAtOffset)
{
    TextDocument buffer;
    // "  foo" TAB "bar  baz" CR LF "qux" CR LF CR LF "\xDB\xDB"
    buffer.setText("  foo\tbar  baz\r\nqux\r\n\r\n\xDB\xDB");

    struct Case {
        std::size_t offset;
        std::size_t first;
        std::size_t last;
    };
    const Case cases[] = {
        {0, 0, 2},    {1, 0, 2},    // leading blanks
        {2, 2, 5},    {4, 2, 5},    // foo
        {5, 5, 6},                  // the TAB is a blank run of its own
        {6, 6, 9},    {9, 9, 11},   // bar, then two blanks
        {13, 11, 14},               // baz
        {14, 11, 14},               // at the line's end: the word that ends there
        {15, 11, 14},               // between CR and LF: still that word
        {16, 16, 19}, {19, 16, 19}, // qux, and the line's end after it
        {21, 21, 21},               // an empty line
        {23, 23, 25}, {25, 23, 25}, // block glyphs are word bytes; the end of the text
        {99, 23, 25},               // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const auto [first, last] = buffer.wordAt(c.offset);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }

    buffer.setText("");
    EXPECT_EQ(buffer.wordAt(0), (std::pair<std::size_t, std::size_t>{0, 0}));
}

} // namespace
} // namespace quellmir
