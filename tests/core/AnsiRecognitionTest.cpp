// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiRecognition.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace quellmir {
namespace {

using namespace std::string_literals;
using namespace test;

bool recognised(const std::string& bytes)
{
    return isAnsiArt(bytes, readSauce(bytes));
}

TEST(AnsiRecognitionTest, ArtSequencesMakeAnsiArt)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool ansi;
    };
    const Case cases[] = {
        {"colours", "\x1b[1;31mNight\x1b[0m Owls\r\n", true},
        {"cursor moves and position", "\x1b[2J\x1b[5;10Hx\x1b[3C\xdb", true},
        {"one sequence only", "plain text \x1b[0m\r\n", false},
        {"modes and other sequences are not art", "\x1b[?7h\x1b[?33h\x1b[5S\x1b[1 q text", false},
        {"plain text", "Night Owls\r\n\xdb\xdb\xb1\r\n", false},
        {"stray escapes outweigh the sequences",
         "\x1b[0mab\x1b[1mcd\x1b\x80\x1b\x81\x1b[\x90\x1b\x02", false},
        {"sequences past the prefix are not looked at",
         std::string(kAnsiRecognitionPrefix, 'x') + "\x1b[1m\x1b[0m", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recognised(c.bytes), c.ansi) << c.what;
}

TEST(AnsiRecognitionTest, FixturesAreRecognisedFromTheirBytes)
{
    EXPECT_TRUE(recognised(readBytes(fixture("ansi-packed.nfo"))));
    EXPECT_TRUE(recognised(readBytes(fixture("ansi-wrap.ans"))));
    EXPECT_FALSE(recognised(readBytes(fixture("blocks-frames.nfo"))));
    EXPECT_FALSE(recognised(readBytes(fixture("all-bytes.nfo"))));
    EXPECT_FALSE(recognised(readBytes(fixture("sauce.nfo"))));
    // One ESC [ S among lines of 994 columns of junk.
    EXPECT_FALSE(recognised(readBytes(fixture("ansi-stray.nfo"))));
}

// Random bytes hold an ESC in 256, and now and then a well-formed sequence among them.
TEST(AnsiRecognitionTest, BinaryBytesAreNotArtEvenWithSequencesAmongThem)
{
    std::string binary = noise(180 * 1024, 36);
    binary.insert(1000, "\x1b[1;31m");
    binary.insert(5000, "\x1b[0m");
    EXPECT_FALSE(recognised(binary));
}

TEST(AnsiRecognitionTest, ASauceRecordOfAnsiDecidesAlone)
{
    const std::string record = readBytes(fixture("ansi-wrap.ans"));
    const std::string sauce = record.substr(record.size() - 128 - 5 - 64);
    EXPECT_TRUE(recognised("plain text, no sequences\r\n\x1a" + sauce));
    EXPECT_TRUE(isAnsiArt("plain", readSauce(sauce)));
    EXPECT_FALSE(isAnsiArt("plain", std::nullopt));
}

} // namespace
} // namespace quellmir
