// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextDecoding.h"

#include "base/Unicode.h"
#include "text/Cp437.h"
#include "text/Cp437Encode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace quellmir {

namespace {

// Windows-1252's 0x80-0x9F; the five bytes it leaves undefined stay the C1 controls they are in
// Latin-1, so that every byte decodes and encodes back.
constexpr std::array<char16_t, 32> k1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80 € . ‚ ƒ „ … † ‡
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88 ˆ ‰ Š ‹ Œ . Ž .
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90 . ' ' " " • – —
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98 ˜ ™ š › œ . ž Ÿ
};

char32_t from1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? k1252High[byte - 0x80] : byte;
}

// Character -> the byte of 0x80-0xFF that shows it, 0 for none: a character below U+0080 is its
// own byte, and the DOS pictures' bytes (0x01-0x1F, 0x7F) stand for control characters in a
// decoded text.
inline unsigned char highByte(const std::array<unsigned char, cp437::kLastGlyph + 1>& bytes,
                              char32_t character)
{
    const unsigned char byte = character <= cp437::kLastGlyph ? bytes[character] : 0;
    return byte >= 0x80 ? byte : 0;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes (0 when there is none) and its character. Valid
// means shortest form, no surrogates, nothing past U+10FFFF.
inline std::size_t decodeSequence(const unsigned char* bytes, std::size_t available,
                                  char32_t& character)
{
    const unsigned char lead = bytes[0];
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0) {
        if (available < 2 || !isContinuation(bytes[1]))
            return 0;
        character = char32_t(lead & 0x1F) << 6 | (bytes[1] & 0x3F);
        return 2;
    }
    if (lead < 0xF0) {
        if (available < 3 || !isContinuation(bytes[1]) || !isContinuation(bytes[2]))
            return 0;
        character =
            char32_t(lead & 0x0F) << 12 | char32_t(bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F);
        return character >= 0x800 && (character < 0xD800 || character > 0xDFFF) ? 3 : 0;
    }
    if (lead < 0xF5) {
        if (available < 4 || !isContinuation(bytes[1]) || !isContinuation(bytes[2]) ||
            !isContinuation(bytes[3]))
            return 0;
        character = char32_t(lead & 0x07) << 18 | char32_t(bytes[1] & 0x3F) << 12 |
                    char32_t(bytes[2] & 0x3F) << 6 | (bytes[3] & 0x3F);
        return character >= 0x10000 && character <= 0x10FFFF ? 4 : 0;
    }
    return 0;
}

// Whether bytes[0, available) begin a UTF-8 sequence that bytes still to come may finish.
bool sequenceContinues(const unsigned char* bytes, std::size_t available)
{
    const unsigned char lead = bytes[0];
    const std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (available >= length)
        return false;
    for (std::size_t i = 1; i < available; ++i) {
        // The second byte's range keeps out overlong forms, surrogates and what lies past
        // U+10FFFF.
        const unsigned char low = i > 1 ? 0x80 : lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = i > 1 ? 0xBF : lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (bytes[i] < low || bytes[i] > high)
            return false;
    }
    return true;
}

char to1252(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    const auto* at = std::find(k1252High.begin(), k1252High.end(), character);
    return at == k1252High.end() ? '?' : static_cast<char>(0x80 + (at - k1252High.begin()));
}

bool isAsciiLetter(unsigned char c)
{
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

} // namespace

const char* encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return "UTF-8";
    case Encoding::Utf16Le:
        return "UTF-16LE";
    case Encoding::Utf16Be:
        return "UTF-16BE";
    case Encoding::Windows1252:
        return "Windows-1252";
    case Encoding::Cp437:
        break;
    }
    return "CP437";
}

char32_t wideCharAt(const WideChars& wide, std::size_t offset)
{
    const auto at = std::lower_bound(wide.begin(), wide.end(), offset,
                                     [](const WideChar& w, std::size_t o) { return w.offset < o; });
    return at != wide.end() && at->offset == offset ? at->character : 0;
}

void EncodingDetector::feed(const char* bytes, std::size_t size)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    for (; i < size && m_seen < 3; ++i)
        m_head[m_seen++] = data[i];
    m_seen += size - i;
    const std::size_t stray = m_utf8Possible ? validateUtf8(data, size) : size;
    if (m_weighing) {
        weighWords(data, size);
        return;
    }
    if (stray == size) {
        m_recent.append(bytes + size - std::min(size, kRecent), std::min(size, kRecent));
        m_recent.erase(0, m_recent.size() - std::min(m_recent.size(), kRecent));
        return;
    }
    // Words are weighed from the first stray byte on, which in prose and pictures alike is their
    // first high byte: start with the word that holds it, which may have begun in an earlier
    // piece.
    m_weighing = true;
    const auto inWord = [](unsigned char c) { return c >= 0x80 || isAsciiLetter(c); };
    i = stray;
    while (i > 0 && inWord(data[i - 1]))
        --i;
    if (i > 0) {
        m_previous = data[i - 1];
    } else {
        std::size_t from = m_recent.size();
        while (from > 0 && inWord(static_cast<unsigned char>(m_recent[from - 1])))
            --from;
        if (from > 0)
            m_previous = static_cast<unsigned char>(m_recent[from - 1]);
        weighWords(reinterpret_cast<const unsigned char*>(m_recent.data()) + from,
                   m_recent.size() - from);
    }
    std::string().swap(m_recent);
    weighWords(data + i, size - i);
}

bool EncodingDetector::countStray()
{
    if (!m_utf8.bearsStray()) {
        m_utf8Possible = false;
        return false;
    }
    ++m_utf8.strays;
    return true;
}

std::size_t EncodingDetector::validateUtf8(const unsigned char* data, std::size_t size)
{
    std::size_t firstStray = size;
    std::size_t i = 0;
    if (m_cutLength > 0) {
        // The sequence the last piece ended in, finished by this piece's first bytes.
        unsigned char sequence[4];
        const std::size_t taken = std::min(size, 4 - m_cutLength);
        std::memcpy(sequence, m_cut, m_cutLength);
        std::memcpy(sequence + m_cutLength, data, taken);
        char32_t ignored = 0;
        const std::size_t length = decodeSequence(sequence, m_cutLength + taken, ignored);
        if (length == 0) {
            if (sequenceContinues(sequence, m_cutLength + taken)) {
                std::memcpy(m_cut + m_cutLength, data, taken);
                m_cutLength += taken;
                return size;
            }
            // Its lead and the continuation bytes after it are stray bytes, each on its own.
            for (std::size_t k = 0; k < m_cutLength; ++k)
                if (!countStray())
                    return 0;
            m_cutLength = 0;
            firstStray = 0;
        } else {
            ++m_utf8.sequences;
            i = length - m_cutLength;
            m_cutLength = 0;
        }
    }
    while (i < size) {
        // ASCII eight bytes at a time.
        std::uint64_t block;
        while (i + 8 <= size &&
               (std::memcpy(&block, data + i, 8), block & 0x8080808080808080u) == 0)
            i += 8;
        if (i == size)
            break;
        const unsigned char c = data[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The sequences of Latin letters and of blocks and frames (U+2500-U+259F) first.
        if (c >= 0xC2 && c < 0xE0 && i + 1 < size && isContinuation(data[i + 1])) {
            ++m_utf8.sequences;
            i += 2;
            continue;
        }
        if (c >= 0xE1 && c <= 0xEC && i + 2 < size && isContinuation(data[i + 1]) &&
            isContinuation(data[i + 2])) {
            ++m_utf8.sequences;
            i += 3;
            continue;
        }
        // Any other whole sequence within the piece.
        char32_t ignored = 0;
        if (const std::size_t length = decodeSequence(data + i, size - i, ignored)) {
            ++m_utf8.sequences;
            i += length;
            continue;
        }
        // A sequence cut by the end of the piece goes on in the next one.
        if (sequenceContinues(data + i, size - i)) {
            m_cutLength = size - i;
            std::memcpy(m_cut, data + i, m_cutLength);
            return firstStray;
        }
        if (!countStray())
            return std::min(firstStray, i);
        firstStray = std::min(firstStray, i);
        ++i;
    }
    return firstStray;
}

bool EncodingDetector::artDecides() const
{
    // Past a picture of this size no run of prose can tip the balance any more.
    return m_art >= 1024 && m_art >= 64 * (m_votes1252 + m_punctuationVotes + 1);
}

void EncodingDetector::weighWords(const unsigned char* data, std::size_t size)
{
    if (m_weighed >= kWeighedBytes || artDecides())
        return;
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, kWeighedBytes - m_weighed));
    std::size_t i = 0;
    for (; i < size; ++i) {
        const unsigned char c = data[i];
        if (m_punctuation != 0)
            settlePunctuation(c);
        if (isAsciiLetter(c)) {
            ++m_wordLetters;
        } else if (c >= 0x80) {
            ++m_wordHigh;
            ++m_high;
            if (c >= 0x91 && c <= 0x97 && m_previous < 0x80) {
                // Punctuation or a letter: the byte after it tells.
                m_punctuation = c;
                m_beforePunctuation = m_previous;
            } else {
                m_word1252 += c >= 0xC0 && c != 0xD7 && c != 0xF7 ? 1 : 0;
                m_word437 += c <= 0xA5 ? 1 : 0;
                m_wordArt += c >= 0xB0 && c <= 0xDF ? 1 : 0;
            }
        } else {
            endWord();
            if (c == '\r' || c == '\n') {
                endLine();
                if (artDecides()) {
                    ++i;
                    break;
                }
            }
        }
        m_previous = c;
    }
    m_weighed += i;
}

void EncodingDetector::settlePunctuation(unsigned char next)
{
    // Windows-1252's quotes, apostrophe, bullet and dashes sit at a word's edge or between its
    // letters ("it's", "word"), a closing quote also after a sentence's end ("Go."), the dashes
    // also between blanks or digits; code page 437's letters there (æ, Æ, ô, ö, ò, û, ù) sit
    // between other letters, or beside accented ones.
    const unsigned char before = m_beforePunctuation;
    const bool letterBefore = isAsciiLetter(before);
    const bool letterAfter = isAsciiLetter(next);
    const bool plainAfter = next < 0x80 && !letterAfter;
    const auto isSpaceOrTab = [](unsigned char c) { return c == ' ' || c == '\t'; };
    const auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    const bool dash = m_punctuation == 0x96 || m_punctuation == 0x97;
    if ((letterBefore && (letterAfter || plainAfter)) || (!letterBefore && letterAfter))
        ++m_wordPunctuation;
    else if ((dash && isSpaceOrTab(before) && isSpaceOrTab(next)) ||
             (dash && isDigit(before) && isDigit(next)) ||
             (std::strchr(".,;:!?", before) != nullptr && before != 0 &&
              (isSpaceOrTab(next) || next == '\r' || next == '\n')))
        ++m_lineMarks;
    else
        ++m_word437;
    m_punctuation = 0;
}

void EncodingDetector::endWord()
{
    if (m_wordHigh > 0) {
        // A word of letters with an accent or two in it; a run of high bytes with fewer than two
        // letters, or with more of them than letters, is a picture.
        if (m_wordLetters >= 2 && m_wordHigh <= m_wordLetters) {
            m_votes1252 += m_word1252;
            m_votes437 += m_word437;
            m_linePunctuation += m_wordPunctuation;
        } else {
            m_art += m_wordArt;
            m_lineArt = m_lineArt || m_wordArt > 0;
        }
    }
    m_wordLetters = m_wordHigh = m_word1252 = m_word437 = m_wordArt = m_wordPunctuation = 0;
}

void EncodingDetector::endLine()
{
    // Beside a picture those bytes are code page 437's letters.
    if (m_lineArt)
        m_votes437 += m_linePunctuation;
    else
        m_punctuationVotes += m_linePunctuation + m_lineMarks;
    m_lineArt = false;
    m_linePunctuation = m_lineMarks = 0;
}

bool EncodingDetector::endsAsUtf8() const
{
    if (!m_utf8Possible)
        return false;
    // A sequence cut by the end of the file is stray bytes.
    Utf8Tally tally = m_utf8;
    for (std::size_t k = 0; k < m_cutLength; ++k) {
        if (!tally.bearsStray())
            return false;
        ++tally.strays;
    }
    return tally.isUtf8();
}

Encoding EncodingDetector::result() const
{
    return decide().first;
}

EncodingReason EncodingDetector::reason() const
{
    return decide().second;
}

std::pair<Encoding, EncodingReason> EncodingDetector::decide() const
{
    Encoding marked = Encoding::Cp437;
    const std::size_t head = static_cast<std::size_t>(std::min<std::uint64_t>(m_seen, 3));
    if (byteOrderMark(std::string_view(reinterpret_cast<const char*>(m_head), head), marked) > 0)
        return {marked, EncodingReason::ByteOrderMark};
    if (endsAsUtf8())
        return {Encoding::Utf8, EncodingReason::Utf8Sequences};
    EncodingDetector ended = *this;
    if (ended.m_punctuation != 0)
        ended.settlePunctuation('\n');
    ended.endWord();
    ended.endLine();
    const std::size_t votes = ended.m_votes1252 + ended.m_punctuationVotes;
    // Named after what weighed more: accented letters, or quotes and dashes.
    const EncodingReason windows1252 = ended.m_punctuationVotes > ended.m_votes1252
                                           ? EncodingReason::Windows1252Punctuation
                                           : EncodingReason::Windows1252Letters;
    if (votes >= 3 && votes > 2 * ended.m_votes437 && votes > 4 * ended.m_art)
        return {Encoding::Windows1252, windows1252};
    // Prose with a quote or an apostrophe and no other high byte but Windows-1252's letters.
    if (ended.m_punctuationVotes > 0 && votes == ended.m_high)
        return {Encoding::Windows1252, EncodingReason::Windows1252Punctuation};
    return {Encoding::Cp437, EncodingReason::Cp437Default};
}

bool EncodingDetector::decided() const
{
    return !m_utf8Possible && (m_weighed >= kWeighedBytes || artDecides());
}

std::size_t byteOrderMark(std::string_view bytes, Encoding& encoding)
{
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        encoding = Encoding::Utf8;
        return 3;
    }
    if (bytes.starts_with("\xFF\xFE")) {
        encoding = Encoding::Utf16Le;
        return 2;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        encoding = Encoding::Utf16Be;
        return 2;
    }
    return 0;
}

Utf8Decoded decodeUtf8(char* text, std::size_t size, Utf8Tally* tally, bool last, WideChars& wide)
{
    auto* const data = reinterpret_cast<unsigned char*>(text);
    const auto& bytes = cp437::glyphBytes();
    std::size_t read = 0;
    std::size_t write = 0;
    while (read < size) {
        const unsigned char byte = data[read];
        if (byte < 0x80) {
            // ASCII eight bytes at a time, up to the first byte that is not. The eight are
            // copied whole, which in place is safe where they land on themselves or on bytes
            // already read.
            if (read + 8 <= size && (read == write || read - write >= 8)) {
                std::uint64_t block;
                std::memcpy(&block, data + read, 8);
                std::memcpy(data + write, &block, 8);
                const std::uint64_t high = block & 0x8080808080808080u;
                const std::size_t ascii = high == 0 ? 8 : std::countr_zero(high) / 8;
                read += ascii;
                write += ascii;
            } else {
                data[write++] = byte;
                ++read;
            }
            continue;
        }
        char32_t character = 0;
        if (byte >= 0xE1 && byte <= 0xEC && read + 2 < size && isContinuation(data[read + 1]) &&
            isContinuation(data[read + 2])) {
            // Blocks, shades and frames (U+2500-U+259F): three bytes that need no further check.
            character = char32_t(byte & 0x0F) << 12 | char32_t(data[read + 1] & 0x3F) << 6 |
                        (data[read + 2] & 0x3F);
            read += 3;
        } else if (const std::size_t length = decodeSequence(data + read, size - read, character)) {
            read += length;
        } else if (!last && sequenceContinues(data + read, size - read)) {
            break;
        } else {
            if (tally) {
                if (!tally->bearsStray())
                    return {read, write, true};
                ++tally->strays;
            }
            addRawByte(wide, write);
            data[write++] = byte;
            ++read;
            continue;
        }
        if (tally)
            ++tally->sequences;
        // Every character decoded from a sequence is U+0080 or above.
        const unsigned char shown = highByte(bytes, character);
        if (shown == 0)
            wide.push_back({static_cast<std::uint32_t>(write), character});
        data[write++] = shown;
    }
    return {read, write, false};
}

void addRawByte(WideChars& wide, std::size_t offset)
{
    if (!wide.empty() && (wide.back().character & kRawBytes) != 0 &&
        wide.back().offset + (wide.back().character & ~kRawBytes) == offset) {
        ++wide.back().character;
        return;
    }
    wide.push_back({static_cast<std::uint32_t>(offset), kRawBytes | 1});
}

void decodeInPlace(std::string& text, Encoding encoding, WideChars& wide)
{
    wide.clear();
    Encoding marked = Encoding::Cp437;
    if (encoding == Encoding::Utf8) {
        const std::size_t mark =
            byteOrderMark(text, marked) == 3 && marked == Encoding::Utf8 ? 3 : 0;
        const Utf8Decoded decoded =
            decodeUtf8(text.data() + mark, text.size() - mark, nullptr, true, wide);
        text.erase(0, mark);
        text.resize(decoded.written);
        return;
    }
    const auto& bytes = cp437::glyphBytes();
    for (char& at : text) {
        const auto byte = static_cast<unsigned char>(at);
        if (byte < 0x80)
            continue;
        const char32_t character = from1252(byte);
        const unsigned char shown = highByte(bytes, character);
        if (shown == 0)
            wide.push_back({static_cast<std::uint32_t>(&at - text.data()), character});
        at = static_cast<char>(shown);
    }
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out = unicode::utf16ToUtf8(bytes, bigEndian, unicode::LoneSurrogate::Replace);
    if (bytes.size() % 2 != 0)
        out += bytes.back();
    return out;
}

bool looksBigEndian(std::string_view bytes)
{
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        evenZeros += bytes[i] == '\0' ? 1 : 0;
        oddZeros += bytes[i + 1] == '\0' ? 1 : 0;
    }
    return evenZeros > oddZeros;
}

char32_t shownCharacter(std::string_view text, const WideChars& wide, Encoding encoding,
                        std::size_t offset)
{
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte == 0)
        return wideCharAt(wide, offset);
    if (encoding != Encoding::Cp437 && byte < 0x80)
        return byte;
    return cp437::toUnicode(byte);
}

std::string encodeShown(std::string_view text, const WideChars& wide, Encoding encoding,
                        std::size_t from, std::size_t length)
{
    if (encoding == Encoding::Cp437)
        return std::string(text.substr(from, length));
    std::string out;
    out.reserve(encoding == Encoding::Windows1252 ? length : 2 * length);
    const auto entryEnd = [](const WideChar& entry) {
        return entry.offset +
               ((entry.character & kRawBytes) != 0 ? entry.character & ~kRawBytes : 1);
    };
    // The entries walked beside the text: the first that ends after from.
    auto entry = std::lower_bound(wide.begin(), wide.end(), from,
                                  [](const WideChar& w, std::size_t o) { return w.offset < o; });
    if (entry != wide.begin() && entryEnd(entry[-1]) > from)
        --entry;
    for (std::size_t i = from; i < from + length; ++i) {
        while (entry != wide.end() && entryEnd(*entry) <= i)
            ++entry;
        const bool kept = entry != wide.end() && entry->offset <= i;
        if (kept && (entry->character & kRawBytes) != 0) {
            out += text[i];
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const char32_t character = byte == 0     ? (kept ? entry->character : 0)
                                   : byte < 0x80 ? byte
                                                 : cp437::toUnicode(byte);
        switch (encoding) {
        case Encoding::Utf8:
            unicode::appendUtf8(out, character);
            break;
        case Encoding::Utf16Le:
        case Encoding::Utf16Be:
            unicode::appendUtf16(out, character, encoding == Encoding::Utf16Be);
            break;
        default:
            out += to1252(character);
            break;
        }
    }
    return out;
}

char32_t foldCase(char32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs capital and small letter as even and odd, except in the two runs
    // where a lone letter shifts them.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) != 0 ? c + 1 : c;
    return c;
}

} // namespace quellmir
