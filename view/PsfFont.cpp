// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/PsfFont.h"

#include "text/Cp437.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#ifdef QUELLMIR_HAVE_ZLIB
#include <zlib.h>
#endif

namespace quellmir {

namespace {

// A console font is a few kilobytes; anything that unpacks to near this is no font.
constexpr std::size_t kMaxFileSize = 4 << 20;
// Glyph sizes in pixels that any console font stays within.
constexpr std::uint32_t kMaxWidth = 64;
constexpr std::uint32_t kMaxHeight = 128;
constexpr std::uint32_t kMaxGlyphs = 65536;

constexpr std::size_t kPsf1HeaderSize = 4;
constexpr unsigned char kPsf1Magic[] = {0x36, 0x04};
constexpr unsigned kPsf1Mode512 = 0x01;
constexpr unsigned kPsf1ModeHasTable = 0x02;
constexpr unsigned kPsf1ModeHasSequences = 0x04;
constexpr std::uint16_t kPsf1Sequence = 0xFFFE;
constexpr std::uint16_t kPsf1Separator = 0xFFFF;

constexpr std::size_t kPsf2HeaderSize = 32;
constexpr unsigned char kPsf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr unsigned char kPsf2Sequence = 0xFE;
constexpr unsigned char kPsf2Separator = 0xFF;

unsigned char byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// Reads four bytes, lowest first, without a bounds check: the caller makes sure that at + 3 lies
// inside bytes.
std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(byteAt(bytes, at)) | std::uint32_t(byteAt(bytes, at + 1)) << 8 |
           std::uint32_t(byteAt(bytes, at + 2)) << 16 | std::uint32_t(byteAt(bytes, at + 3)) << 24;
}

bool startsWith(std::string_view bytes, const unsigned char* magic, std::size_t size)
{
    if (bytes.size() < size)
        return false;
    for (std::size_t i = 0; i < size; ++i)
        if (byteAt(bytes, i) != magic[i])
            return false;
    return true;
}

// One UTF-8 character from the front of text, which it drops; nothing for a malformed one.
std::optional<char32_t> takeUtf8(std::string_view& text)
{
    // The caller makes sure text is not empty, as byteAt checks nothing.
    const unsigned char lead = byteAt(text, 0);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || text.size() < length)
        return std::nullopt;
    // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four bytes.
    // E2 96 88 gives 2, then 0x96, then 0x2588.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(text, i);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (next & 0x3F);
    }
    text.remove_prefix(length);
    return character;
}

} // namespace

std::optional<PsfFont> PsfFont::parse(std::string_view bytes)
{
    std::string unpacked;
    if (bytes.size() >= 2 && byteAt(bytes, 0) == 0x1F && byteAt(bytes, 1) == 0x8B) {
        auto contents = gunzip(bytes, kMaxFileSize);
        if (!contents)
            return std::nullopt;
        unpacked = std::move(*contents);
        bytes = unpacked;
    }

    PsfFont font;
    std::size_t count = 0;
    std::size_t headerSize = 0;
    std::size_t glyphBytes = 0;
    bool hasTable = false;
    bool utf8Table = false;
    if (startsWith(bytes, kPsf1Magic, sizeof kPsf1Magic) && bytes.size() >= kPsf1HeaderSize) {
        const unsigned mode = byteAt(bytes, 2);
        headerSize = kPsf1HeaderSize;
        font.m_width = 8;
        font.m_height = byteAt(bytes, 3);
        count = mode & kPsf1Mode512 ? 512 : 256;
        glyphBytes = static_cast<std::size_t>(font.m_height);
        hasTable = (mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) != 0;
    } else if (startsWith(bytes, kPsf2Magic, sizeof kPsf2Magic) &&
               bytes.size() >= kPsf2HeaderSize) {
        const std::uint32_t size = le32(bytes, 8);
        count = le32(bytes, 16);
        const std::uint32_t charSize = le32(bytes, 20);
        const std::uint32_t height = le32(bytes, 24);
        const std::uint32_t width = le32(bytes, 28);
        if (size < kPsf2HeaderSize || size > bytes.size() || count == 0 || count > kMaxGlyphs ||
            width == 0 || width > kMaxWidth || height > kMaxHeight ||
            charSize != height * ((width + 7) / 8))
            return std::nullopt;
        headerSize = size;
        font.m_width = static_cast<int>(width);
        font.m_height = static_cast<int>(height);
        glyphBytes = charSize;
        hasTable = (le32(bytes, 12) & kPsf2HasTable) != 0;
        utf8Table = true;
    } else {
        return std::nullopt;
    }
    if (font.m_height == 0 || static_cast<std::uint32_t>(font.m_height) > kMaxHeight)
        return std::nullopt;
    font.m_rowBytes = (static_cast<std::size_t>(font.m_width) + 7) / 8;
    const std::size_t bitmapSize = count * glyphBytes;
    if (bytes.size() - headerSize < bitmapSize)
        return std::nullopt;
    font.m_bitmaps.assign(bytes.substr(headerSize, bitmapSize));

    const auto add = [&font](char32_t character, std::size_t glyph) {
        // The first glyph listed for a character is its own; later ones are stand-ins.
        font.m_glyphs.emplace(character, static_cast<int>(glyph));
    };
    if (!hasTable) {
        for (std::size_t glyph = 1; glyph < std::min<std::size_t>(count, 256); ++glyph)
            add(cp437::toUnicode(static_cast<unsigned char>(glyph)), glyph);
        return font;
    }
    // Each glyph's entry lists the characters it shows, then sequences of combining characters
    // (which a cell of one character never needs), then a separator.
    std::string_view table = bytes.substr(headerSize + bitmapSize);
    for (std::size_t glyph = 0; glyph < count && !table.empty(); ++glyph) {
        bool inSequences = false;
        while (!table.empty()) {
            if (utf8Table) {
                const unsigned char lead = byteAt(table, 0);
                if (lead == kPsf2Separator || lead == kPsf2Sequence) {
                    table.remove_prefix(1);
                    if (lead == kPsf2Separator)
                        break;
                    inSequences = true;
                    continue;
                }
                const std::optional<char32_t> character = takeUtf8(table);
                if (!character)
                    return std::nullopt;
                if (!inSequences)
                    add(*character, glyph);
            } else {
                if (table.size() < 2)
                    return std::nullopt;
                const auto unit =
                    static_cast<std::uint16_t>(byteAt(table, 0) | byteAt(table, 1) << 8);
                table.remove_prefix(2);
                if (unit == kPsf1Separator)
                    break;
                if (unit == kPsf1Sequence)
                    inSequences = true;
                else if (!inSequences)
                    add(unit, glyph);
            }
        }
    }
    return font;
}

// Returns -1 for a character the font has no glyph for; check for it before calling pixel, which
// takes an unsigned number.
int PsfFont::glyphFor(char32_t character) const
{
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? -1 : found->second;
}

// The caller keeps glyph, x and y in range. Rows are whole bytes with the leftmost pixel in the
// top bit: in a 12 by 24 font, glyph 3 at x 9, y 5 has its row at (72 + 5) * 2 = 154, so the pixel
// is bit 0x40 of byte 155.
bool PsfFont::pixel(std::size_t glyph, int x, int y) const
{
    const std::size_t row =
        (glyph * static_cast<std::size_t>(m_height) + static_cast<std::size_t>(y)) * m_rowBytes;
    const auto bits = static_cast<unsigned char>(m_bitmaps[row + static_cast<std::size_t>(x) / 8]);
    return (bits & (0x80 >> (x % 8))) != 0;
}

std::optional<std::string> gunzip(std::string_view bytes, std::size_t maxSize)
{
#ifdef QUELLMIR_HAVE_ZLIB
    // zlib counts its input in a uInt, so a longer block would be cut by the cast below.
    if (bytes.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    z_stream stream{};
    // 16 above the window size: a gzip header and trailer around the deflate data.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    std::string out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    char buffer[16384];
    // All the input is handed over at once. If it is cut short, inflate reports an error once it
    // can get no further, which ends the loop.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
        // Limits the unpacked size, since a small packed block can grow enormously. Setting an
        // error status instead of returning lets inflateEnd free the stream.
        if (out.size() > maxSize)
            status = Z_MEM_ERROR;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
#else
    (void)bytes;
    (void)maxSize;
    return std::nullopt;
#endif
}

} // namespace quellmir
