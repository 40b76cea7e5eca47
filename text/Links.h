// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The longest address: one longer is no link at all, so that a link is never opened cut short.
inline constexpr std::size_t kMaxLinkLength = 2048;

// The addresses in a line: those starting with http://, https://, ftp://, mailto: or www. (in
// any case) after a character that is no letter or digit. An address runs over the characters
// an address may hold (ASCII letters, digits and -._~:/?#[]@!$&()*+,;=%) and stops at anything
// else: a blank, a quote, or a block or frame byte of the picture around it. A full stop, comma
// or the like at its end is the sentence's, as is a closing bracket that opens nowhere in it.
// A run of those characters longer than kMaxLinkLength holds no address.
std::vector<LinkSpan> findLinks(std::string_view line);

// The address over the column, as findLinks finds it; asking about a column of a line of any
// length looks at no more than kMaxLinkLength characters either side of it.
std::optional<LinkSpan> linkAt(std::string_view line, std::size_t column);

// What the desktop is asked to open for an address: a www. address as http://, a mailto: address
// with only the fields of a message (to, cc, bcc, subject, body), never one that names a file to
// attach.
std::string linkTarget(std::string_view link);

} // namespace quellmir
