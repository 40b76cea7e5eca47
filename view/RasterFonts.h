// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/GlyphStyle.h"

#include <QStringList>
#include <memory>
#include <string>

namespace quellmir {

class PixelFont;

// The raster look's fonts, found and read once for the whole program and shared.
//
// The IBM ROM fonts are looked for in a folder fonts/ beside the executable (how a portable copy
// carries them), then in fonts-pc's /usr/share/fonts/pc; console-data's font in the same fonts/,
// then in /usr/share/consolefonts. A font that is missing falls back to console-data's (in
// 9-dot cells for a 9-dot font), and that to none, where the outline font draws: quietly, since
// the view shows text either way.
class RasterFonts {
public:
    // What a choice of font gave.
    struct Loaded {
        // The 256 glyphs; null when no bitmap font could be had.
        std::shared_ptr<const PixelFont> glyphs;
        // The font they are: the one asked for, or the one it fell back to.
        RasterFont font = RasterFont::Vga8x16;
        // The file they came from, as the system spells it; empty with none.
        std::string file;
    };

    static constexpr const char* kPcFontFolder = "/usr/share/fonts/pc";
    static constexpr const char* kConsoleFontFolder = "/usr/share/consolefonts";

    // The font of a choice. For UserFile, the user's file (see readFile()), or the default when it
    // cannot be read.
    static Loaded load(RasterFont font, const std::string& userFile = {});

    // A font file of the user's: a PC Screen Font (1 or 2, gzip-compressed or not) or a TrueType
    // pixel font. Throws Error saying why when it cannot be read or is no such font.
    static std::shared_ptr<const PixelFont> readFile(const std::string& path);

    // Where the ROM fonts and console-data's font are looked for, in that order; the default
    // folders when empty. Forgets the fonts read so far. For tests, which run without them.
    static void setFolders(const QStringList& pcFolders, const QStringList& consoleFolders);
};

} // namespace quellmir
