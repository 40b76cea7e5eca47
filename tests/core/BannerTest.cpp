// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome banner is committed DOS bytes (code page 437) drawn by resources/make-banner.py;
// these tests read the bytes as the program embeds them and check the layout the picture keeps.
// Columns are counted from 1, as in the picture's own description.

#include "shell/Product.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr unsigned char kLight = 176;
constexpr unsigned char kMedium = 177;
constexpr unsigned char kDark = 178;
constexpr unsigned char kFull = 219;
constexpr unsigned char kUpperHalf = 223;
constexpr unsigned char kVertical = 186;
constexpr unsigned char kTopRight = 187;
constexpr unsigned char kBottomRight = 188;
constexpr unsigned char kBottomLeft = 200;
constexpr unsigned char kTopLeft = 201;
constexpr unsigned char kHorizontal = 205;

constexpr int kLineCount = 31;
constexpr int kMaxColumns = 53;
constexpr int kBarColumn = 9;
constexpr int kBoxLeft = 11;
constexpr int kBoxRight = 46;

// Both the upward lettering (by column 1-7) and the large name (by line 1-7) fade from full
// blocks at the tops of the letters to light shade at their feet.
constexpr unsigned char kShadeByRow[] = {kFull, kFull, kFull, kDark, kDark, kMedium, kLight};

const std::string kBannerPath = std::string(QUELLMIR_SOURCE_DIR) + "/resources/banner.nfo";

std::string readBytes()
{
    std::ifstream in(kBannerPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines without their CR LF; empty if the file does not end with CR LF.
std::vector<std::string> bannerLines()
{
    const std::string bytes = readBytes();
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (auto end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    if (start != bytes.size())
        return {};
    return lines;
}

// The byte at a column counted from 1; a blank past the end of the line.
unsigned char at(const std::string& line, int column)
{
    return column <= static_cast<int>(line.size()) ? static_cast<unsigned char>(line[column - 1])
                                                   : ' ';
}

// The text from a column counted from 1 to the end of the line.
std::string from(const std::string& line, int column)
{
    return column <= static_cast<int>(line.size()) ? line.substr(column - 1) : std::string();
}

class BannerTest : public testing::Test {
protected:
    void SetUp() override
    {
        lines = bannerLines();
        ASSERT_EQ(lines.size(), std::size_t(kLineCount))
            << kBannerPath << " must hold 31 lines, each ending with CR LF";
    }

    // Line numbers count from 1.
    const std::string& line(int number) const { return lines[number - 1]; }

    std::vector<std::string> lines;
};

TEST_F(BannerTest, LinesFitFiftyThreeColumnsWithoutTabsOrTrailingBlanks)
{
    for (int n = 1; n <= kLineCount; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        const std::string& text = line(n);
        EXPECT_LE(text.size(), std::size_t(kMaxColumns));
        EXPECT_EQ(text.find_first_of("\r\n\t"), std::string::npos);
        EXPECT_TRUE(text.empty() || text.back() != ' ') << "trailing blank";
    }
}

TEST_F(BannerTest, UsesPrintableAsciiAndEveryDrawingGlyph)
{
    const std::set<unsigned char> glyphs = {kLight,      kMedium,   kDark,      kFull,
                                            kUpperHalf,  kVertical, kTopRight,  kBottomRight,
                                            kBottomLeft, kTopLeft,  kHorizontal};
    std::set<unsigned char> seen;
    for (int n = 1; n <= kLineCount; ++n) {
        for (int column = 1; column <= static_cast<int>(line(n).size()); ++column) {
            const unsigned char byte = at(line(n), column);
            if (byte >= 32 && byte <= 126)
                continue;
            EXPECT_TRUE(glyphs.count(byte))
                << "byte " << int(byte) << " at line " << n << ", column " << column;
            seen.insert(byte);
        }
    }
    EXPECT_EQ(seen, glyphs);
}

// Columns 1-7 hold the name turned a quarter left, shaded by column; column 8 is the gap before
// the bar in column 9, and column 10 the gap after it. Line 31 has no bar: its credit starts in
// column 10.
TEST_F(BannerTest, BarDividesTheColumnShadedUpwardLettering)
{
    std::set<int> litColumns;
    for (int n = 1; n <= kLineCount; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        for (int column = 1; column <= 7; ++column) {
            const unsigned char byte = at(line(n), column);
            if (byte == ' ')
                continue;
            EXPECT_EQ(byte, kShadeByRow[column - 1]) << "column " << column;
            litColumns.insert(column);
        }
        EXPECT_EQ(at(line(n), 8), ' ');
        EXPECT_EQ(at(line(n), kBarColumn), n < kLineCount ? kFull : ' ');
        EXPECT_EQ(at(line(n), 10), n < kLineCount ? ' ' : '(');
    }
    EXPECT_EQ(litColumns.size(), 7u) << "the tall letters reach from column 1 to column 7";
    EXPECT_NE(line(kLineCount).substr(0, 7), std::string(7, ' '))
        << "the upward lettering starts on the last line";

    for (int n : {8, 9, 11, 16, 17, 18, 19, 27, 28, 29, 30}) {
        EXPECT_LE(line(n).size(), std::size_t(kBarColumn))
            << "line " << n << " holds only the lettering and the bar";
    }
}

// Lines 1-7 from column 11: the name in large letters shaded by line, where the upper half block
// may stand in for a full block on the lines drawn with full blocks; line 7 ends with the version.
TEST_F(BannerTest, LargeNameIsShadedByLineAndFollowedByTheVersion)
{
    const std::string version = std::string("  ") + quellmir::product::kVersion;
    ASSERT_GE(line(7).size(), 10 + version.size());
    EXPECT_EQ(line(7).substr(line(7).size() - version.size()), version);

    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        std::string letters = from(line(n), 11);
        if (n == 7)
            letters.resize(letters.size() - version.size());
        const unsigned char shade = kShadeByRow[n - 1];
        bool lit = false;
        for (const char c : letters) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == ' ')
                continue;
            lit = true;
            if (byte != shade) {
                EXPECT_TRUE(byte == kUpperHalf && shade == kFull) << "byte " << int(byte);
            }
        }
        EXPECT_TRUE(lit) << "the leading letter stands seven lines tall";
    }
}

TEST_F(BannerTest, AuthorSectionHasTheLabelAndFourLinesOfBlockLetters)
{
    EXPECT_EQ(from(line(10), 10), " Programmer :");
    for (int n = 12; n <= 15; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        EXPECT_EQ(at(line(n), 10), ' ');
        const std::string letters = from(line(n), 11);
        EXPECT_FALSE(letters.empty());
        EXPECT_EQ(letters.find_first_not_of(std::string{' ', char(kFull), char(kUpperHalf)}),
                  std::string::npos);
    }
}

TEST_F(BannerTest, BoxFramesTheHomePageAndMailAddressInOneColumn)
{
    const int inner = kBoxRight - kBoxLeft - 1;
    const auto rule = [&](unsigned char left, unsigned char right) {
        return std::string(1, char(left)) + std::string(inner, char(kHorizontal)) +
               std::string(1, char(right));
    };
    EXPECT_EQ(from(line(20), kBoxLeft), rule(kTopLeft, kTopRight));
    EXPECT_EQ(from(line(26), kBoxLeft), rule(kBottomLeft, kBottomRight));
    for (int n = 20; n <= 26; ++n)
        EXPECT_EQ(at(line(n), 10), ' ') << "line " << n;

    std::vector<std::string> rows;
    for (int n = 21; n <= 25; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        ASSERT_EQ(line(n).size(), std::size_t(kBoxRight));
        EXPECT_EQ(at(line(n), kBoxLeft), kVertical);
        EXPECT_EQ(at(line(n), kBoxRight), kVertical);
        rows.push_back(line(n).substr(kBoxLeft, inner));
    }
    for (int i : {0, 2, 4})
        EXPECT_EQ(rows[i], std::string(inner, ' ')) << "line " << 21 + i << " is an empty row";

    struct Field {
        const std::string& row;
        std::string label;
        std::string value;
    };
    const Field fields[] = {{rows[1], "Home page", quellmir::product::kHomePage},
                            {rows[3], "E-mail", quellmir::product::kEmail}};
    std::set<std::string::size_type> valueColumns;
    for (const Field& field : fields) {
        SCOPED_TRACE(field.label);
        const auto labelAt = field.row.find_first_not_of(' ');
        ASSERT_EQ(field.row.compare(labelAt, field.label.size(), field.label), 0) << field.row;
        const auto valueAt = field.row.find(field.value);
        ASSERT_NE(valueAt, std::string::npos) << field.row;
        const auto padEnd = labelAt + field.label.size();
        EXPECT_EQ(field.row.substr(padEnd, valueAt - padEnd).find_first_not_of(" :"),
                  std::string::npos)
            << "only blanks and a colon between label and value";
        EXPECT_EQ(field.row.find_first_not_of(' ', valueAt + field.value.size()),
                  std::string::npos);
        valueColumns.insert(valueAt);
    }
    EXPECT_EQ(valueColumns.size(), 1u) << "both values start in the same column";
}

TEST_F(BannerTest, CreditNamesTheScriptThatDrewIt)
{
    const std::string tool = "make-banner.py";
    EXPECT_EQ(from(line(kLineCount), 10), "(NFO created with \"" + tool + "\")");
    EXPECT_TRUE(std::filesystem::exists(std::string(QUELLMIR_SOURCE_DIR) + "/resources/" + tool));
}

} // namespace
