// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quellmir {

// How a file's bytes become the characters the view shows.
enum class Encoding { Cp437, Utf8, Utf16Le, Utf16Be, Windows1252 };

// What the user asked for: Automatic lets the bytes decide; Utf16 takes its byte order from the
// byte-order mark, or guesses it from where the zero bytes are.
enum class EncodingChoice { Automatic, Cp437, Utf8, Utf16, Windows1252 };

// Why a text is in its encoding: the user chose it, or what in the bytes decided. Code page 437
// is what a DOS text is unless its bytes show otherwise.
enum class EncodingReason {
    Chosen,
    ByteOrderMark,
    Utf8Sequences,
    Windows1252Letters,
    Windows1252Punctuation,
    Cp437Default,
};

// "CP437", "UTF-8", "UTF-16LE", "UTF-16BE", "Windows-1252".
const char* encodingName(Encoding encoding);

// A decoded text keeps one byte per character, as a code page 437 file does: a character that
// code page 437 has is its byte (below 0x80 the character itself, so controls stay controls), and
// every other character is a NUL byte with the character kept here, by offset. A NUL byte with no
// entry is a NUL of the file.
//
// An entry whose character has kRawBytes set is no character but a run of stray bytes: the
// (character & ~kRawBytes) bytes from offset are bytes of the file that no sequence of its
// encoding took (a lone 0xFF in UTF-8, the odd last byte of UTF-16). They stay in the text as they
// are, show as their code page 437 glyphs and encode back as themselves.
struct WideChar {
    std::uint32_t offset;
    char32_t character;
    bool operator==(const WideChar&) const = default;
};
using WideChars = std::vector<WideChar>;

inline constexpr char32_t kRawBytes = char32_t{1} << 31;

// The character kept for the NUL at offset, or 0 when it is a NUL of the file.
char32_t wideCharAt(const WideChars& wide, std::size_t offset);

// Stray bytes against multi-byte sequences in bytes that are UTF-8 but for a few stray bytes (a
// byte no valid sequence takes): a stray byte is borne when the bytes before it have at least 16
// sequences for every stray byte among them, and the whole text when it ends so.
struct Utf8Tally {
    std::uint64_t sequences = 0;
    std::uint64_t strays = 0;
    // Whether one more stray byte may come now; every text's first stray byte may.
    bool bearsStray() const { return 16 * strays <= sequences; }
    // Whether bytes that ended here are UTF-8.
    bool isUtf8() const { return sequences > 0 && 16 * strays <= sequences; }
};

// Decides a file's encoding from its bytes in one pass, piece by piece as they are read.
//
// A UTF-8 or UTF-16 byte-order mark decides. Otherwise bytes that are valid UTF-8 but for a few
// stray bytes (Utf8Tally) and hold at least one multi-byte sequence are UTF-8. Otherwise the bytes
// of 0x80 and above are weighed, from the first stray byte on and for at most kWeighedBytes bytes:
// inside words (runs of letters and such bytes that hold at least two ASCII letters and no more
// high bytes than letters), a byte that is an accented letter in Windows-1252 (0xC0-0xFF) counts
// for it, one that is an accented letter in code page 437 (0x80-0xA5) counts for code page 437;
// outside words, frame and block bytes (0xB0-0xDF) are art. A byte of 0x91-0x97 between two
// letters, or between a letter and any other ASCII byte, or after a sentence's punctuation
// (".,;:!?") before a blank or a line break (0x96 and 0x97 also between two blanks or two
// digits), on a line without art, is Windows-1252 punctuation (quotes, apostrophe, bullet,
// dashes) and counts for it. Windows-1252 needs at least three of its bytes, more than twice those
// of code page 437 and four times as many as art bytes, or punctuation among high bytes that all
// count for it; anything else stays code page 437.
class EncodingDetector {
public:
    // How far the weighing looks, from the first stray byte: enough for any file's prose, and a
    // bound on what detection costs a file of any size.
    static constexpr std::uint64_t kWeighedBytes = std::uint64_t{1} << 20;

    void feed(const char* bytes, std::size_t size);
    Encoding result() const;
    // What decided result().
    EncodingReason reason() const;
    // Whether further bytes can no longer change the result.
    bool decided() const;
    // Whether the bytes so far are UTF-8 with at least one multi-byte sequence in them, their
    // stray bytes borne.
    bool looksUtf8() const { return m_utf8Possible && m_utf8.sequences > 0; }

private:
    std::pair<Encoding, EncodingReason> decide() const;
    // Follows UTF-8 over the bytes, counting sequences and stray bytes until a stray byte is one
    // too many; returns the offset of the first stray byte, or size when there is none.
    std::size_t validateUtf8(const unsigned char* data, std::size_t size);
    // Counts one stray byte; false when it is one too many.
    bool countStray();
    void weighWords(const unsigned char* data, std::size_t size);
    // Whether the art weighed so far outweighs any prose still to come.
    bool artDecides() const;
    // Whether the bytes, were they to end here, are UTF-8.
    bool endsAsUtf8() const;
    // Counts the byte of 0x91-0x97 waiting in m_punctuation, now that the byte after it is known.
    void settlePunctuation(unsigned char next);
    void endWord();
    void endLine();

    // The last bytes before the weighing starts, for the word the first stray byte may end in.
    static constexpr std::size_t kRecent = 32;
    std::string m_recent;
    std::uint64_t m_seen = 0;
    unsigned char m_head[3] = {};
    // UTF-8: the start of a sequence the end of the last piece cut.
    unsigned char m_cut[3] = {};
    std::size_t m_cutLength = 0;
    Utf8Tally m_utf8;
    bool m_utf8Possible = true;
    // Weighing: whether it has started, and how many bytes it has looked at.
    bool m_weighing = false;
    std::uint64_t m_weighed = 0;
    // The byte before the next one weighed, a line break at the start.
    unsigned char m_previous = '\n';
    // A byte of 0x91-0x97 waiting for the byte after it, and the byte before it.
    unsigned char m_punctuation = 0;
    unsigned char m_beforePunctuation = 0;
    // The word under way: its ASCII letters, and the high bytes that vote when it ends.
    std::size_t m_wordLetters = 0;
    std::size_t m_wordHigh = 0;
    std::size_t m_word1252 = 0;
    std::size_t m_word437 = 0;
    std::size_t m_wordArt = 0;
    std::size_t m_wordPunctuation = 0;
    // The line under way: whether it has art, and the punctuation in it that counts unless it has.
    bool m_lineArt = false;
    std::size_t m_linePunctuation = 0;
    // Punctuation on its own: a dash between blanks or digits, a quote after a full stop.
    std::size_t m_lineMarks = 0;
    // The high bytes weighed, and what they counted for.
    std::size_t m_high = 0;
    std::size_t m_votes1252 = 0;
    std::size_t m_votes437 = 0;
    std::size_t m_punctuationVotes = 0;
    std::size_t m_art = 0;
};

// The byte-order mark bytes start with, if any (UTF-8, UTF-16LE or UTF-16BE), and its length.
std::size_t byteOrderMark(std::string_view bytes, Encoding& encoding);

// How far decodeUtf8() came: the bytes it read, the bytes it wrote in their place, and whether it
// stopped at a stray byte that was one too many.
struct Utf8Decoded {
    std::size_t read;
    std::size_t written;
    bool invalid;
};

// Turns UTF-8 text[0, size) into the one-byte-per-character form in place, a piece of a file at a
// time: characters code page 437 lacks go into wide by their offset in what was written. Unless
// the piece is the last, a sequence its end cuts is left unread for the next piece to finish. A
// stray byte stays what it is (a kRawBytes entry in wide); with a tally, sequences and stray
// bytes are counted into it, and decoding stops before a stray byte it cannot bear.
Utf8Decoded decodeUtf8(char* text, std::size_t size, Utf8Tally* tally, bool last, WideChars& wide);

// Marks the byte at offset as a stray byte of the file (see kRawBytes), after any entry before it.
void addRawByte(WideChars& wide, std::size_t offset);

// Turns text whose line breaks are already CR LF from UTF-8 (after a byte-order mark, if it
// starts with one) or Windows-1252 into the one-byte-per-character form, in place: the text only
// shrinks. Bytes that are no valid UTF-8 stay what they are, as decodeUtf8() keeps them.
void decodeInPlace(std::string& text, Encoding encoding, WideChars& wide);

// UTF-16 bytes (after their byte-order mark, if any) as UTF-8; an unpaired surrogate becomes
// U+FFFD, and a last odd byte follows as it is, for the UTF-8 decoder to keep as a stray byte.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Which byte order UTF-16 bytes without a mark are more likely in: big-endian when more zero
// bytes sit at even offsets than at odd ones.
bool looksBigEndian(std::string_view bytes);

// The character the byte at offset shows, in a text of the given encoding.
char32_t shownCharacter(std::string_view text, const WideChars& wide, Encoding encoding,
                        std::size_t offset);

// The characters of text[from, from + length) in the encoding, as the file held them (without a
// byte-order mark, line breaks CR LF), stray bytes as themselves; for code page 437 the bytes
// themselves.
std::string encodeShown(std::string_view text, const WideChars& wide, Encoding encoding,
                        std::size_t from, std::size_t length);

// Lower case for the letters of Latin-1, Latin Extended-A, Greek and Cyrillic, and of ASCII.
char32_t foldCase(char32_t character);

} // namespace quellmir
