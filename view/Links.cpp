/*
 * Finds web and mail addresses in a line of text by one scan from left to right. findLinks tries
 * the prefixes at a column, runs on over address characters and lets trimmedEnd give back closing
 * punctuation. linkAt runs the same scan over a window around a column and shifts the result back
 * to columns of the whole line. The functions share no state, and the spans come out in ascending
 * order without overlapping.
 */
#include "view/Links.h"

#include "base/Ascii.h"

#include <algorithm>
#include <array>

namespace quellmir {

namespace {

constexpr std::array<std::string_view, 5> kPrefixes{"http://", "https://", "ftp://",
                                                    "mailto:", "www."};

// Compares plain ranges, so the locale has no say and bytes from 128 up count as neither letter
// nor digit.
bool isAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAddressCharacter(char c)
{
    return isAlnum(c) ||
           std::string_view("-._~:/?#[]@!$&()*+,;=%").find(c) != std::string_view::npos;
}

// Folds only text: prefix has to be in lower case already, or it matches nothing.
bool startsWithFolded(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (asciiLower(text[i]) != prefix[i])
            return false;
    }
    return true;
}

// Drops what ends the sentence rather than the address.
std::size_t trimmedEnd(std::string_view line, std::size_t begin, std::size_t end)
{
    while (end > begin) {
        const char last = line[end - 1];
        const std::string_view address = line.substr(begin, end - begin);
        if (std::string_view(".,;:!?'").find(last) != std::string_view::npos) {
            --end;
        } else if (last == ')' && std::count(address.begin(), address.end(), '(') <
                                      std::count(address.begin(), address.end(), ')')) {
            --end;
        } else if (last == ']' && std::count(address.begin(), address.end(), '[') <
                                      std::count(address.begin(), address.end(), ']')) {
            --end;
        } else {
            break;
        }
    }
    return end;
}

} // namespace

std::vector<LinkSpan> findLinks(std::string_view line)
{
    std::vector<LinkSpan> links;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = asciiLower(line[at]);
        const bool afterWordCharacter = at > 0 && isAlnum(line[at - 1]);
        std::size_t prefix = 0;
        bool mail = false;
        // These are the first letters of kPrefixes, tested first to spare most columns the loop; a
        // prefix starting with another letter has to be added here too.
        if (!afterWordCharacter && (c == 'h' || c == 'f' || c == 'm' || c == 'w')) {
            for (std::string_view candidate : kPrefixes) {
                if (startsWithFolded(line.substr(at), candidate)) {
                    prefix = candidate.size();
                    mail = candidate == "mailto:";
                    break;
                }
            }
        }
        if (prefix == 0) {
            ++at;
            continue;
        }
        std::size_t end = at + prefix;
        while (end < line.size() && isAddressCharacter(line[end]))
            ++end;
        end = trimmedEnd(line, at, end);
        // Trimming may eat into the prefix ("www." ends a sentence).
        const std::string_view rest =
            end > at + prefix ? line.substr(at + prefix, end - at - prefix) : std::string_view();
        // Something must follow the prefix: a host, or for mail an address with its @.
        if (!rest.empty() && (!mail || rest.find('@') != std::string_view::npos)) {
            links.push_back({at, end});
            at = end;
        } else {
            at += prefix;
        }
    }
    return links;
}

std::optional<LinkSpan> linkAt(std::string_view line, std::size_t column)
{
    if (column >= line.size())
        return std::nullopt;
    // For column 5000 the window starts at 2952 and holds up to 4096 characters; near the start of
    // the line it begins at 0 instead of wrapping below it.
    const std::size_t from = column > kLinkReach ? column - kLinkReach : 0;
    const std::string_view window = line.substr(from, column - from + kLinkReach);
    for (const LinkSpan& link : findLinks(window)) {
        if (from + link.begin <= column && column < from + link.end)
            return LinkSpan{from + link.begin, from + link.end};
    }
    return std::nullopt;
}

std::string linkTarget(std::string_view link)
{
    if (startsWithFolded(link, "www."))
        return "http://" + std::string(link);
    return std::string(link);
}

} // namespace quellmir
