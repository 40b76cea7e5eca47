// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Unicode.h"

namespace quellmir::unicode {

std::size_t encodeUtf8(char32_t code, char* out)
{
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | code >> 6);
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | code >> 12);
        out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | code >> 18);
    out[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

void appendUtf8(std::string& out, char32_t code)
{
    char bytes[4];
    out.append(bytes, encodeUtf8(code, bytes));
}

namespace {

void appendUnit(std::string& out, char32_t unit, bool bigEndian)
{
    const auto high = static_cast<char>(unit >> 8 & 0xFF);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

} // namespace

void appendUtf16(std::string& out, char32_t code, bool bigEndian)
{
    if (code >= 0x10000 && code <= 0x10FFFF) {
        appendUnit(out, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
        appendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
    } else {
        appendUnit(out, code & 0xFFFF, bigEndian);
    }
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian, LoneSurrogate lone)
{
    std::string out;
    out.reserve(bytes.size() / 2 * 3 / 2);
    const auto unitAt = [bytes, bigEndian](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t code = unitAt(at);
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size()) {
            const char32_t low = unitAt(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                appendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        if (code >= 0xD800 && code < 0xE000 && lone == LoneSurrogate::Replace)
            code = 0xFFFD;
        appendUtf8(out, code);
    }
    return out;
}

std::string utf8ToUtf16(std::string_view text, bool bigEndian)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool whole = length > 1 && at + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            whole = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        if (length > 1 && !whole) {
            code = lead;
            at += 1;
        } else {
            at += length;
        }
        appendUtf16(out, code, bigEndian);
    }
    return out;
}

} // namespace quellmir::unicode
