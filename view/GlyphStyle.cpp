// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/GlyphStyle.h"

#include "text/Sauce.h"

#include <algorithm>
#include <array>

namespace quellmir {

namespace {

struct FontEntry {
    RasterFont font;
    std::string_view name;
    std::string_view title;
    std::string_view file;
    int dots;
};

constexpr std::array<FontEntry, 6> kFonts{{
    {RasterFont::Vga8x16, "vga8", "IBM VGA 8x16", "Px_IBM_VGA8.ttf", 8},
    {RasterFont::Vga9x16, "vga9", "IBM VGA 9x16", "Px_IBM_VGA9.ttf", 9},
    {RasterFont::Ega8x14, "ega", "IBM EGA 8x14", "Px_IBM_EGA8.ttf", 8},
    {RasterFont::Vga8x8, "vga50", "IBM VGA 8x8", "Px_IBM_CGA.ttf", 8},
    {RasterFont::Mda9x14, "mda", "IBM MDA 9x14", "Px_IBM_MDA.ttf", 9},
    {RasterFont::ConsoleData, "console", "console-data VGA 8x16", "default8x16.psf.gz", 8},
}};

const FontEntry* entry(RasterFont font)
{
    const auto it = std::find_if(kFonts.begin(), kFonts.end(),
                                 [font](const FontEntry& e) { return e.font == font; });
    return it == kFonts.end() ? nullptr : &*it;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

// A SAUCE font name without the code page number some writers add ("IBM VGA 437").
std::string_view withoutCodePage(std::string_view name)
{
    const std::size_t blank = name.find_last_of(' ');
    if (blank == std::string_view::npos || blank + 1 == name.size())
        return name;
    const std::string_view tail = name.substr(blank + 1);
    if (!std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return name;
    return name.substr(0, blank);
}

} // namespace

std::string_view fontName(RasterFont font)
{
    const FontEntry* e = entry(font);
    return e ? e->name : std::string_view();
}

std::optional<RasterFont> fontFromName(std::string_view name)
{
    for (const FontEntry& e : kFonts)
        if (equalIgnoringCase(name, e.name))
            return e.font;
    return std::nullopt;
}

std::string_view fontTitle(RasterFont font)
{
    const FontEntry* e = entry(font);
    return e ? e->title : std::string_view();
}

std::string_view fontFileName(RasterFont font)
{
    const FontEntry* e = entry(font);
    return e ? e->file : std::string_view();
}

int fontDots(RasterFont font)
{
    const FontEntry* e = entry(font);
    return e ? e->dots : 0;
}

std::optional<RasterFont> withDots(RasterFont font, int dots)
{
    if (font == RasterFont::Vga8x16 || font == RasterFont::Vga9x16)
        return dots == 8   ? std::optional(RasterFont::Vga8x16)
               : dots == 9 ? std::optional(RasterFont::Vga9x16)
                           : std::nullopt;
    if (fontDots(font) == dots)
        return font;
    return std::nullopt;
}

std::string_view aspectName(Aspect aspect)
{
    return aspect == Aspect::Dos ? "dos" : "square";
}

std::optional<Aspect> aspectFromName(std::string_view name)
{
    if (equalIgnoringCase(name, "square"))
        return Aspect::Square;
    if (equalIgnoringCase(name, "dos"))
        return Aspect::Dos;
    return std::nullopt;
}

std::optional<RasterFont> sauceFont(const SauceRecord& record)
{
    using Spacing = SauceRecord::LetterSpacing;
    const Spacing spacing = record.letterSpacing();
    const int dots = spacing == Spacing::NinePixels ? 9 : spacing == Spacing::EightPixels ? 8 : 0;

    const std::string_view name = withoutCodePage(record.fontName);
    std::optional<RasterFont> font;
    if (name.empty()) {
        if (dots == 0)
            return std::nullopt;
        font = RasterFont::Vga8x16;
    } else if (equalIgnoringCase(name, "IBM VGA")) {
        font = RasterFont::Vga8x16;
    } else if (equalIgnoringCase(name, "IBM VGA 9x16")) {
        font = RasterFont::Vga9x16;
    } else if (equalIgnoringCase(name, "IBM VGA50") || equalIgnoringCase(name, "IBM EGA43")) {
        font = RasterFont::Vga8x8;
    } else if (equalIgnoringCase(name, "IBM EGA")) {
        font = RasterFont::Ega8x14;
    } else {
        return std::nullopt;
    }
    if (dots == 0)
        return font;
    // A spacing the font has no form for leaves the font as named.
    return withDots(*font, dots).value_or(*font);
}

std::optional<Aspect> sauceAspect(const SauceRecord& record)
{
    switch (record.aspectRatio()) {
    case SauceRecord::AspectRatio::Stretch:
        return Aspect::Dos;
    case SauceRecord::AspectRatio::Square:
        return Aspect::Square;
    default:
        return std::nullopt;
    }
}

} // namespace quellmir
