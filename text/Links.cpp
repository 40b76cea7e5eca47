// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Links.h"

#include "base/Ascii.h"

#include <algorithm>
#include <array>

namespace quellmir {

namespace {

constexpr std::array<std::string_view, 5> kPrefixes{"http://", "https://", "ftp://",
                                                    "mailto:", "www."};

bool isAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAddressCharacter(char c)
{
    return isAlnum(c) ||
           std::string_view("-._~:/?#[]@!$&()*+,;=%").find(c) != std::string_view::npos;
}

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

// The addresses in [begin, end) of the line, a whole run of address characters.
void findLinksInRun(std::string_view line, std::size_t begin, std::size_t end,
                    std::vector<LinkSpan>& links)
{
    std::size_t at = begin;
    while (at < end) {
        const char c = asciiLower(line[at]);
        const bool afterWordCharacter = at > 0 && isAlnum(line[at - 1]);
        std::size_t prefix = 0;
        bool mail = false;
        if (!afterWordCharacter && (c == 'h' || c == 'f' || c == 'm' || c == 'w')) {
            for (std::string_view candidate : kPrefixes) {
                if (startsWithFolded(line.substr(at, end - at), candidate)) {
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
        // The address runs to the end of the run, less what ends the sentence.
        const std::size_t last = trimmedEnd(line, at, end);
        // Trimming may eat into the prefix ("www." ends a sentence).
        const std::string_view rest =
            last > at + prefix ? line.substr(at + prefix, last - at - prefix) : std::string_view();
        // Something must follow the prefix: a host, or for mail an address with its @.
        if (!rest.empty() && (!mail || rest.find('@') != std::string_view::npos)) {
            links.push_back({at, last});
            at = last;
        } else {
            at += prefix;
        }
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = asciiLower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A field name of a mailto: query with its %XX escapes decoded, in lower case.
std::string fieldName(std::string_view encoded)
{
    std::string name;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%' && i + 2 < encoded.size() && hexValue(encoded[i + 1]) >= 0 &&
            hexValue(encoded[i + 2]) >= 0) {
            name += asciiLower(char(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2])));
            i += 2;
        } else {
            name += asciiLower(encoded[i]);
        }
    }
    return name;
}

// A mailto: address with the fields of its query that only make a message; the rest (attach,
// attachment, file and whatever a mail program may take for a file of the user's to send) go.
std::string mailTarget(std::string_view link)
{
    // A mailto: address has no fragment (RFC 6068 escapes "#"), and a mail program's reading of
    // one is its own: it goes, with whatever it holds.
    link = link.substr(0, link.find('#'));
    const std::size_t query = link.find('?');
    if (query == std::string_view::npos)
        return std::string(link);
    constexpr std::array<std::string_view, 5> kKept{"to", "cc", "bcc", "subject", "body"};
    std::string target(link.substr(0, query));
    char separator = '?';
    std::size_t at = query + 1;
    while (at <= link.size()) {
        std::size_t next = link.find('&', at);
        if (next == std::string_view::npos)
            next = link.size();
        const std::string_view field = link.substr(at, next - at);
        const std::string name = fieldName(field.substr(0, field.find('=')));
        if (std::find(kKept.begin(), kKept.end(), name) != kKept.end()) {
            target += separator;
            target += field;
            separator = '&';
        }
        at = next + 1;
    }
    return target;
}

} // namespace

std::vector<LinkSpan> findLinks(std::string_view line)
{
    std::vector<LinkSpan> links;
    std::size_t at = 0;
    while (at < line.size()) {
        if (!isAddressCharacter(line[at])) {
            ++at;
            continue;
        }
        std::size_t runEnd = at;
        while (runEnd < line.size() && isAddressCharacter(line[runEnd]))
            ++runEnd;
        if (runEnd - at <= kMaxLinkLength)
            findLinksInRun(line, at, runEnd, links);
        at = runEnd;
    }
    return links;
}

std::optional<LinkSpan> linkAt(std::string_view line, std::size_t column)
{
    if (column >= line.size() || !isAddressCharacter(line[column]))
        return std::nullopt;
    // The run of address characters around the column, as long as it may hold an address.
    std::size_t begin = column;
    while (begin > 0 && isAddressCharacter(line[begin - 1])) {
        if (column - begin >= kMaxLinkLength)
            return std::nullopt;
        --begin;
    }
    std::size_t end = column + 1;
    while (end < line.size() && isAddressCharacter(line[end])) {
        if (end - begin >= kMaxLinkLength)
            return std::nullopt;
        ++end;
    }
    std::vector<LinkSpan> links;
    findLinksInRun(line, begin, end, links);
    for (const LinkSpan& link : links) {
        if (link.begin <= column && column < link.end)
            return link;
    }
    return std::nullopt;
}

std::string linkTarget(std::string_view link)
{
    if (startsWithFolded(link, "www."))
        return "http://" + std::string(link);
    if (startsWithFolded(link, "mailto:"))
        return mailTarget(link);
    return std::string(link);
}

} // namespace quellmir
