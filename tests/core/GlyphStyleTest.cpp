// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/GlyphStyle.h"

#include "text/Sauce.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quellmir {
namespace {

TEST(GlyphStyleTest, NamesReadBackInAnyCaseAndNothingElseIsAFont)
{
    for (RasterFont font : {RasterFont::Vga8x16, RasterFont::Vga9x16, RasterFont::Ega8x14,
                            RasterFont::Vga8x8, RasterFont::Mda9x14, RasterFont::ConsoleData}) {
        const std::string name(fontName(font));
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(fontFromName(name), font);
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        EXPECT_EQ(fontFromName(upper), font);
        EXPECT_FALSE(fontFileName(font).empty());
    }
    // A file name on the command line is no font name, even one that ends like one.
    for (const char* other : {"", "vga", "vga8.ttf", "./vga8", "Px_IBM_VGA8.ttf", "vga8 "})
        EXPECT_EQ(fontFromName(other), std::nullopt) << other;
    EXPECT_EQ(fontName(RasterFont::UserFile), "");

    EXPECT_EQ(aspectFromName("DOS"), Aspect::Dos);
    EXPECT_EQ(aspectFromName(aspectName(Aspect::Square)), Aspect::Square);
    EXPECT_EQ(aspectFromName("4:3"), std::nullopt);
}

TEST(GlyphStyleTest, ShadesFollowTheLookUntilChosen)
{
    GlyphStyle style;
    EXPECT_EQ(style.shadesInUse(), Shades::Dither);
    style.look = TextLook::Outline;
    EXPECT_EQ(style.shadesInUse(), Shades::Flat);
    style.shades = Shades::Dither;
    EXPECT_EQ(style.shadesInUse(), Shades::Dither);
    style.look = TextLook::Raster;
    style.shades = Shades::Flat;
    EXPECT_EQ(style.shadesInUse(), Shades::Flat);
}

TEST(GlyphStyleTest, DotsPickTheFormOfAFontThatHasOne)
{
    EXPECT_EQ(withDots(RasterFont::Vga8x16, 9), RasterFont::Vga9x16);
    EXPECT_EQ(withDots(RasterFont::Vga9x16, 8), RasterFont::Vga8x16);
    EXPECT_EQ(withDots(RasterFont::Vga8x16, 8), RasterFont::Vga8x16);
    EXPECT_EQ(withDots(RasterFont::Mda9x14, 9), RasterFont::Mda9x14);
    EXPECT_EQ(withDots(RasterFont::Ega8x14, 9), std::nullopt);
    EXPECT_EQ(withDots(RasterFont::Mda9x14, 8), std::nullopt);
    EXPECT_EQ(withDots(RasterFont::UserFile, 8), std::nullopt);
}

TEST(GlyphStyleTest, SauceNamesFontSpacingAndAspect)
{
    // TFlags: letter spacing in bits 1-2 (1 eight dots, 2 nine), aspect in bits 3-4 (1 stretched,
    // 2 square).
    struct Case {
        const char* fontName;
        std::uint8_t flags;
        std::optional<RasterFont> font;
    };
    const Case cases[] = {
        {"IBM VGA", 0, RasterFont::Vga8x16},
        {"IBM VGA", 2 << 1, RasterFont::Vga9x16},
        {"IBM VGA 437", 2 << 1, RasterFont::Vga9x16},
        {"ibm vga", 1 << 1, RasterFont::Vga8x16},
        {"IBM VGA 9x16", 0, RasterFont::Vga9x16},
        {"IBM VGA50", 0, RasterFont::Vga8x8},
        {"IBM VGA50 437", 0, RasterFont::Vga8x8},
        {"IBM EGA43", 0, RasterFont::Vga8x8},
        {"IBM EGA", 0, RasterFont::Ega8x14},
        // No 9-dot EGA font: the named one stands.
        {"IBM EGA", 2 << 1, RasterFont::Ega8x14},
        {"", 2 << 1, RasterFont::Vga9x16},
        {"", 0, std::nullopt},
        {"Amiga Topaz 2+", 2 << 1, std::nullopt},
        {"IBM VGA25G", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SauceRecord record;
        record.dataType = SauceRecord::kCharacterData;
        record.fontName = c.fontName;
        record.tFlags = c.flags;
        EXPECT_EQ(sauceFont(record), c.font) << c.fontName << " " << int(c.flags);
    }

    SauceRecord record;
    EXPECT_EQ(sauceAspect(record), std::nullopt);
    record.tFlags = 1 << 3;
    EXPECT_EQ(sauceAspect(record), Aspect::Dos);
    record.tFlags = 2 << 3;
    EXPECT_EQ(sauceAspect(record), Aspect::Square);
}

} // namespace
} // namespace quellmir
