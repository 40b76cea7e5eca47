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
    return joined.empty() ? joined : joined.substr(1);
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    std::size_t first = 0;
    for (; first < arguments.size(); ++first) {
        const std::string& argument = arguments[first];
        if (argument == "--") {
            ++first;
            break;
        }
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

std::string exportUsage(std::string_view lineBreak)
{
    return "quellmir --export OUT [--format png|svg|html|txt|pdf] [--size POINTS]" +
           std::string(lineBreak) + "[--text COLOR] [--background COLOR] [--columns N] [--wrap N]" +
           std::string(lineBreak) + "[--scale N] FILE";
}

std::string thumbnailUsage()
{
    return "quellmir --thumbnail SIZE FILE OUT.png";
}

std::string helpText()
{
    return "Usage: quellmir [OPTION]... [--] [FILE]\n"
           "  or:  " +
           exportUsage("\n                ") +
           "\n"
           "  or:  " +
           thumbnailUsage() +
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
