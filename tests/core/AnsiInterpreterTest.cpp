// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiInterpreter.h"

#include "SauceRecords.h"
#include "TestFiles.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {
namespace {

using namespace std::string_literals;
using namespace test;

std::vector<std::string> rowsOf(const AnsiScreen& screen)
{
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < screen.rows(); ++row)
        rows.push_back(screen.rowText(row));
    return rows;
}

// Which cells the bytes write, as the rows' text.
struct LayoutCase {
    const char* rule;
    std::string input;
    std::vector<std::string> rows;
    AnsiOptions options = {};
};

const std::string x80(80, 'x');

const LayoutCase kLayoutCases[] = {
    {"CR LF, LF alone, CR alone", "ab\r\ncd\nef\rX", {"ab", "cd", "Xf"}},
    {"80 characters and a CR LF make one row", x80 + "\r\ny", {x80, "y"}},
    {"the 81st character starts the next row", x80 + "yz", {x80, "yz"}},
    {"a cursor move after the last column starts from the next row", x80 + "\x1b[2Dy", {x80, "y"}},
    {"80 cells, ESC [ A and CR LF, as BBS art has it", x80 + "\x1b[A\r\ny", {x80, "y"}},
    {"colours between the last column and its CR LF", x80 + "\x1b[0m\r\ny", {x80, "y"}},
    {"a second line break is a blank row", x80 + "\r\n\r\ny", {x80, "", "y"}},
    {"without wrapping the last column is overwritten",
     "\x1b[?7l" + x80 + "yz",
     {x80.substr(0, 79) + "z"}},
    {"wrapping again after ?7h", "\x1b[?7l\x1b[?7h" + x80 + "y", {x80, "y"}},
    {"SAUCE width", "abcdef", {"abcd", "ef"}, {4, false}},
    {"forward, default 1", "a\x1b[Cb\x1b[3Cc", {"a b   c"}},
    {"back, and not past the first column", "abcd\x1b[2DX\x1b[9DY", {"YbXd"}},
    {"down keeps the column, up stops at the top", "ab\x1b[Bc\x1b[5AX", {"ab X", "  c"}},
    {"position, 1-based, missing parameters 1",
     "\x1b[2;3Hx\x1b[Hy\x1b[;2Hz\x1b[0;0fw",
     {"wz", "  x"}},
    {"forward stops at the last column", "\x1b[999999999Cx", {std::string(79, ' ') + "x"}},
    {"save and restore", "ab\x1b[s\r\ncd\x1b[uX", {"abX", "cd"}},
    {"ESC 7 and ESC 8",
     "ab\x1b"
     "7\r\ncd\x1b"
     "8X",
     {"abX", "cd"}},
    {"2J clears and homes", "abc\r\ndef\x1b[2Jx", {"x"}},
    {"erase to the end of the screen", "abc\r\ndef\r\nghi\x1b[2;2H\x1b[J", {"abc", "d", ""}},
    {"erase to the cursor", "abc\r\ndef\x1b[2D\x1b[1J", {"", "  f"}},
    {"erase to the end of the DOS screen, not beyond",
     "a\r\n" + std::string(30, '\n') + "x\x1b[H\x1b[J",
     [] {
         std::vector<std::string> rows(32);
         rows.back() = "x";
         return rows;
     }()},
    {"erase in line: to the end, to the cursor, whole",
     "abcdef\x1b[3D\x1b[K\r\nabcdef\x1b[3D\x1b[1K\r\nabc\x1b[2K",
     {"abc", "    ef", ""}},
    {"TAB to the next multiple of 8, BS one back",
     "a\tb\tc\bX",
     {"a" + std::string(7, ' ') + "b" + std::string(7, ' ') + "X"}},
    {"TAB stops at the last column", "\x1b[77C\tx", {std::string(79, ' ') + "x"}},
    {"0x1A ends the art", "ab\x1a\r\ncd", {"ab"}},
    {"BEL draws nothing, other controls their glyphs",
     "a\x07"
     "b\x01\x7f",
     {"ab\x01\x7f"}},
    {"sequences not understood are consumed",
     "a\x1b[?25l\x1b[=7h\x1b[5S\x1b[1 q\x1b[>c\x1b(B\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;"
     "18mb\x1b"
     "c\x1b[5;1;2;3tc",
     {"abc"}},
    {"a sequence cut short by the end", "ab\x1b[12;", {"ab"}},
    {"a lone ESC at the end", "ab\x1b", {"ab"}},
    {"a byte that cannot be in a sequence ends it and is drawn",
     "a\x1b[12\xdb\x1b\xdc",
     {"a\xdb\xdc"}},
    {"the cursor alone makes no rows", "a\r\n\r\n\x1b[5B", {"a"}},
    {"blank rows between written ones", "a\r\n\r\nb", {"a", "", "b"}},
    {"NUL is a cell, dropped with the trailing blanks", "a\0b\0 "s, {"a\0b"s}},
};

TEST(AnsiInterpreterTest, BytesLandInTheCellsTheRulesSay)
{
    for (const LayoutCase& c : kLayoutCases) {
        const AnsiScreen screen = interpretAnsi(c.input, c.options);
        EXPECT_EQ(rowsOf(screen), c.rows) << c.rule;
    }
}

// The colours the first cell of the art gets.
struct ColourCase {
    const char* sequence;
    std::uint32_t text;
    std::uint32_t background;
    bool ice = false;
};

const ColourCase kColourCases[] = {
    {"", 0xAAAAAA, 0x000000},
    {"\x1b[31m", 0xAA0000, 0x000000},
    {"\x1b[33m", 0xAA5500, 0x000000},
    {"\x1b[1;33m", 0xFFFF55, 0x000000},
    {"\x1b[1m\x1b[30m", 0x555555, 0x000000},
    {"\x1b[1;34m\x1b[22m", 0x0000AA, 0x000000},
    {"\x1b[1;34m\x1b[2m", 0x0000AA, 0x000000},
    {"\x1b[36;45m", 0x00AAAA, 0xAA00AA},
    {"\x1b[92;103m", 0x55FF55, 0xFFFF55},
    {"\x1b[31;44m\x1b[39;49m", 0xAAAAAA, 0x000000},
    {"\x1b[1;31;44m\x1b[0m", 0xAAAAAA, 0x000000},
    {"\x1b[1;31;44m\x1b[m", 0xAAAAAA, 0x000000},
    // Blink: steady without iCE colours, a bright background with them.
    {"\x1b[5;44m", 0xAAAAAA, 0x0000AA},
    {"\x1b[5;44m", 0xAAAAAA, 0x5555FF, true},
    {"\x1b[?33h\x1b[5;44m", 0xAAAAAA, 0x5555FF},
    {"\x1b[?33h\x1b[?33l\x1b[5;44m", 0xAAAAAA, 0x0000AA},
    {"\x1b[5;44m\x1b[25m", 0xAAAAAA, 0x0000AA, true},
    {"\x1b[1;31;44;7m", 0x0000AA, 0xFF5555},
    {"\x1b[31;44;7m\x1b[27m", 0xAA0000, 0x0000AA},
    {"\x1b[31;44;8m", 0x0000AA, 0x0000AA},
    {"\x1b[31;44;8m\x1b[28m", 0xAA0000, 0x0000AA},
    {"\x1b[38;5;196;48;5;21m", 0xFF0000, 0x0000FF},
    {"\x1b[38;5;244m\x1b[48;5;9m", 0x808080, 0xFF5555},
    {"\x1b[38;2;1;2;3;48;2;250;251;252m", 0x010203, 0xFAFBFC},
    {"\x1b[38;2;999;0;0m", 0xFF0000, 0x000000},
    {"\x1b[38:5:82m", 0x5FFF00, 0x000000},
    {"\x1b[1;10;20;30t\x1b[0;40;50;60t", 0x0A141E, 0x28323C},
    {"\x1b[2;10;20;30t", 0xAAAAAA, 0x000000},
};

TEST(AnsiInterpreterTest, ColoursAreTheVgaOwnAndTheOnesTheArtNames)
{
    for (const ColourCase& c : kColourCases) {
        const AnsiScreen screen = interpretAnsi(c.sequence + "#"s, {80, c.ice});
        ASSERT_EQ(screen.byte(0, 0), '#') << c.sequence;
        EXPECT_EQ(screen.textColour(0, 0), c.text) << c.sequence;
        EXPECT_EQ(screen.backgroundColour(0, 0), c.background) << c.sequence;
    }
}

TEST(AnsiInterpreterTest, ErasedCellsTakeTheColoursSetAndUnwrittenOnesTheDefault)
{
    const AnsiScreen screen = interpretAnsi("ab\x1b[44m\x1b[K\r\n\r\nc");
    EXPECT_EQ(screen.backgroundColour(0, 1), 0x000000u);
    EXPECT_EQ(screen.backgroundColour(0, 2), 0x0000AAu);
    EXPECT_EQ(screen.backgroundColour(0, 79), 0x0000AAu);
    EXPECT_EQ(screen.backgroundColour(1, 0), 0x000000u);
    EXPECT_EQ(screen.textColour(1, 0), 0xAAAAAAu);
    EXPECT_EQ(screen.backgroundColour(2, 0), 0x0000AAu);
}

TEST(AnsiInterpreterTest, IceColoursAreTheScreensOnceTheArtTurnsThemOn)
{
    EXPECT_FALSE(interpretAnsi("a").iceColours());
    EXPECT_TRUE(interpretAnsi("a", {80, true}).iceColours());
    EXPECT_TRUE(interpretAnsi("\x1b[?33ha").iceColours());
}

// The palette holds 3,840 colours beyond the xterm 256; later ones get the nearest cube colour,
// and never spill into the background's bits.
TEST(AnsiInterpreterTest, TwentyFourBitColoursBeyondThePaletteGetTheNearestCubeColour)
{
    std::string art;
    for (std::uint32_t i = 0; i < 4000; ++i) {
        art += "\x1b[38;2;" + std::to_string(i >> 8) + ";" + std::to_string(i & 0xFF) + ";7m#";
    }
    art += "\x1b[38;2;250;10;100;48;2;200;200;200m#";
    const AnsiScreen screen = interpretAnsi(art);
    const auto textAt = [&](std::size_t n) { return screen.textColour(n / 80, n % 80); };
    EXPECT_EQ(textAt(0), 0x000007u);
    EXPECT_EQ(textAt(3839), 0x0EFF07u);
    EXPECT_EQ(textAt(3840), 0x000000u);
    EXPECT_EQ(textAt(4000), 0xFF005Fu);
    EXPECT_EQ(screen.backgroundColour(4000 / 80, 4000 % 80), 0xD7D7D7u);
    EXPECT_EQ(screen.byte(4000 / 80, 4000 % 80), '#');
}

TEST(AnsiInterpreterTest, TextDropsTrailingBlanksAndJoinsRowsWithCrLf)
{
    const AnsiScreen screen = interpretAnsi("ab \x1b[44m  \r\n\r\n c\x1b[5C");
    EXPECT_EQ(screen.text(), "ab\r\n\r\n c");
    EXPECT_EQ(interpretAnsi("").text(), "");
}

// A move reaches at most 25 rows below the art, as far as the DOS screen did from its top; no
// more rows than the input's bytes and 25; parameters stop at 65,535.
TEST(AnsiInterpreterTest, MovesFarDownStopAtTheBound)
{
    const AnsiScreen far = interpretAnsi("\x1b[99999;99999Hx");
    EXPECT_EQ(far.rows(), 25u);
    EXPECT_EQ(far.byte(24, 79), 'x');
    EXPECT_EQ(interpretAnsi("a\r\n\x1b[99Bx\x1b[99Bx" + std::string(40, ' ')).rows(), 50u);
    EXPECT_EQ(interpretAnsi("\x1b[99Bx\x1b[s\x1b[2J\x1b[uy").rows(), 25u);

    std::string down;
    for (int i = 0; i < 10000; ++i)
        down += "\x1b[65535Bx";
    const AnsiScreen tall = interpretAnsi(down);
    EXPECT_EQ(tall.rows(), down.size() + 25);
    EXPECT_EQ(tall.maxRows(), down.size() + 25);
    EXPECT_NE(tall.rowText(tall.rows() - 1), "");

    // An absurd width is clamped, and the bound follows it.
    const AnsiScreen wide = interpretAnsi("\x1b[999999999Cx", {65535, false});
    EXPECT_EQ(wide.width(), AnsiScreen::kMaxWidth);
    EXPECT_EQ(wide.byte(0, AnsiScreen::kMaxWidth - 1), 'x');
    EXPECT_EQ(AnsiScreen::maxRows(std::size_t{1} << 40, 1024), AnsiScreen::kMaxCells / 1024);
}

// 100 MB of sequences that jump as far as they can, take every kind of colour, cut themselves
// short and erase: each piece ends on a cleared screen of one DOS page, so the screen stays at
// that whatever the input's size, and none of their bytes reaches a cell.
TEST(AnsiInterpreterTest, AHundredMegabytesOfSequencesLeaveOnlyTheRowsTheyWrote)
{
    const std::string piece = "\x1b[99999;99999H\x1b[1;5;7;38;2;255;0;9;48;5;200m\x1b[65535A"
                              "\x1b[999999999C\x1b[0;1;2;3t\x1b[2J\x1b[65535B\x1b[K\x1b[12;";
    std::string art;
    art.reserve(100 * 1024 * 1024 + piece.size());
    while (art.size() < 100 * 1024 * 1024)
        art += piece;
    const AnsiScreen screen = interpretAnsi(art);
    ASSERT_EQ(screen.rows(), AnsiScreen::kScreenRows);
    for (std::size_t row = 0; row < screen.rows(); ++row)
        EXPECT_EQ(screen.rowText(row), "") << row;
    // The last row was erased in the colours set last, reversed: PabloDraw's background as the
    // text, the 24-bit text colour as the background.
    EXPECT_EQ(screen.backgroundColour(24, 0), 0xFF0009u);
    EXPECT_EQ(screen.textColour(24, 0), 0x010203u);
}

// The width and iCE flag come from the record only for character data, clamped where absurd;
// the record itself, whatever it holds, is never drawn.
struct SauceCase {
    const char* rule;
    RecordFields fields;
    std::size_t width;
    bool ice;
};

const SauceCase kSauceCases[] = {
    {"every field at its largest",
     {"00", 1, 1, 65535, 65535, 255, 0xFF},
     AnsiScreen::kMaxWidth,
     true},
    {"no width given", {"00", 1, 1, 0, 0, 0, 0x01}, 80, true},
    {"character data other than ANSi", {"00", 1, 0, 3, 1, 0, 0}, 3, false},
    {"binary text: neither width nor flag", {"00", 5, 40, 3, 1, 0, 0x01}, 80, false},
};

TEST(AnsiInterpreterTest, SauceFieldsShapeTheScreenWithinItsBounds)
{
    for (const SauceCase& c : kSauceCases) {
        const std::string file = "\x1b[31mab\x1b[2Ccd\x1a" + record(c.fields);
        const AnsiScreen screen = interpretAnsiFile(file);
        EXPECT_EQ(screen.width(), c.width) << c.rule;
        EXPECT_EQ(screen.iceColours(), c.ice) << c.rule;
        EXPECT_EQ(rowsOf(screen), (c.width == 3 ? std::vector<std::string>{"abc", "d"}
                                                : std::vector<std::string>{"ab  cd"}))
            << c.rule;
    }
}

TEST(AnsiInterpreterTest, AFileIsDrawnAtItsSauceWidthWithItsIceColoursAndWithoutItsRecord)
{
    const AnsiScreen screen = interpretAnsiFile(readBytes(fixture("ansi-wrap.ans")));
    ASSERT_EQ(screen.rows(), 4u);
    EXPECT_TRUE(screen.iceColours());
    EXPECT_EQ(screen.rowText(0), std::string(80, '\xdb'));
    EXPECT_EQ(screen.textColour(0, 79), 0xFFFFFFu);
    EXPECT_EQ(screen.backgroundColour(0, 79), 0x0000AAu);
    EXPECT_EQ(screen.rowText(1), std::string(80, '\xb1'));
    EXPECT_EQ(screen.rowText(2), std::string(80, '\xb1'));
    EXPECT_EQ(screen.backgroundColour(2, 79), 0xFF5555u);
    EXPECT_EQ(screen.rowText(3), "24x");
    EXPECT_EQ(screen.textColour(3, 0), 0x102030u);
    EXPECT_EQ(screen.backgroundColour(3, 2), 0xFF0000u);
}

TEST(AnsiInterpreterTest, PackedBlanksComeOutAsTheTextTheyStandFor)
{
    const AnsiScreen screen = interpretAnsiFile(readBytes(fixture("ansi-packed.nfo")));
    EXPECT_EQ(screen.text() + "\r\n", readBytes(fixture("blocks-frames.nfo")));
    EXPECT_EQ(screen.textColour(0, 1), 0xFFFFFFu);
    EXPECT_EQ(screen.textColour(4, 0), 0xAAAAAAu);
}

// Real art from the sample corpus, where it is beside the checkout: as tall as its SAUCE record
// says (a last row the cursor only reached aside), so rows of 80 cells wrap as the tools drew them.
TEST(AnsiInterpreterTest, SampleArtIsAsTallAsItsRecordSays)
{
    const std::filesystem::path folder = kSamples / "ans";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no ANSI samples at " << folder;
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string bytes = readBytes(entry.path());
        const std::optional<SauceRecord> sauce = readSauce(bytes);
        if (!sauce || sauce->tInfo2 == 0)
            continue;
        const AnsiScreen screen = interpretAnsiFile(bytes);
        EXPECT_LE(screen.rows(), sauce->tInfo2) << entry.path();
        EXPECT_GE(screen.rows() + 1, sauce->tInfo2) << entry.path();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace quellmir
