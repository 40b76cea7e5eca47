// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/ArtLines.h"

#include "text/Cp437.h"
#include "text/Links.h"
#include "text/TextDocument.h"

#include <array>

namespace quellmir {

namespace {

constexpr std::size_t kLeastNonBlank = 3;

bool isBlank(char32_t character)
{
    return character == 0 || character == U' ' || character == U'\t' || character == 0xA0;
}

} // namespace

bool isPictureCharacter(char32_t c)
{
    switch (c) {
    case U'■':
    case U'▬':
    case U'▲':
    case U'►':
    case U'▼':
    case U'◄':
    case U'◘':
    case U'◙':
        return true;
    default:
        return c >= 0x2500 && c <= 0x259F;
    }
}

namespace {

enum CharacterKind : unsigned char { kBlank, kPicture, kOther, kLookUp };

struct CharacterKinds {
    std::array<CharacterKind, 256> cp437{};
    std::array<CharacterKind, 256> decoded{};
};

CharacterKind kindOf(char32_t shown)
{
    return isBlank(shown) ? kBlank : isPictureCharacter(shown) ? kPicture : kOther;
}

// Each byte's kind as it shows, in a code page 437 text and in a decoded one (where the bytes
// below 0x80 are themselves); a NUL is looked up, since a decoded text keeps its other
// characters there. A TAB shows as the blanks it advances over, not as its DOS picture.
const CharacterKinds& characterKinds()
{
    static const CharacterKinds kinds = [] {
        CharacterKinds made;
        for (int byte = 0; byte < 256; ++byte) {
            const char32_t glyph = cp437::toUnicode(static_cast<unsigned char>(byte));
            made.cp437[byte] = kindOf(glyph);
            made.decoded[byte] = byte < 0x80 ? kindOf(static_cast<char32_t>(byte)) : kindOf(glyph);
        }
        for (auto* table : {&made.cp437, &made.decoded}) {
            (*table)['\t'] = kBlank;
            (*table)[0] = kLookUp;
        }
        return made;
    }();
    return kinds;
}

} // namespace

LineKind lineKind(const TextDocument& buffer, std::size_t line)
{
    const std::array<CharacterKind, 256>& kinds =
        buffer.encoding() == Encoding::Cp437 ? characterKinds().cp437 : characterKinds().decoded;
    const std::size_t start = buffer.lineStart(line);
    const std::string_view text = buffer.line(line);
    std::size_t nonBlank = 0;
    std::size_t picture = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        CharacterKind kind = kinds[static_cast<unsigned char>(text[i])];
        if (kind == kLookUp)
            kind = kindOf(buffer.shownAt(start + i));
        if (kind == kBlank)
            continue;
        ++nonBlank;
        if (kind == kPicture)
            ++picture;
    }
    if (nonBlank == 0)
        return LineKind::Blank;
    if (nonBlank < kLeastNonBlank || 3 * picture < 2 * nonBlank)
        return LineKind::Prose;
    // Only a line that is a picture by its characters is searched for an address.
    return findLinks(text).empty() ? LineKind::Picture : LineKind::Prose;
}

std::vector<PictureRun> findPictures(const TextDocument& buffer)
{
    std::vector<PictureRun> runs;
    // A picture is under way; blank lines after it join it only once another picture line
    // follows.
    bool open = false;
    for (std::size_t line = 0; line < buffer.lineCount(); ++line) {
        switch (lineKind(buffer, line)) {
        case LineKind::Picture:
            if (!open)
                runs.push_back({line, 0});
            open = true;
            runs.back().lineCount = line - runs.back().firstLine + 1;
            break;
        case LineKind::Prose:
            open = false;
            break;
        case LineKind::Blank:
            break;
        }
    }
    return runs;
}

} // namespace quellmir
