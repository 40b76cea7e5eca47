// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Cp437Encode.h"

#include "text/Cp437.h"

namespace quellmir::cp437 {

const std::array<unsigned char, kLastGlyph + 1>& glyphBytes()
{
    static const auto table = [] {
        std::array<unsigned char, kLastGlyph + 1> bytes{};
        for (int byte = 1; byte < 256; ++byte)
            bytes[toUnicode(static_cast<unsigned char>(byte))] = static_cast<unsigned char>(byte);
        return bytes;
    }();
    return table;
}

std::optional<unsigned char> fromUnicode(char32_t character)
{
    if (character >= 0x20 && character <= 0x7E)
        return static_cast<unsigned char>(character);
    if (character == U'\t')
        return static_cast<unsigned char>('\t');
    // The other C0 controls show nowhere: their bytes are drawn as pictures, and it is the
    // pictures that map back to them. A NUL of the file shows as an empty cell, which no typed
    // character stands for.
    if (character < 0x20)
        return std::nullopt;
    const unsigned char byte = character <= kLastGlyph ? glyphBytes()[character] : 0;
    if (byte == 0)
        return std::nullopt;
    return byte;
}

std::optional<std::string> fromUnicode(std::u32string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        const std::optional<unsigned char> byte = fromUnicode(character);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace quellmir::cp437
