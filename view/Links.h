#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// A web or mail address in a line of text, as character columns [begin, end).
struct LinkSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const LinkSpan&) const = default;
};

// The addresses in a line: those starting with http://, https://, ftp://, mailto: or www. (in
// any case) after a character that is no letter or digit. An address runs over the characters
// an address may hold (ASCII letters, digits and -._~:/?#[]@!$&()*+,;=%) and stops at anything
// else: a blank, a quote, or a block or frame byte of the picture around it. A full stop, comma
// or the like at its end is the sentence's, as is a closing bracket that opens nowhere in it.
std::vector<LinkSpan> findLinks(std::string_view line);

// The address over the column, looked for within kLinkReach columns either side of it, so that
// asking about a column of a line of any length costs the same.
inline constexpr std::size_t kLinkReach = 2048;
std::optional<LinkSpan> linkAt(std::string_view line, std::size_t column);

// What the desktop is asked to open for an address: a www. address as http://.
std::string linkTarget(std::string_view link);

} // namespace quellmir
