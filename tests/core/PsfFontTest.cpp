// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/PsfFont.h"

#include "TestFiles.h"
#include "text/Cp437.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quellmir {
namespace {

using namespace test;

void put32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
}

void put16(std::string& bytes, std::uint16_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

// A PSF1 font of 256 glyphs 8 pixels wide: glyph g has row r set to g + r. The table lists
// the given 16-bit units for the first glyphs and an empty entry for the rest.
std::string psf1(int height, const std::vector<std::vector<std::uint16_t>>& table, bool withTable)
{
    std::string bytes = {0x36, 0x04, static_cast<char>(withTable ? 0x02 : 0x00),
                         static_cast<char>(height)};
    for (int glyph = 0; glyph < 256; ++glyph)
        for (int row = 0; row < height; ++row)
            bytes += static_cast<char>(glyph + row);
    if (!withTable)
        return bytes;
    for (std::size_t glyph = 0; glyph < 256; ++glyph) {
        if (glyph < table.size())
            for (std::uint16_t unit : table[glyph])
                put16(bytes, unit);
        put16(bytes, 0xFFFF);
    }
    return bytes;
}

// A PSF2 font of one glyph per table entry, the odd ones all set and the even ones empty, with a
// UTF-8 table.
std::string psf2(std::uint32_t width, std::uint32_t height, const std::vector<std::string>& table,
                 std::uint32_t charSize = 0)
{
    const std::uint32_t rowBytes = (width + 7) / 8;
    std::string bytes = "\x72\xB5\x4A\x86";
    put32(bytes, 0);
    put32(bytes, 32);
    put32(bytes, 1);
    put32(bytes, static_cast<std::uint32_t>(table.size()));
    put32(bytes, charSize ? charSize : rowBytes * height);
    put32(bytes, height);
    put32(bytes, width);
    for (std::size_t glyph = 0; glyph < table.size(); ++glyph)
        bytes.append(rowBytes * height, glyph % 2 ? '\xFF' : '\x00');
    for (const std::string& entry : table)
        bytes += entry + '\xFF';
    return bytes;
}

TEST(PsfFontTest, ReadsVersionOneWithItsTable)
{
    // Glyph 0 shows A and the double frame line; glyph 1 a blank, then a sequence (a and a
    // combining ring) that a single cell never shows; glyph 2 claims A again.
    const auto font =
        PsfFont::parse(psf1(16, {{'A', 0x2550}, {' ', 0xFFFE, 'a', 0x30A}, {'A'}}, true));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->width(), 8);
    EXPECT_EQ(font->height(), 16);
    EXPECT_EQ(font->glyphFor(U'A'), 0);
    EXPECT_EQ(font->glyphFor(U'\u2550'), 0);
    EXPECT_EQ(font->glyphFor(U' '), 1);
    EXPECT_EQ(font->glyphFor(U'a'), -1);
    EXPECT_EQ(font->glyphFor(U'\u030A'), -1);
    // Glyph 3, row 2 is 5 = 00000101: pixels 5 and 7 set, leftmost pixel in the top bit.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(font->pixel(3, x, 2), x == 5 || x == 7) << x;
}

TEST(PsfFontTest, AFontWithoutTableIsInCodePage437Order)
{
    const auto font = PsfFont::parse(psf1(14, {}, false));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->height(), 14);
    for (int byte : {1, int('A'), 0xB0, 0xC9, 0xDB, 0xFE})
        EXPECT_EQ(font->glyphFor(cp437::toUnicode(static_cast<unsigned char>(byte))), byte);
}

TEST(PsfFontTest, ReadsVersionTwoWithWideRowsAndAUtf8Table)
{
    const auto font =
        PsfFont::parse(psf2(10, 3, {"x", "\xE2\x95\xAC\xC3\xA9", "\xF0\x9F\x98\x80"}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->width(), 10);
    EXPECT_EQ(font->height(), 3);
    EXPECT_EQ(font->glyphFor(U'x'), 0);
    EXPECT_EQ(font->glyphFor(U'\u256C'), 1);
    EXPECT_EQ(font->glyphFor(U'\u00E9'), 1);
    EXPECT_EQ(font->glyphFor(U'\U0001F600'), 2);
    // A row of 10 pixels takes two bytes: its last pixels come from the second.
    EXPECT_TRUE(font->pixel(1, 9, 2));
    EXPECT_FALSE(font->pixel(0, 9, 2));
}

TEST(PsfFontTest, ReadsTheGzippedFixture)
{
    if (!kReadsGzip)
        GTEST_SKIP() << "built without zlib";
    const auto font = PsfFont::parse(readBytes(fixture("tiny-font.psf.gz")));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->width(), 10);
    EXPECT_EQ(font->height(), 3);
    EXPECT_EQ(font->glyphFor(U'A'), 1);
    EXPECT_EQ(font->glyphFor(U'\u2588'), 3);
    EXPECT_EQ(font->glyphFor(U'\u256C'), 2);
    // Glyph 2, the crossing: its middle row is full, the others only in the middle.
    for (int x = 0; x < 10; ++x) {
        EXPECT_TRUE(font->pixel(2, x, 1));
        EXPECT_EQ(font->pixel(2, x, 0), x == 4 || x == 5);
    }
}

TEST(PsfFontTest, RefusesWhatIsNoWholeFont)
{
    const std::string one = psf1(16, {{'A'}}, true);
    const std::string two = psf2(8, 16, {"a", "b"});
    const std::string gzipped = readBytes(fixture("tiny-font.psf.gz"));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"text", "[Main]\r\nCopy=1\r\n"},
        {"version 1 header alone", one.substr(0, 4)},
        {"version 1 cut in its glyphs", one.substr(0, 4 + 255 * 16)},
        {"version 1 of height 0", psf1(0, {}, false)},
        {"version 1 table cut in a unit", one.substr(0, 4 + 256 * 16 + 1)},
        {"version 2 cut in its header", two.substr(0, 20)},
        {"version 2 cut in its glyphs", two.substr(0, 40)},
        {"version 2 whose glyph size does not match", psf2(8, 16, {"a"}, 17)},
        {"version 2 of width 0", psf2(0, 16, {"a"})},
        {"version 2 wider than any console font", psf2(4096, 16, {"a"})},
        {"version 2 with broken UTF-8", psf2(8, 16, {"\xC3("})},
        {"gzip cut short", gzipped.substr(0, gzipped.size() / 2)},
        {"gzip header alone", gzipped.substr(0, 10)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(PsfFont::parse(c.bytes)) << c.name;
    // A version 2 header whose size points past the end.
    std::string far = two;
    far[8] = '\x7F';
    EXPECT_FALSE(PsfFont::parse(far));
}

} // namespace
} // namespace quellmir
