#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// How a file's bytes become the characters the view shows.
enum class Encoding { Cp437, Utf8, Utf16Le, Utf16Be, Windows1252 };

// What the user asked for: Automatic lets the bytes decide; Utf16 takes its byte order from the
// byte-order mark, or guesses it from where the zero bytes are.
enum class EncodingChoice { Automatic, Cp437, Utf8, Utf16, Windows1252 };

// "CP437", "UTF-8", "UTF-16LE", "UTF-16BE", "Windows-1252".
const char* encodingName(Encoding encoding);

// A decoded text keeps one byte per character, as a code page 437 file does: a character that
// code page 437 has is its byte (below 0x80 the character itself, so controls stay controls), and
// every other character is a NUL byte with the character kept here, by offset. A NUL byte with no
// entry is a NUL of the file.
struct WideChar {
    std::uint32_t offset;
    char32_t character;
    bool operator==(const WideChar&) const = default;
};
using WideChars = std::vector<WideChar>;

// The character kept for the NUL at offset, or 0 when it is a NUL of the file.
char32_t wideCharAt(const WideChars& wide, std::size_t offset);

// Decides a file's encoding from its bytes in one pass, piece by piece as they are read.
//
// A UTF-8 or UTF-16 byte-order mark decides. Otherwise bytes that are valid UTF-8 and hold at
// least one multi-byte sequence are UTF-8. Otherwise the bytes of 0x80 and above are weighed:
// inside words (runs of letters and such bytes that hold at least two ASCII letters and no more
// high bytes than letters), a byte that is an accented letter in Windows-1252 (0xC0-0xFF, and
// its apostrophe 0x92) counts for it, one that is an accented letter in code page 437 (0x80-0xA5)
// counts for code page 437; outside words, frame and block bytes (0xB0-0xDF) are art. Windows-1252
// needs at least three of its letters, more than twice those of code page 437 and four times as
// many as art bytes; anything else stays code page 437.
class EncodingDetector {
public:
    void feed(const char* bytes, std::size_t size);
    Encoding result() const;
    // Whether further bytes can no longer change the result.
    bool decided() const;
    // Whether the bytes so far are UTF-8 with at least one multi-byte sequence in them.
    bool looksUtf8() const { return m_utf8Valid && m_multiByte; }

private:
    // Follows UTF-8 over the bytes; where they stop being UTF-8, the offset of that byte.
    std::size_t validateUtf8(const unsigned char* data, std::size_t size);
    void weighWords(const unsigned char* data, std::size_t size);
    void endWord();

    // The last bytes while they are still UTF-8, for the word they may end in.
    static constexpr std::size_t kRecent = 32;
    std::string m_recent;
    std::uint64_t m_seen = 0;
    unsigned char m_head[3] = {};
    // UTF-8: the start of a sequence the end of the last piece cut.
    unsigned char m_cut[3] = {};
    std::size_t m_cutLength = 0;
    bool m_utf8Valid = true;
    bool m_multiByte = false;
    // The word under way: its ASCII letters, and the high bytes that vote when it ends.
    std::size_t m_wordLetters = 0;
    std::size_t m_wordHigh = 0;
    std::size_t m_word1252 = 0;
    std::size_t m_word437 = 0;
    std::size_t m_wordArt = 0;
    std::size_t m_votes1252 = 0;
    std::size_t m_votes437 = 0;
    std::size_t m_art = 0;
};

// The byte-order mark bytes start with, if any (UTF-8, UTF-16LE or UTF-16BE), and its length.
std::size_t byteOrderMark(std::string_view bytes, Encoding& encoding);

// How far decodeUtf8() came: the bytes it read, the bytes it wrote in their place, and whether it
// stopped at a byte that is no UTF-8.
struct Utf8Decoded {
    std::size_t read;
    std::size_t written;
    bool invalid;
};

// Turns UTF-8 text[0, size) into the one-byte-per-character form in place, a piece of a file at a
// time: characters code page 437 lacks go into wide by their offset in what was written. Unless
// the piece is the last, a sequence its end cuts is left unread for the next piece to finish.
// A byte that is no UTF-8 stops a strict decoder; otherwise it stays what it is, shown as its
// code page 437 glyph.
Utf8Decoded decodeUtf8(char* text, std::size_t size, bool strict, bool last, WideChars& wide);

// Turns text whose line breaks are already CR LF from UTF-8 (after a byte-order mark, if it
// starts with one) or Windows-1252 into the one-byte-per-character form, in place: the text only
// shrinks. Bytes that are no valid UTF-8 stay what they are, shown as their code page 437 glyphs.
void decodeInPlace(std::string& text, Encoding encoding, WideChars& wide);

// UTF-16 bytes (after their byte-order mark, if any) as UTF-8; an unpaired surrogate becomes
// U+FFFD, a last odd byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Which byte order UTF-16 bytes without a mark are more likely in: big-endian when more zero
// bytes sit at even offsets than at odd ones.
bool looksBigEndian(std::string_view bytes);

// The character the byte at offset shows, in a text of the given encoding.
char32_t shownCharacter(std::string_view text, const WideChars& wide, Encoding encoding,
                        std::size_t offset);

// The characters of text[from, from + length) in the encoding, as the file held them (without a
// byte-order mark, line breaks CR LF); for code page 437 the bytes themselves.
std::string encodeShown(std::string_view text, const WideChars& wide, Encoding encoding,
                        std::size_t from, std::size_t length);

// Lower case for the letters of Latin-1, Latin Extended-A, Greek and Cyrillic, and of ASCII.
char32_t foldCase(char32_t character);

} // namespace quellmir
