// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/PixelFont.h"

#include "TestFiles.h"
#include "text/Cp437.h"
#include "view/PsfFont.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifdef QUELLMIR_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace quellmir {
namespace {

using namespace test;

// --- A TrueType font of our own, built in memory ---------------------------------------------

using Outline = std::vector<std::vector<std::pair<int, int>>>;

void put16(std::string& bytes, std::uint32_t value)
{
    bytes += static_cast<char>(value >> 8 & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
}

void put32(std::string& bytes, std::uint32_t value)
{
    put16(bytes, value >> 16);
    put16(bytes, value & 0xFFFF);
}

void set16(std::string& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value >> 8 & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

void set32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    set16(bytes, at, value >> 16);
    set16(bytes, at + 2, value & 0xFFFF);
}

std::uint32_t get32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A font whose glyphs are straight-edged outlines in font units, y up from the baseline: with
// 800 units to the em and a pixel of 100 units it is drawn at 8 pixels per em, in cells of
// advance / 100 by (ascender - descender) / 100 pixels.
struct FontPlan {
    int unitsPerEm = 800;
    int ascender = 300;
    int descender = -100;
    int advance = 400;
    std::map<char32_t, Outline> glyphs;
};

std::string glyphData(const Outline& outline)
{
    std::string bytes;
    if (outline.empty())
        return bytes; // a blank: no outline at all
    put16(bytes, static_cast<std::uint16_t>(outline.size()));
    bytes.append(8, '\0'); // the bounding box, which the reader does not need
    int end = -1;
    for (const auto& contour : outline)
        put16(bytes, static_cast<std::uint16_t>(end += static_cast<int>(contour.size())));
    put16(bytes, 0); // no instructions
    for (const auto& contour : outline)
        bytes.append(contour.size(), '\x01'); // on-curve, 16-bit deltas for both axes
    for (int axis = 0; axis < 2; ++axis) {
        int last = 0;
        for (const auto& contour : outline)
            for (const auto& point : contour) {
                const int value = axis == 0 ? point.first : point.second;
                put16(bytes, static_cast<std::uint16_t>(value - last));
                last = value;
            }
    }
    if (bytes.size() % 2)
        bytes += '\0';
    return bytes;
}

std::string buildFont(const FontPlan& plan)
{
    const std::size_t glyphCount = plan.glyphs.size() + 1; // glyph 0 is the missing glyph
    std::string head(54, '\0');
    set32(head, 0, 0x00010000);
    set32(head, 12, 0x5F0F3CF5);
    set16(head, 18, static_cast<std::uint32_t>(plan.unitsPerEm));
    set16(head, 50, 1); // long loca offsets
    std::string hhea(36, '\0');
    set32(hhea, 0, 0x00010000);
    set16(hhea, 4, static_cast<std::uint16_t>(plan.ascender));
    set16(hhea, 6, static_cast<std::uint16_t>(plan.descender));
    set16(hhea, 34, static_cast<std::uint32_t>(glyphCount));
    std::string maxp;
    put32(maxp, 0x00005000);
    put16(maxp, static_cast<std::uint32_t>(glyphCount));
    std::string hmtx, loca, glyf, cmap;
    put16(hmtx, static_cast<std::uint32_t>(plan.advance));
    put16(hmtx, 0);
    put32(loca, 0);
    put32(loca, 0);
    for (const auto& [character, outline] : plan.glyphs) {
        put16(hmtx, static_cast<std::uint32_t>(plan.advance));
        put16(hmtx, 0);
        glyf += glyphData(outline);
        put32(loca, static_cast<std::uint32_t>(glyf.size()));
    }
    // One format 4 segment per character, then the closing one.
    const std::size_t segments = plan.glyphs.size() + 1;
    put16(cmap, 0);
    put16(cmap, 1);
    put16(cmap, 3);
    put16(cmap, 1);
    put32(cmap, 12);
    std::string ends, starts, deltas;
    std::uint32_t glyph = 1;
    for (const auto& entry : plan.glyphs) {
        put16(ends, entry.first);
        put16(starts, entry.first);
        put16(deltas, (glyph++ - entry.first) & 0xFFFF);
    }
    put16(ends, 0xFFFF);
    put16(starts, 0xFFFF);
    put16(deltas, 1);
    put16(cmap, 4);
    put16(cmap, static_cast<std::uint32_t>(16 + 8 * segments));
    put16(cmap, 0);
    put16(cmap, static_cast<std::uint32_t>(2 * segments));
    cmap.append(6, '\0'); // search hints, which the reader does not need
    cmap += ends;
    put16(cmap, 0);
    cmap += starts + deltas + std::string(2 * segments, '\0');

    const std::vector<std::pair<std::string, std::string>> tables = {
        {"cmap", cmap}, {"glyf", glyf}, {"head", head}, {"hhea", hhea},
        {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}};
    std::string bytes;
    put32(bytes, 0x00010000);
    put16(bytes, static_cast<std::uint32_t>(tables.size()));
    bytes.append(6, '\0');
    std::size_t offset = 12 + 16 * tables.size();
    for (const auto& [tag, data] : tables) {
        bytes += tag;
        put32(bytes, 0);
        put32(bytes, static_cast<std::uint32_t>(offset));
        put32(bytes, static_cast<std::uint32_t>(data.size()));
        offset += (data.size() + 3) / 4 * 4;
    }
    for (const auto& table : tables) {
        bytes += table.second;
        bytes.append((4 - table.second.size() % 4) % 4, '\0');
    }
    return bytes;
}

// Where a table's record and data lie in a font.
std::size_t recordOf(const std::string& font, std::string_view tag)
{
    for (std::size_t record = 12;; record += 16)
        if (font.compare(record, 4, tag) == 0)
            return record;
}

std::size_t tableOf(const std::string& font, std::string_view tag)
{
    return get32(font, recordOf(font, tag) + 8);
}

// A square of whole pixels, clockwise as TrueType draws filled shapes; reversed, a hole.
std::vector<std::pair<int, int>> square(int left, int bottom, int right, int top,
                                        bool reversed = false)
{
    std::vector<std::pair<int, int>> points = {
        {left, bottom}, {left, top}, {right, top}, {right, bottom}};
    if (reversed)
        std::reverse(points.begin(), points.end());
    return points;
}

FontPlan samplePlan()
{
    FontPlan plan;
    // A frame with a hole: the inner contour winds the other way.
    plan.glyphs[U'A'] = {square(0, -100, 400, 300), square(100, 0, 300, 200, true)};
    // Two squares winding the same way overlap in the middle column, which stays filled.
    plan.glyphs[U'B'] = {square(0, 0, 300, 100), square(200, 0, 400, 100)};
    // A triangle whose sloping edge passes between pixel centres: x + 2y < 4 in pixels from
    // the top left corner.
    plan.glyphs[U'C'] = {{{0, 300}, {400, 300}, {0, 100}}};
    // A square reaching a pixel above the cell and one left of it, cut to the cell.
    plan.glyphs[U'D'] = {square(-100, 200, 100, 400)};
    plan.glyphs[U' '] = {};
    plan.glyphs[U'\u263A'] = {square(100, 100, 200, 200)}; // ☺, byte 0x01
    return plan;
}

std::vector<std::string> picture(const PixelFont& font, std::size_t glyph)
{
    std::vector<std::string> rows;
    for (int y = 0; y < font.height(); ++y) {
        std::string row;
        for (int x = 0; x < font.width(); ++x)
            row += font.pixel(glyph, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

TEST(PixelFontTest, FillsThePixelsWhoseCentresTheOutlineWindsAround)
{
    const PixelFont font = PixelFont::parse(buildFont(samplePlan()));
    EXPECT_EQ(font.width(), 4);
    EXPECT_EQ(font.height(), 4);
    EXPECT_EQ(font.pixelsPerEm(), 8);
    EXPECT_EQ(picture(font, 'A'), (Rows{"####", "#..#", "#..#", "####"}));
    EXPECT_EQ(picture(font, 'B'), (Rows{"....", "....", "####", "...."}));
    EXPECT_EQ(picture(font, 'C'), (Rows{"###.", "#...", "....", "...."}));
    EXPECT_EQ(picture(font, 'D'), (Rows{"#...", "....", "....", "...."}));
    EXPECT_EQ(picture(font, 0x01), (Rows{"....", ".#..", "....", "...."}));
    EXPECT_EQ(picture(font, ' '), (Rows{"....", "....", "....", "...."}));
    // Bytes as code page 437 shows them: the DOS picture for 0x01, nothing for what the font
    // lacks or code page 437 has not.
    EXPECT_EQ(font.glyphFor(U'\u263A'), 0x01);
    EXPECT_EQ(font.glyphFor(U'A'), 'A');
    EXPECT_TRUE(font.hasGlyph(' '));
    EXPECT_FALSE(font.hasGlyph('E'));
    EXPECT_EQ(font.glyphFor(U'E'), -1);
    EXPECT_EQ(font.glyphFor(U'\u20AC'), -1);
}

TEST(PixelFontTest, ReadsTheFixtureFontAsTheSample)
{
    // The fuzzer's seed, written by make-fixtures.py, maps the smiley through the glyph array
    // of its character map rather than a delta.
    const PixelFont fixture = PixelFont::parse(readBytes(test::fixture("tiny-pixel-font.ttf")));
    const PixelFont sample = PixelFont::parse(buildFont(samplePlan()));
    for (const int byte : {0x01, 0x20, int('A'), int('B'), int('C')})
        EXPECT_EQ(picture(fixture, byte), picture(sample, byte)) << byte;
    EXPECT_EQ(fixture.glyphFor(U'D'), -1);
}

TEST(PixelFontTest, CutFilesAndTablesAreRefusedOrLoseNothing)
{
    // A cut either takes bytes the glyphs need, and the font is refused, or only padding and
    // entries no glyph uses, and it draws as before.
    const std::string font = buildFont(samplePlan());
    const PixelFont whole = PixelFont::parse(font);
    const auto check = [&](const std::string& cut, const std::string& what) {
        try {
            EXPECT_EQ(PixelFont::parse(cut), whole) << what;
        } catch (const Error&) {
        }
    };
    for (std::size_t size = 0; size < font.size(); ++size)
        check(font.substr(0, size), "file cut to " + std::to_string(size));
    for (const char* tag : {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp"}) {
        const std::size_t record = recordOf(font, tag);
        for (std::uint32_t length = 0; length < get32(font, record + 12); ++length) {
            std::string cut = font;
            set32(cut, record + 12, length);
            check(cut, std::string(tag) + " cut to " + std::to_string(length));
        }
    }
    // The tables of fixed layout lose what the reader needs.
    for (const auto& [tag, length] : {std::pair("head", 50), std::pair("hhea", 34)}) {
        std::string cut = font;
        set32(cut, recordOf(font, tag) + 12, length);
        EXPECT_THROW(PixelFont::parse(cut), Error) << tag;
    }
}

TEST(PixelFontTest, RefusesDamagedAndOtherFonts)
{
    struct Case {
        const char* name;
        std::function<void(FontPlan&)> plan;
        std::function<void(std::string&)> damage;
        const char* message;
    };
    const auto none = [](FontPlan&) {};
    const auto intact = [](std::string&) {};
    // Where A's outline starts (a frame of two contours of 4 points), the first in glyf: the
    // blank before it has no outline.
    const auto glyph = [](const std::string& font) { return tableOf(font, "glyf"); };
    const Case cases[] = {
        // OpenType with CFF outlines.
        {"no TrueType", none, [](std::string& f) { set32(f, 0, 0x4F54544F); },
         "it is no TrueType font"},
        {"table missing", none, [](std::string& f) { f[recordOf(f, "cmap")] = 'x'; },
         "it has no cmap table"},
        {"table past the end", none,
         [](std::string& f) { set32(f, recordOf(f, "glyf") + 8, 0xFFFFFF00); },
         "its glyf table lies past the end of the file"},
        {"table longer than the file", none,
         [](std::string& f) { set32(f, recordOf(f, "loca") + 12, 0x7FFFFFFF); },
         "its loca table lies past the end of the file"},
        {"huge table count", none, [](std::string& f) { set16(f, 4, 0xFFFF); },
         "its table directory is damaged"},
        {"no units per em", none, [](std::string& f) { set16(f, tableOf(f, "head") + 18, 0); },
         "its head table is damaged"},
        {"loca past glyf", none,
         [](std::string& f) { set32(f, tableOf(f, "loca") + 4, 0x00FFFFFF); },
         "its loca table is damaged"},
        {"loca going back", none,
         [](std::string& f) {
             const std::size_t loca = tableOf(f, "loca");
             set32(f, loca + 8, get32(f, loca + 4) - 4);
         },
         "its loca table is damaged"},
        {"huge contour count", none, [&](std::string& f) { set16(f, glyph(f), 0x7FFF); },
         "its glyf table is damaged"},
        {"huge point count", none, [&](std::string& f) { set16(f, glyph(f) + 12, 0xFFFF); },
         "its glyphs have more points than a pixel font's"},
        {"contours out of order", none, [&](std::string& f) { set16(f, glyph(f) + 12, 2); },
         "its glyf table is damaged"},
        {"flags repeated past the points", none,
         [&](std::string& f) {
             f[glyph(f) + 16] = '\x09';
             f[glyph(f) + 17] = '\x7F';
         },
         "its glyf table is damaged"},
        {"huge segment count", none,
         [](std::string& f) { set16(f, tableOf(f, "cmap") + 12 + 6, 0xFFFE); },
         "its cmap table is damaged"},
        {"glyph past the count", none, [](std::string& f) { set16(f, tableOf(f, "maxp") + 4, 2); },
         "its cmap table is damaged"},
        {"composite glyph", none, [&](std::string& f) { set16(f, glyph(f), 0xFFFF); },
         "its glyphs are made of other glyphs"},
        {"curve", none, [&](std::string& f) { f[glyph(f) + 16] = '\0'; },
         "its outlines have curves"},
        {"outline font",
         [](FontPlan& s) {
             s.glyphs[U'E'] = {{{0, 0}, {133, 250}, {300, 0}}};
         },
         intact, "its outlines are not drawn on a grid of at most 32 x 64 pixels"},
        {"grid not dividing the em", [](FontPlan& s) { s.unitsPerEm = 850; }, intact,
         "its outlines are not drawn on a grid of whole pixels"},
        {"proportional", none, [](std::string& f) { set16(f, tableOf(f, "hmtx") + 8, 300); },
         "its glyphs differ in width"},
        {"no code page 437 character",
         [](FontPlan& s) {
             s.glyphs = {{U'\u20AC', {}}};
         },
         intact, "it has none of code page 437's characters"},
    };
    for (const Case& c : cases) {
        FontPlan plan = samplePlan();
        c.plan(plan);
        std::string font = buildFont(plan);
        c.damage(font);
        EXPECT_EQ(errorOf([&] { PixelFont::parse(font); }),
                  std::string("Not a usable pixel font: ") + c.message)
            << c.name;
    }
}

// --- The 9-dot rule -----------------------------------------------------------------------

// A PSF1 console font of 256 glyphs 8 pixels wide in code page 437 order, glyph g's rows all
// the same: the byte's own pattern.
PsfFont consoleFont(const std::function<unsigned char(int)>& pattern)
{
    std::string bytes = {0x36, 0x04, 0x00, 0x02};
    for (int glyph = 0; glyph < 256; ++glyph)
        bytes.append(2, static_cast<char>(pattern(glyph)));
    return *PsfFont::parse(bytes);
}

TEST(PixelFontTest, NinthDotRepeatsTheEighthOnlyForLineGraphics)
{
    // Every glyph has its 8th (rightmost) column set, and its first.
    const PixelFont eight = PixelFont::fromPsf(consoleFont([](int) { return 0x81; }));
    ASSERT_EQ(eight.width(), 8);
    EXPECT_EQ(eight.row(0xC4, 0), 0x81U); // leftmost pixel in bit 0
    const PixelFont nine = PixelFont::withNinthDot(eight);
    EXPECT_EQ(nine.width(), 9);
    EXPECT_EQ(nine.height(), 2);
    for (int byte = 1; byte < 256; ++byte)
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(nine.pixel(byte, 8, y), byte >= 0xC0 && byte <= 0xDF) << byte;
            EXPECT_EQ(nine.row(byte, y) & 0xFF, 0x81U) << byte;
        }
    // The console font has no glyph 0 in code page 437 order, and the widened font neither.
    EXPECT_FALSE(nine.hasGlyph(0));
    EXPECT_TRUE(nine.hasGlyph(0xDB));

    // A blank 8th column stays blank in the 9th.
    const PixelFont blank =
        PixelFont::withNinthDot(PixelFont::fromPsf(consoleFont([](int) { return 0x7E; })));
    EXPECT_FALSE(blank.pixel(0xC4, 8, 0));
    EXPECT_THROW(PixelFont::withNinthDot(nine), Error);
}

// --- The IBM ROM fonts of fonts-pc ------------------------------------------------------------

const std::filesystem::path kPcFonts = "/usr/share/fonts/pc";

std::optional<PixelFont> pcFont(const std::string& name)
{
    const std::filesystem::path path = kPcFonts / name;
    if (!std::filesystem::exists(path))
        return std::nullopt;
    return PixelFont::parse(readBytes(path));
}

#define PC_FONT(variable, name)                                                                    \
    const std::optional<PixelFont> variable = pcFont(name);                                        \
    if (!variable)                                                                                 \
        GTEST_SKIP() << "fonts-pc is not installed (scripts/setup installs it)";

struct RomFont {
    const char* file;
    int width;
    int height;
    int pixelsPerEm;
};

constexpr RomFont kRomFonts[] = {
    {"Px_IBM_VGA8.ttf", 8, 16, 16}, {"Px_IBM_VGA9.ttf", 9, 16, 16}, {"Px_IBM_EGA8.ttf", 8, 14, 16},
    {"Px_IBM_CGA.ttf", 8, 8, 8},    {"Px_IBM_MDA.ttf", 9, 14, 16},
};

TEST(PixelFontRomTest, EveryFontHasItsCellAndAllBytes)
{
    PC_FONT(probe, "Px_IBM_VGA8.ttf");
    for (const RomFont& rom : kRomFonts) {
        const std::optional<PixelFont> font = pcFont(rom.file);
        ASSERT_TRUE(font) << rom.file;
        EXPECT_EQ(font->width(), rom.width) << rom.file;
        EXPECT_EQ(font->height(), rom.height) << rom.file;
        EXPECT_EQ(font->pixelsPerEm(), rom.pixelsPerEm) << rom.file;
        for (int byte = 0; byte < 256; ++byte)
            EXPECT_TRUE(font->hasGlyph(byte)) << rom.file << " byte " << byte;
    }
}

TEST(PixelFontRomTest, VgaGlyphsAreTheRomsPixels)
{
    PC_FONT(vga, "Px_IBM_VGA8.ttf");
    // The half blocks split at row 7: rows 0-6 are the top half, 7-15 the bottom.
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(vga->row(0xDF, y), y < 7 ? 0xFFU : 0U) << "row " << y;
        EXPECT_EQ(vga->row(0xDC, y), y < 7 ? 0U : 0xFFU) << "row " << y;
        EXPECT_EQ(vga->row(0xDB, y), 0xFFU) << "row " << y;
    }
    // Shades are dither patterns of two alternating rows, a quarter, a half and three quarters
    // of the pixels set.
    const std::pair<int, Rows> shades[] = {
        {0xB0, {"...#...#", ".#...#.."}},
        {0xB1, {".#.#.#.#", "#.#.#.#."}},
        {0xB2, {"##.###.#", ".###.###"}},
    };
    for (const auto& [byte, pattern] : shades) {
        const Rows rows = picture(*vga, byte);
        for (int y = 0; y < 16; ++y)
            EXPECT_EQ(rows[y], pattern[y % 2]) << byte << " row " << y;
    }
    // The zero has no slash: each row is its own mirror about the glyph's middle column.
    for (const std::string& row : picture(*vga, '0'))
        EXPECT_EQ(row.substr(0, 7), std::string(row.rbegin() + 1, row.rend())) << row;
    EXPECT_EQ(picture(*vga, '0')[6], "##.#.##.");
    // The DOS pictures: ◘ is the bullet inverted; ► ◄ ▲ ▼ are drawn.
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(vga->row(0x08, y), ~vga->row(0x07, y) & 0xFFU) << "row " << y;
    for (const unsigned char byte : {0x10, 0x11, 0x1E, 0x1F}) {
        int set = 0;
        for (int y = 0; y < 16; ++y)
            set += std::popcount(vga->row(byte, y));
        EXPECT_GT(set, 20) << int(byte);
    }
}

// The differences between two fonts of one size, as the bytes whose glyphs differ.
std::vector<int> differingGlyphs(const PixelFont& a, const PixelFont& b)
{
    std::vector<int> bytes;
    for (int byte = 0; byte < 256; ++byte)
        for (int y = 0; y < a.height(); ++y)
            if (a.row(byte, y) != b.row(byte, y)) {
                bytes.push_back(byte);
                break;
            }
    return bytes;
}

std::string listed(const std::vector<int>& bytes)
{
    std::string text;
    char hex[8];
    for (const int byte : bytes) {
        std::snprintf(hex, sizeof hex, " %02X", byte);
        text += hex;
    }
    return text.empty() ? " none" : text;
}

TEST(PixelFontRomTest, NineDotFontsFollowTheVgaRule)
{
    // The 9-dot fonts' own ninth column is their eighth widened by the rule.
    for (const char* file : {"Px_IBM_VGA9.ttf", "Px_IBM_MDA.ttf"}) {
        PC_FONT(nine, file);
        for (int byte = 0; byte < 256; ++byte)
            for (int y = 0; y < nine->height(); ++y)
                EXPECT_EQ(nine->pixel(byte, 8, y),
                          byte >= 0xC0 && byte <= 0xDF && nine->pixel(byte, 7, y))
                    << file << " byte " << byte << " row " << y;
    }
    // The 9-dot VGA font is the 8-dot one widened, but for the glyphs the VGA redraws for 9-dot
    // cells (its 9x16 supplement: M T V W X Y Z m v w x, the zero, ...).
    PC_FONT(vga8, "Px_IBM_VGA8.ttf");
    PC_FONT(vga9, "Px_IBM_VGA9.ttf");
    const std::vector<int> redrawn = differingGlyphs(PixelFont::withNinthDot(*vga8), *vga9);
    std::cout << "VGA9 against VGA8 widened, differing glyphs:" << listed(redrawn) << '\n';
    for (const int byte : {'M', 'T', 'm', '0'})
        EXPECT_NE(std::find(redrawn.begin(), redrawn.end(), byte), redrawn.end()) << byte;
    for (const int byte : {0xB0, 0xC4, 0xDB, int('A'), int('a')})
        EXPECT_EQ(std::find(redrawn.begin(), redrawn.end(), byte), redrawn.end()) << byte;
}

TEST(PixelFontRomTest, ConsoleDataFontAgainstTheRom)
{
    PC_FONT(vga, "Px_IBM_VGA8.ttf");
    const std::filesystem::path path = "/usr/share/consolefonts/default8x16.psf.gz";
    if (!std::filesystem::exists(path) || !kReadsGzip)
        GTEST_SKIP() << "console-data's font is not here";
    const std::optional<PsfFont> psf = PsfFont::parse(readBytes(path));
    ASSERT_TRUE(psf);
    const PixelFont console = PixelFont::fromPsf(*psf);
    ASSERT_EQ(console.height(), 16);
    std::vector<int> differing;
    for (int byte = 0; byte < 256; ++byte) {
        if (!console.hasGlyph(byte))
            continue;
        for (int y = 0; y < 16; ++y)
            if (console.row(byte, y) != vga->row(byte, y)) {
                differing.push_back(byte);
                break;
            }
    }
    int missing = 0;
    for (int byte = 0; byte < 256; ++byte)
        missing += !console.hasGlyph(byte);
    std::cout << "default8x16 against the VGA ROM: " << differing.size()
              << " differing glyphs:" << listed(differing) << "; " << missing
              << " bytes it has no glyph for\n";
    // Letters are where they differ most plainly: the slashed zero.
    EXPECT_NE(std::find(differing.begin(), differing.end(), '0'), differing.end());
}

#ifdef QUELLMIR_HAVE_FREETYPE

// Every byte of every ROM font against FreeType's rendering of the same file at the native
// size, unhinted: its monochrome rasteriser, and its anti-aliased one, whose coverage of whole
// pixels is all or nothing.
TEST(PixelFontRomTest, EveryGlyphIsFreeTypesRendering)
{
    PC_FONT(probe, "Px_IBM_VGA8.ttf");
    // Ink outside the cell, which the reader cuts off: one pixel of MDA's Y, a row above its
    // 14 (the font's outline reaches to 1200 units, its ascender is 1100).
    std::vector<std::string> outside;
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const RomFont& rom : kRomFonts) {
        const std::string path = (kPcFonts / rom.file).string();
        const PixelFont font = *pcFont(rom.file);
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << path;
        ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(rom.pixelsPerEm)), 0);
        // The cell's top in pixels above the baseline.
        const long top = face->ascender * rom.pixelsPerEm / face->units_per_EM;
        int differing = 0;
        for (int byte = 0; byte < 256; ++byte) {
            const FT_UInt index =
                FT_Get_Char_Index(face, cp437::toUnicode(static_cast<unsigned char>(byte)));
            ASSERT_NE(index, 0U) << rom.file << " byte " << byte;
            for (const bool mono : {true, false}) {
                ASSERT_EQ(FT_Load_Glyph(face, index,
                                        FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER |
                                            (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL)),
                          0);
                const FT_GlyphSlot slot = face->glyph;
                const FT_Bitmap& bitmap = slot->bitmap;
                std::vector<std::uint32_t> rows(static_cast<std::size_t>(rom.height));
                for (unsigned j = 0; j < bitmap.rows; ++j)
                    for (unsigned i = 0; i < bitmap.width; ++i) {
                        const unsigned char* line = bitmap.buffer + long(j) * bitmap.pitch;
                        const int value = mono ? (line[i / 8] >> (7 - i % 8) & 1) * 255 : line[i];
                        ASSERT_TRUE(value == 0 || value == 255)
                            << rom.file << " byte " << byte << " coverage " << value;
                        if (!value)
                            continue;
                        const long x = slot->bitmap_left + long(i);
                        const long y = top - slot->bitmap_top + long(j);
                        if (x < 0 || x >= rom.width || y < 0 || y >= rom.height)
                            outside.push_back(std::string(rom.file) + " " + std::to_string(byte) +
                                              (mono ? " monochrome" : " anti-aliased"));
                        else
                            rows[std::size_t(y)] |= 1U << x;
                    }
                for (int y = 0; y < rom.height; ++y)
                    if (rows[std::size_t(y)] != font.row(byte, y)) {
                        ADD_FAILURE() << rom.file << " byte " << byte << " row " << y
                                      << (mono ? " (monochrome)" : " (anti-aliased)");
                        ++differing;
                        break;
                    }
            }
        }
        EXPECT_EQ(differing, 0) << rom.file;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    EXPECT_EQ(outside, (std::vector<std::string>{"Px_IBM_MDA.ttf 89 monochrome",
                                                 "Px_IBM_MDA.ttf 89 anti-aliased"}));
}

#endif

} // namespace
} // namespace quellmir
