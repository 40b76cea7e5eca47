// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/TextLook.h"

#include <optional>
#include <string>
#include <string_view>

namespace quellmir {

struct SauceRecord;

// The bitmap font of the raster look. The IBM ones are the ROM fonts of the PC's display adapters
// as Debian's fonts-pc carries them (TrueType outlines of whole pixels); ConsoleData is the Linux
// console's 8x16 VGA font; UserFile is a font file of the user's own (PSF 1 or 2, or a TrueType
// pixel font, read at its native size).
enum class RasterFont {
    Vga8x16, // the VGA's 80x25 text mode font, 8 dots wide
    Vga9x16, // the same font in the VGA's 9-dot cells
    Ega8x14, // the EGA's 80x25 font
    Vga8x8,  // the 8x8 font of the VGA's 80x50 (and the EGA's 80x43) modes
    Mda9x14, // the monochrome adapter's font, 9 dots wide
    ConsoleData,
    UserFile,
};

// The shape of a screen pixel: square, or as a 720x400 text mode showed on a 4:3 monitor, where
// a cell is 1.35 times as tall as it is at square pixels.
enum class Aspect { Square, Dos };

// What picks and shapes the glyphs the view draws; export, print, thumbnails and the command line
// take the same.
struct GlyphStyle {
    // The raster look's bitmap font. The cell follows it: its size at 100 %, grown with the zoom.
    RasterFont font = RasterFont::Vga8x16;
    // The font file when font is UserFile: a file name as the system spells it (its bytes, not
    // decoded). Kept when another font is chosen, so that the user's file stays at hand.
    std::string userFile;
    TextLook look = TextLook::Raster;
    // The shades the user chose; nothing means the look's own (see defaultShades()).
    std::optional<Shades> shades;
    Aspect aspect = Aspect::Square;

    // The shades that are drawn.
    Shades shadesInUse() const;

    bool operator==(const GlyphStyle&) const = default;
};

// Dithered shades in the raster look, whose fonts carry the patterns; flat in the outline look.
constexpr Shades defaultShades(TextLook look)
{
    return look == TextLook::Raster ? Shades::Dither : Shades::Flat;
}

inline Shades GlyphStyle::shadesInUse() const
{
    return shades.value_or(defaultShades(look));
}

// The name of a font on the command line and in the settings file: "vga8", "vga9", "ega",
// "vga50", "mda", "console"; empty for UserFile, which is named by its file.
std::string_view fontName(RasterFont font);
// The font of a name, in any ASCII case; nothing for any other text (a file name, on the command
// line).
std::optional<RasterFont> fontFromName(std::string_view name);

// The name of the product a font comes from, for the user to read: "IBM VGA 8x16", "IBM MDA 9x14",
// "console-data VGA 8x16"; empty for UserFile (the file names it).
std::string_view fontTitle(RasterFont font);

// The file that carries a font: a fonts-pc file name ("Px_IBM_VGA8.ttf") or console-data's
// ("default8x16.psf.gz"); empty for UserFile. Vga9x16 has a file of its own; Mda9x14's file has
// the 9th column in its glyphs.
std::string_view fontFileName(RasterFont font);

// The cell width in pixels at 100 %: 9 for Vga9x16 and Mda9x14, 8 for the others; 0 for
// UserFile, whose width is its file's.
int fontDots(RasterFont font);
// The font's form in cells dots (8 or 9) wide: Vga8x16 and Vga9x16 are the two forms of one
// font, and a font already that wide is itself. Nothing for a font with no such form.
std::optional<RasterFont> withDots(RasterFont font, int dots);

// The name of an aspect on the command line and in the settings file: "square" or "dos".
std::string_view aspectName(Aspect aspect);
std::optional<Aspect> aspectFromName(std::string_view name);

// The font a file's SAUCE record asks for: its font name ("IBM VGA", "IBM VGA50", "IBM EGA",
// "IBM EGA43", "IBM VGA 9x16", each perhaps followed by a code page number) in the width its
// letter spacing gives; with no font name, the VGA font in that width. Nothing when the record
// names a font we do not have, or names none and leaves the spacing open.
std::optional<RasterFont> sauceFont(const SauceRecord& record);
// The aspect a file's SAUCE record asks for: Dos when it asks for the stretched pixels of the old
// displays, Square for square ones, nothing when it leaves it open.
std::optional<Aspect> sauceAspect(const SauceRecord& record);

} // namespace quellmir
