// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"

#include "shell/Product.h"

#include <cstddef>

namespace quellmir {

std::string joinParameters(const std::vector<std::string>& parameters)
{
    std::string joined;
    for (const std::string& parameter : parameters)
        joined += ' ' + parameter;
    // "a" and "b" have grown to " a b", and dropping the first character gives "a b". With no
    // parameters the string is empty, and substr(1) would throw std::out_of_range.
    return joined.empty() ? joined : joined.substr(1);
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    std::size_t first = 0;
    for (; first < arguments.size(); ++first) {
        const std::string& argument = arguments[first];
        if (argument == "--") {
            // Steps past "--" so that it does not become a piece of the name; a second "--" would.
            ++first;
            break;
        }
        // The scan goes on after an option, so the last one decides: "--help --version x" gives
        // Version with the piece "x".
        if (argument == "--help" || argument == "-h")
            line.action = CommandLine::Action::Help;
        else if (argument == "--version")
            line.action = CommandLine::Action::Version;
        else
            break;
    }
    line.parameters.assign(arguments.begin() + static_cast<std::ptrdiff_t>(first), arguments.end());
    return line;
}

namespace {

// The options both commands take, which pick the glyphs as the view's context menu does, in the
// lines --help breaks them into.
constexpr std::string_view kFontOptions = "[--font NAME|FILE] [--dots 8|9]";
constexpr std::string_view kShapeOptions = "[--aspect square|dos] [--look raster|outline]";
constexpr std::string_view kShadesOption = "[--shades dither|flat]";

} // namespace

std::string exportUsage(std::string_view lineBreak)
{
    const std::string next(lineBreak);
    return "quellmir --export OUT [--format png|svg|html|txt|pdf] [--size POINTS]" + next +
           "[--text COLOR] [--background COLOR] [--columns N] [--wrap N]" + next + "[--scale N] " +
           std::string(kFontOptions) + next + std::string(kShapeOptions) + next +
           std::string(kShadesOption) + " FILE";
}

std::string thumbnailUsage(std::string_view lineBreak)
{
    const std::string next(lineBreak);
    return "quellmir --thumbnail SIZE " + std::string(kFontOptions) + next +
           std::string(kShapeOptions) + next + std::string(kShadesOption) + " FILE OUT.png";
}

std::string helpText(std::string_view fontLine)
{
    const std::string_view usageBreak = "\n                ";
    return "Usage: quellmir [OPTION]... [--] [FILE]\n"
           "  or:  " +
           exportUsage(usageBreak) +
           "\n"
           "  or:  " +
           thumbnailUsage(usageBreak) +
           "\n"
           "Shows a .nfo or .diz file drawn with the characters of DOS code page 437.\n"
           "With no FILE it shows its welcome picture. A FILE split at its blanks is joined\n"
           "again, so the pieces of an unquoted path name one file.\n"
           "\n"
           "  -h, --help              show this help and exit\n"
           "      --version           show the version and exit\n"
           "      --                  end the options; each argument after it names the file\n"
           "      --export OUT        draw FILE into OUT without a window (the format from\n"
           "                          OUT's extension; \"-\" for standard input or output)\n"
           "      --format FORMAT     with --export: png, svg, html, txt or pdf\n"
           "      --size POINTS       with --export: the text size, 4 to 96 (default 12)\n"
           "      --text COLOR        with --export: the text colour, #rrggbb or a name\n"
           "                          (default silver)\n"
           "      --background COLOR  with --export: the background colour (default black)\n"
           "      --columns N         with --export: the width in columns (default: the\n"
           "                          widest line's)\n"
           "      --wrap N            with --export: wrap prose wider than N columns;\n"
           "                          pictures, frames and columns keep their lines\n"
           "      --scale N           with --export: N times the size, 1 to 16 (default 1)\n"
           "      --thumbnail SIZE    draw the top of FILE into a square PNG of SIZE pixels\n"
           "\n"
           "With --export and --thumbnail, the glyphs as the view draws them by default:\n"
           "      --font NAME|FILE    the raster look's font: vga8 (IBM VGA 8x16, the\n"
           "                          default), vga9 (9x16), ega (8x14), vga50 (8x8), mda\n"
           "                          (9x14), console (console-data's VGA 8x16), or a PSF or\n"
           "                          TrueType pixel font file\n"
           "      --dots 8|9          the VGA font in cells 8 or 9 dots wide\n"
           "      --aspect ASPECT     square (square pixels, the default) or dos (cells 1.35\n"
           "                          times as tall, as a DOS screen showed them)\n"
           "      --look LOOK         raster (the bitmap font, the default) or outline (the\n"
           "                          outline font, smoothed)\n"
           "      --shades SHADES     dither (the font's patterns, the raster look's default)\n"
           "                          or flat (mixes of the two colours, the outline look's)\n"
           "\n" +
           std::string(fontLine) +
           "\n"
           "\n"
           "Every other argument names the file, even one that starts with \"-\". The toolkit's\n"
           "own settings come from its environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR,\n"
           "...), never from the command line.\n"
           "\n"
           "Exit status: 0 when done; with --export or --thumbnail, 1 when a file cannot be\n"
           "read or written and 2 for arguments it does not understand.\n";
}

std::string versionText()
{
    return std::string(product::kName) + " " + product::kVersion + "\n";
}

} // namespace quellmir
