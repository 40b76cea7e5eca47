// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Sauce.h"

#include "SauceRecords.h"
#include "TestFiles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {
namespace {

using namespace std::string_literals;
using namespace test;

TEST(SauceTest, ReadsTheWholeRecordAndItsComments)
{
    RecordFields fields;
    fields.commentLines = 2;
    fields.flags = 0x01 | 0x04 | 0x10; // iCE, 9-pixel letters, square pixels
    const std::string tail = comments({"First line", "Second line, by \x80\x81"}) + record(fields);
    const std::string file = "art\r\n\x1a" + tail;
    const std::optional<SauceRecord> sauce = readSauce(file);
    ASSERT_TRUE(sauce);
    EXPECT_EQ(sauce->title, "Night Owls intro");
    EXPECT_EQ(sauce->author, "Quellmir");
    EXPECT_EQ(sauce->group, "Night Owls");
    EXPECT_EQ(sauce->date, "20261215");
    EXPECT_EQ(sauce->fileSize, 1234u);
    EXPECT_TRUE(sauce->isAnsi());
    EXPECT_EQ(sauce->tInfo1, 80u);
    EXPECT_EQ(sauce->tInfo2, 25u);
    EXPECT_EQ(sauce->tInfo3, 7u);
    EXPECT_EQ(sauce->tInfo4, 0xBEEFu);
    EXPECT_TRUE(sauce->iceColours());
    EXPECT_EQ(sauce->letterSpacing(), SauceRecord::LetterSpacing::NinePixels);
    EXPECT_EQ(sauce->aspectRatio(), SauceRecord::AspectRatio::Square);
    EXPECT_EQ(sauce->fontName, "IBM VGA");
    EXPECT_EQ(sauce->comments,
              (std::vector<std::string>{"First line", "Second line, by \x80\x81"}));
    EXPECT_EQ(sauce->length, tail.size() + 1);
}

// The 0x1A before the record is usual, not required; the comment count may lie.
TEST(SauceTest, TakesWhatIsThereOfTheMarkAndTheComments)
{
    RecordFields fields;
    EXPECT_EQ(readSauce("art" + record(fields))->length, 128u);
    EXPECT_EQ(readSauce(record(fields))->length, 128u);

    fields.commentLines = 3;
    const std::optional<SauceRecord> missing = readSauce("art\x1a" + record(fields));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->comments.empty());
    EXPECT_EQ(missing->length, 129u);

    fields.commentLines = 255;
    const std::optional<SauceRecord> cut =
        readSauce("\x1a" + comments({"only one line"}) + record(fields));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->comments.empty());
    EXPECT_EQ(cut->length, 128u);
}

TEST(SauceTest, DamagedOrPartialRecordsAreNone)
{
    const std::string whole = record({});
    EXPECT_TRUE(readSauce(whole));
    EXPECT_FALSE(readSauce(whole.substr(0, 127)));
    EXPECT_FALSE(readSauce(whole + "\r\n"));
    EXPECT_FALSE(readSauce(whole.substr(1)));
    EXPECT_FALSE(readSauce(""));
    EXPECT_FALSE(readSauce(std::string(200, 'x')));
    RecordFields version;
    version.version = "0\x01";
    EXPECT_FALSE(readSauce(record(version)));
    RecordFields type;
    type.dataType = 200;
    EXPECT_FALSE(readSauce(record(type)));
}

TEST(SauceTest, AbsurdFieldsAreReadAsTheyAre)
{
    RecordFields absurd;
    absurd.width = 65535;
    absurd.height = 65535;
    absurd.flags = 0xFF;
    absurd.font = std::string(22, 'F');
    const std::optional<SauceRecord> sauce = readSauce(record(absurd));
    ASSERT_TRUE(sauce);
    EXPECT_EQ(sauce->tInfo1, 65535u);
    EXPECT_EQ(sauce->letterSpacing(), SauceRecord::LetterSpacing::Invalid);
    EXPECT_EQ(sauce->aspectRatio(), SauceRecord::AspectRatio::Invalid);
    EXPECT_EQ(sauce->fontName, std::string(22, 'F'));
}

// iCE colours are a flag of character data only; other types use the bit for something else.
TEST(SauceTest, IceColoursBelongToCharacterData)
{
    RecordFields bitmap;
    bitmap.dataType = 2;
    bitmap.flags = 1;
    EXPECT_FALSE(readSauce(record(bitmap))->iceColours());
}

TEST(SauceTest, TheFixturesRecordsAreRead)
{
    const std::optional<SauceRecord> nfo = readSauce(readBytes(fixture("sauce.nfo")));
    ASSERT_TRUE(nfo);
    EXPECT_EQ(nfo->title, "Quellmir fixture");
    EXPECT_FALSE(nfo->isAnsi());
    EXPECT_EQ(nfo->length, 129u);

    const std::optional<SauceRecord> ans = readSauce(readBytes(fixture("ansi-wrap.ans")));
    ASSERT_TRUE(ans);
    EXPECT_TRUE(ans->isAnsi());
    EXPECT_TRUE(ans->iceColours());
    EXPECT_EQ(ans->comments, std::vector<std::string>{"Rows of 80 cells, wrapped"});
}

} // namespace
} // namespace quellmir
