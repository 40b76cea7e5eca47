/*
 * Splits the arguments into an action and the pieces of a file name, joins such pieces again, and
 * holds the help and version texts. Parsing leaves the pieces apart; joining them is a separate
 * step for the caller.
 */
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

std::string helpText()
{
    return "Usage: quellmir [OPTION]... [--] [FILE]\n"
           "  or:  quellmir --export OUT [--format png|svg|html|txt|pdf] [--size POINTS]\n"
           "                [--text COLOR] [--background COLOR] [--columns N] [--scale N] FILE\n"
           "  or:  quellmir --thumbnail SIZE FILE OUT.png\n"
           "Shows a .nfo or .diz file drawn with the characters of DOS code page 437.\n"
           "With no FILE it shows its welcome picture. A FILE split at its blanks is joined\n"
           "again, so the pieces of an unquoted path name one file.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "      --         end the options: every argument after it names the file\n"
           "      --export   draw FILE into OUT without a window (the format from OUT's\n"
           "                 extension; \"-\" for standard input or output)\n"
           "      --thumbnail  draw the top of FILE into a square PNG of SIZE pixels\n"
           "\n"
           "Every other argument names the file, even one that starts with \"-\". The toolkit's\n"
           "own settings come from its environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR,\n"
           "...), never from the command line.\n";
}

std::string versionText()
{
    return std::string(product::kName) + " " + product::kVersion + "\n";
}

} // namespace quellmir
