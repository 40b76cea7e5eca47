// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiRecognition.h"

#include <cstring>

namespace quellmir {

namespace {

constexpr std::string_view kArtFinals = "mABCDHfJKsu";

enum class Kind { Art, Other, Stray, CutShort };

// The escape at bytes[at]; next is set past what it takes.
Kind escapeKind(std::string_view bytes, std::size_t at, std::size_t& next)
{
    next = at + 1;
    if (next == bytes.size())
        return Kind::CutShort;
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (byteAt(next) == '7' || byteAt(next) == '8') {
        ++next;
        return Kind::Other;
    }
    if (byteAt(next) != '[')
        return Kind::Stray;
    ++next;
    bool plain = true;
    if (next < bytes.size() && byteAt(next) >= 0x3C && byteAt(next) <= 0x3F) {
        plain = false;
        ++next;
    }
    while (next < bytes.size() && byteAt(next) >= 0x30 && byteAt(next) <= 0x3F) {
        // A marker amid the parameters is allowed by the syntax, used by no art.
        plain = plain && byteAt(next) <= 0x3B;
        ++next;
    }
    while (next < bytes.size() && byteAt(next) >= 0x20 && byteAt(next) <= 0x2F) {
        plain = false;
        ++next;
    }
    if (next == bytes.size())
        return Kind::CutShort;
    const unsigned char final = byteAt(next);
    if (final < 0x40 || final > 0x7E)
        return Kind::Stray;
    ++next;
    return plain && kArtFinals.find(static_cast<char>(final)) != std::string_view::npos
               ? Kind::Art
               : Kind::Other;
}

} // namespace

bool isAnsiArt(std::string_view bytes, const std::optional<SauceRecord>& sauce)
{
    if (sauce && sauce->isAnsi())
        return true;
    bytes = bytes.substr(0, kAnsiRecognitionPrefix);
    std::size_t art = 0;
    std::size_t stray = 0;
    std::size_t at = 0;
    while (true) {
        const void* found = std::memchr(bytes.data() + at, 0x1B, bytes.size() - at);
        if (!found)
            break;
        at = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        std::size_t next = at;
        switch (escapeKind(bytes, at, next)) {
        case Kind::Art:
            ++art;
            break;
        case Kind::Stray:
            ++stray;
            break;
        case Kind::Other:
        case Kind::CutShort:
            break;
        }
        at = next;
    }
    return art >= 2 && art >= 2 * stray;
}

} // namespace quellmir
