// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The byte-at-a-time statement of what the view holds for a file's bytes, which the loader's
// vector scans are checked against: a lone CR and a lone LF each become CR LF, CR LF stays, and
// every other byte, NUL included, stays what it is.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir::test {

inline std::string referenceText(std::string_view bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            out += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out += bytes[i];
        }
    }
    return out;
}

// The offset of every line's first byte in a text whose breaks are CR LF, as the view indexes it.
inline std::vector<std::uint32_t> referenceLineStarts(std::string_view text)
{
    std::vector<std::uint32_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            starts.push_back(static_cast<std::uint32_t>(i + 1));
    }
    return starts;
}

} // namespace quellmir::test
