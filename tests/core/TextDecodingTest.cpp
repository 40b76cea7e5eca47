// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextDecoding.h"

#include "ReferenceText.h"
#include "TestFiles.h"
#include "text/TextLoader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace quellmir {
namespace {

using namespace std::string_literals;
using namespace test;

// The characters a loaded text shows, a NUL of the file as U+0000.
std::u32string shown(const LoadedText& loaded)
{
    std::u32string characters;
    // One step for each byte of the text is one step for each character, as a character outside
    // code page 437 also takes a single byte there.
    for (std::size_t i = 0; i < loaded.text.size(); ++i)
        characters += shownCharacter(loaded.text, loaded.wide, loaded.encoding, i);
    return characters;
}

// The search test counts offsets in this text: its lines start at 0, 54, 112 and 177. Adding or
// removing a character here moves the matches expected there.
const std::u32string kCp1252Text =
    U"Veröffentlichung: Größe 4 × 1,44 MB, für Übersetzer.\r\n"
    U"Änderungen gegenüber der letzten Fassung: weiß, süß, Öl.\r\n"
    U"Sortie française : déjà prête, à télécharger, « très » bientôt.\r\n"
    U"Préférences enregistrées ; coût zéro — merci !\r\n";
// As char32_t the emoji is one element, so an index here equals an offset in the loaded text: 9
// for the euro sign, 23 for the emoji.
const std::u32string kWideText = U"Preis: 5 € — gut ✓\r\n日本 😀 naïve Ärger ░▒▓█\r\n";

// The picture of blocks-frames.nfo with a stray byte after "Night Owls", as utf8-stray.nfo has.
std::string withStrayByte(std::string picture)
{
    return picture.insert(picture.find("Night Owls") + 10, "\xff");
}

TEST(TextDecoding, EveryFixtureShowsWhatItsAuthorDrew)
{
    const std::string picture = readBytes(fixture("blocks-frames.nfo"));
    struct Case {
        const char* file;
        Encoding encoding;
        // The text as code page 437 bytes, or (when empty) the characters shown.
        std::string bytes;
        std::u32string characters;
        // The stray bytes kept as they are, by offset and count.
        WideChars raw = {};
    };
    const std::string stray = withStrayByte(picture);
    const std::uint32_t strayAt = static_cast<std::uint32_t>(stray.find('\xff'));
    const Case cases[] = {
        // The same picture in every encoding: the blocks and frames are code page 437's own.
        {"blocks-frames.nfo", Encoding::Cp437, picture, {}},
        {"utf8.nfo", Encoding::Utf8, picture, {}},
        {"utf8-bom.nfo", Encoding::Utf8, picture, {}},
        {"utf16le.nfo", Encoding::Utf16Le, picture, {}},
        {"utf16be.nfo", Encoding::Utf16Be, picture, {}},
        // The record and the 0x1A before it are not shown; a 0x1A elsewhere is.
        {"sauce.nfo", Encoding::Cp437, picture, {}},
        {"eof-mid.nfo",
         Encoding::Cp437,
         "before\x1a"
         "after\r\nnext line\r\n",
         {}},
        {"nul-inside.nfo", Encoding::Cp437, "before the NUL\r\nleft\0right\r\nafter it\r\n"s, {}},
        // Every byte value but NUL and the breaks: art is never misread.
        {"all-bytes.nfo", Encoding::Cp437, readBytes(fixture("all-bytes.nfo")), {}},
        {"cp1252.txt", Encoding::Windows1252, {}, kCp1252Text},
        {"cp1252-quotes.txt",
         Encoding::Windows1252,
         {},
         U"It’s here: the “Night Owls” release – enjoy.\r\n"},
        {"utf8-wide.nfo", Encoding::Utf8, {}, kWideText},
        // One stray byte among the picture's hundreds of sequences: still UTF-8, the byte kept
        // as it is and shown as its code page 437 glyph.
        {"utf8-stray.nfo", Encoding::Utf8, stray, {}, {{strayAt, kRawBytes | 1}}},
        // UTF-16's odd last byte, the same.
        {"utf16le-odd.nfo",
         Encoding::Utf16Le,
         picture + "\xdb",
         {},
         {{static_cast<std::uint32_t>(picture.size()), kRawBytes | 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const LoadedText loaded = loadText(fixture(c.file));
        EXPECT_EQ(loaded.encoding, c.encoding);
        if (c.bytes.empty()) {
            EXPECT_TRUE(shown(loaded) == c.characters);
        } else {
            EXPECT_EQ(loaded.text, c.bytes);
            EXPECT_TRUE(loaded.wide == c.raw);
        }
    }
    const LoadedText strayed = loadText(fixture("utf8-stray.nfo"));
    EXPECT_EQ(shownCharacter(strayed.text, strayed.wide, strayed.encoding, strayAt), U'\u00a0');
}

TEST(TextDecoding, CharactersCodePage437LacksAreKeptBeside)
{
    const LoadedText loaded = loadText(fixture("utf8-wide.nfo"));
    std::u32string kept;
    for (const WideChar& wide : loaded.wide) {
        // The text holds a NUL as a placeholder at the offset. A NUL of the file looks the same
        // there, so only the list tells the two apart.
        EXPECT_EQ(loaded.text[wide.offset], '\0');
        // Appending in list order also checks that the entries follow the order of the text.
        kept += wide.character;
    }
    EXPECT_TRUE(kept == U"€—✓日本😀");
    // ä, Ä and the shades are code page 437 bytes.
    EXPECT_NE(loaded.text.find("na\x8bve \x8erger \xb0\xb1\xb2\xdb"), std::string::npos);
}

TEST(TextDecoding, ChosenEncodingOverridesTheBytes)
{
    struct Case {
        const char* file;
        // The choice names UTF-16 without a byte order, while the resulting encoding has one, so
        // loading still has to find the order.
        EncodingChoice choice;
        Encoding encoding;
        std::string bytes; // the text as code page 437 bytes
    };
    const std::string utf8 = readBytes(fixture("utf8.nfo"));
    const std::string cp1252 = readBytes(fixture("cp1252.txt"));
    // Read as code page 437, nothing is decoded: each byte of a UTF-8 sequence is a character of
    // its own, and the three bytes of the mark become text. In the UTF-16 case the file's mark
    // settles the order.
    const Case cases[] = {
        {"utf8.nfo", EncodingChoice::Cp437, Encoding::Cp437, utf8},
        {"utf8-bom.nfo", EncodingChoice::Cp437, Encoding::Cp437, "\xef\xbb\xbf" + utf8},
        // Bytes that are no UTF-8 stay what they are.
        {"cp1252.txt", EncodingChoice::Utf8, Encoding::Utf8, cp1252},
        {"utf16be.nfo", EncodingChoice::Utf16, Encoding::Utf16Be,
         readBytes(fixture("blocks-frames.nfo"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const LoadedText loaded = loadText(fixture(c.file), c.choice);
        EXPECT_EQ(loaded.encoding, c.encoding);
        EXPECT_EQ(loaded.text, c.bytes);
    }
    // UTF-16 without a mark: the zero bytes say which order.
    const LoadedText guessed = [] {
        // The folder lives until the lambda returns, so the file is still there while loadText
        // reads it and gone before the checks.
        TestFolder folder("quellmir-decoding");
        const auto path = folder.path() / "nomark.nfo";
        // The zero is the second byte of each pair, so the low byte comes first: little-endian.
        // The s suffix keeps all eight bytes, where a plain literal would end after the "A".
        writeBytes(path, "A\0b\0\r\0\n\0"s);
        return loadText(path.string(), EncodingChoice::Utf16);
    }();
    EXPECT_EQ(guessed.encoding, Encoding::Utf16Le);
    EXPECT_EQ(guessed.text, "Ab\r\n");
}

// Files of several read pieces are decoded as they are read: sequences cut by the end of every
// piece, lone line breaks and NULs of the file before characters kept beside, bytes that stop
// being UTF-8 late in the file or a sequence the file ends in. Each loads as deciding on and
// decoding the whole text at once gives, line index included.
TEST(TextDecoding, LargeFilesDecodeAsTheWholeTextDoes)
{
    const std::string tokens[] = {"a",
                                  "Z",
                                  " ",
                                  " ",
                                  "\r",
                                  "\n",
                                  "\r\n",
                                  "\0"s,
                                  "\xe2\x96\x88",
                                  "\xe2\x95\x90",
                                  "\xc3\xb6",
                                  "\xe2\x80\xa6",
                                  "\xe6\x97\xa5",
                                  "\xf0\x9f\x98\x80"};
    std::mt19937 random(20261216);
    std::string utf8;
    constexpr std::size_t kPiece = 128 * 1024;
    while (utf8.size() < 3 * kPiece + 5000) {
        // A four-byte sequence across the end of every read piece, cut after one to three bytes.
        const std::size_t piece = (utf8.size() / kPiece + 1) * kPiece;
        if (piece - utf8.size() == 1 + piece / kPiece % 3)
            utf8 += "\xf0\x9f\x98\x80";
        utf8 += tokens[random() % std::size(tokens)];
    }
    const std::string prose = "caf\xe9 na\xefve r\xe9sum\xe9 \xe0 d\xe9j\xe0 vu ";
    struct Case {
        const char* name;
        std::string bytes;
        EncodingChoice choice;
    };
    const Case cases[] = {
        {"UTF-8", utf8, EncodingChoice::Automatic},
        {"UTF-8 with a mark", "\xef\xbb\xbf" + utf8 + "\xdb", EncodingChoice::Automatic},
        {"UTF-8 chosen, with a stray byte", utf8 + "\xdb\xdb", EncodingChoice::Utf8},
        {"a stray byte in the third piece", utf8.substr(0, 2 * kPiece + 7) + "\xdb" + utf8,
         EncodingChoice::Automatic},
        // Borne as UTF-8, its text already read when the first sequence comes.
        {"a stray byte pieces before the first sequence",
         std::string(kPiece + 3, 'a') + "\xff" + std::string(kPiece, 'b') + utf8,
         EncodingChoice::Automatic},
        // More stray bytes than the sequences bear, from the second piece on: turned back.
        {"a stray byte for every four sequences",
         utf8.substr(0, kPiece + 11) +
             [] {
                 std::string strays;
                 for (int i = 0; i < 2000; ++i)
                     strays += "\xe2\x96\x88\xc3\xb6\xe2\x95\x90\xc3\xb6 \xdb";
                 return strays;
             }(),
         EncodingChoice::Automatic},
        // Borne all along, too many at the end: turned back when the file has ended.
        {"one stray byte too many at the end", "\xc3\xb6 " + std::string(kPiece, 'c') + "\xdb",
         EncodingChoice::Automatic},
        {"Windows-1252 after UTF-8", utf8 + prose + prose + prose, EncodingChoice::Automatic},
        {"ending in a cut sequence", utf8 + "\xe2\x96", EncodingChoice::Automatic},
    };
    TestFolder folder("quellmir-decoding");
    const auto path = folder.path() / "large.nfo";
    const auto expectLoaded = [&](const LoadedText& loaded, Encoding encoding,
                                  const std::string& text, const WideChars& wide) {
        // Compared as wholes: a failure message that listed these texts would be huge.
        ASSERT_EQ(loaded.encoding, encoding);
        ASSERT_TRUE(loaded.text == text)
            << "differs from offset "
            << std::mismatch(text.begin(), text.end(), loaded.text.begin(), loaded.text.end())
                       .first -
                   text.begin();
        ASSERT_TRUE(loaded.wide == wide);
        ASSERT_TRUE(loaded.lineStarts.empty() || loaded.lineStarts == referenceLineStarts(text));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.bytes);
        EncodingDetector whole;
        whole.feed(c.bytes.data(), c.bytes.size());
        const Encoding encoding =
            c.choice == EncodingChoice::Automatic ? whole.result() : Encoding::Utf8;
        std::string text = referenceText(c.bytes);
        WideChars wide;
        if (encoding != Encoding::Cp437)
            decodeInPlace(text, encoding, wide);
        expectLoaded(loadText(path.string(), c.choice), encoding, text, wide);
    }

    // The same characters in UTF-16, marked or not, ending in a lone surrogate and an odd byte.
    std::string shownText = utf8;
    WideChars shownWide;
    decodeInPlace(shownText, Encoding::Utf8, shownWide);
    for (const Encoding order : {Encoding::Utf16Le, Encoding::Utf16Be}) {
        const bool bigEndian = order == Encoding::Utf16Be;
        const std::string units = encodeShown(shownText, shownWide, order, 0, shownText.size()) +
                                  (bigEndian ? "\xd8\x3d" : "\x3d\xd8") + "x";
        std::string text = referenceText(utf16ToUtf8(units, bigEndian));
        WideChars wide;
        decodeInPlace(text, Encoding::Utf8, wide);
        // The odd last byte, "x", is kept as the file's byte.
        addRawByte(wide, text.size() - 1);
        for (const bool marked : {true, false}) {
            SCOPED_TRACE(std::string(encodingName(order)) + (marked ? " marked" : ""));
            writeBytes(path, (marked ? (bigEndian ? "\xfe\xff" : "\xff\xfe") : "") + units);
            expectLoaded(
                loadText(path.string(), marked ? EncodingChoice::Automatic : EncodingChoice::Utf16),
                order, text, wide);
        }
    }
}

// Full blocks in UTF-8.
std::string blocks(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += "\xe2\x96\x88";
    return text;
}

TEST(TextDecoding, DetectsFromTheBytes)
{
    struct Case {
        const char* name;
        std::string bytes;
        Encoding encoding;
    };
    const Case cases[] = {
        {"ASCII", "plain text\r\n", Encoding::Cp437},
        {"code page 437 art", "\xdb\xdb\xb2\xb1\xb0 Group \xb0\xb1\xb2\xdb\xdb\r\n\xc9\xcd\xbb",
         Encoding::Cp437},
        {"code page 437 German",
         "Gr\x94\xe1"
         "e, \x84nderung, f\x81r, Stra\xe1"
         "e",
         Encoding::Cp437},
        {"Windows-1252 German",
         "Gr\xf6\xdf"
         "e, \xc4nderung, f\xfcr, Stra\xdf"
         "e",
         Encoding::Windows1252},
        {"Windows-1252 apostrophes", "the world\x92s, it\x92s, don\x92t", Encoding::Windows1252},
        // Windows-1252's punctuation alone, once in ASCII prose.
        {"one apostrophe", "Now it\x92s out.\r\n", Encoding::Windows1252},
        {"quotes around a word", "the \x93Night Owls\x94 release", Encoding::Windows1252},
        {"a dash between blanks", "out now \x96 enjoy", Encoding::Windows1252},
        {"a dash between digits",
         "from 1990\x96"
         "2000",
         Encoding::Windows1252},
        {"a quote after a sentence", "He said: \x93Go.\x94\r\nThen", Encoding::Windows1252},
        {"an apostrophe and an accent", "caf\xe9 it\x92s", Encoding::Windows1252},
        {"an apostrophe beside a picture", "it\x92s \xdb\xdb\xdb\xdb\xdb", Encoding::Cp437},
        {"the same bytes as code page 437 letters beside others", "sch\x94n gr\x81n, \x82t\x82",
         Encoding::Cp437},
        {"between a letter and a high byte", "na\x94\x81ve", Encoding::Cp437},
        {"too few accents to tell", "caf\xe9", Encoding::Cp437},
        {"accents beside a picture",
         "caf\xe9 na\xefve d\xe9j\xe0 \xdb\xdb\xdb\xdb \xdf\xdf\xdf\xdf", Encoding::Cp437},
        {"UTF-8",
         "gr\xc3\xb6\xc3\x9f"
         "e \xe2\x96\x88",
         Encoding::Utf8},
        {"UTF-8 cut short at the end", "gr\xc3\xb6\xc3", Encoding::Cp437},
        {"UTF-8 with a stray byte", "gr\xc3\xb6\xdb\xdb", Encoding::Cp437},
        // A stray byte is borne once the bytes before it hold 16 sequences for every stray byte
        // among them, and the file when it ends so.
        {"UTF-8 art with a stray byte", blocks(40) + "\xff" + blocks(40), Encoding::Utf8},
        {"UTF-8 art after a stray byte", "\xff" + blocks(16), Encoding::Utf8},
        {"UTF-8 art with too few sequences for its stray byte", "\xff" + blocks(15),
         Encoding::Cp437},
        {"UTF-8 art with two stray bytes after 16 sequences", blocks(16) + "\xff\xff" + blocks(40),
         Encoding::Utf8},
        {"UTF-8 art with two stray bytes after 15 sequences", blocks(15) + "\xff\xff" + blocks(40),
         Encoding::Cp437},
        // The two bytes of a cut sequence are two stray bytes.
        {"UTF-8 art cut short", blocks(32) + "\xe2\x96", Encoding::Utf8},
        {"UTF-8 art cut short too soon", blocks(31) + "\xe2\x96", Encoding::Cp437},
        {"overlong UTF-8", "\xc0\xaf\xe0\x80\xaf", Encoding::Cp437},
        {"UTF-8 mark", "\xef\xbb\xbfplain", Encoding::Utf8},
        {"UTF-16LE mark",
         "\xff\xfe"
         "a\0"s,
         Encoding::Utf16Le},
        {"UTF-16BE mark", "\xfe\xff\0a"s, Encoding::Utf16Be},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EncodingDetector whole;
        whole.feed(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(whole.result(), c.encoding);
        // Byte by byte, as a file cut into the smallest pieces arrives.
        EncodingDetector pieces;
        for (const char byte : c.bytes)
            pieces.feed(&byte, 1);
        EXPECT_EQ(pieces.result(), c.encoding);
    }
}

// The weighing looks at a bounded part of the file from its first stray byte, so that a file of
// any size costs the same to tell: what comes after that part does not count.
TEST(TextDecoding, WeighsABoundedPartOfTheFile)
{
    const std::string prose = "caf\xe9 na\xefve r\xe9sum\xe9 d\xe9j\xe0 vu\r\n";
    std::string ascii(EncodingDetector::kWeighedBytes, 'a');
    for (std::size_t at = 79; at < ascii.size(); at += 81)
        ascii.replace(at - 1, 2, "\r\n");
    const struct {
        const char* name;
        std::string bytes;
        Encoding encoding;
    } cases[] = {
        {"prose within the part", "\xdb" + prose + ascii, Encoding::Windows1252},
        {"prose past the part", "\xdb\xdb " + ascii + prose + prose, Encoding::Cp437},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EncodingDetector detector;
        detector.feed(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(detector.result(), c.encoding);
        EXPECT_TRUE(detector.decided());
    }
}

// Nothing is lost: stray bytes, in a file found to be UTF-8, in UTF-16's odd last byte or in any
// file read as UTF-8 by choice, copy back as themselves.
TEST(TextDecoding, SelectionCopiesAsTheFileHeldIt)
{
    struct Case {
        const char* file;
        std::size_t mark; // byte-order mark bytes
        EncodingChoice choice = EncodingChoice::Automatic;
    };
    const Case cases[] = {{"utf8-wide.nfo", 0},
                          {"utf8-bom.nfo", 3},
                          {"utf16le.nfo", 2},
                          {"utf16be.nfo", 2},
                          {"cp1252.txt", 0},
                          {"cp1252-quotes.txt", 0},
                          {"sauce.nfo", 0},
                          {"utf8-stray.nfo", 0},
                          {"utf16le-odd.nfo", 2},
                          {"cp1252.txt", 0, EncodingChoice::Utf8},
                          {"all-bytes.nfo", 0, EncodingChoice::Utf8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const LoadedText loaded = loadText(fixture(c.file), c.choice);
        std::string bytes = readBytes(fixture(c.file)).substr(c.mark);
        bytes.resize(bytes.size() - sauceRecordLength(bytes));
        EXPECT_EQ(encodeShown(loaded.text, loaded.wide, loaded.encoding, 0, loaded.text.size()),
                  bytes);
    }
    // A part of a run of stray bytes, from its middle.
    const LoadedText chosen = loadText(fixture("all-bytes.nfo"), EncodingChoice::Utf8);
    const std::size_t at = chosen.text.find('\xb1');
    EXPECT_EQ(encodeShown(chosen.text, chosen.wide, chosen.encoding, at, 2), "\xb1\xb2");
}

} // namespace
} // namespace quellmir
