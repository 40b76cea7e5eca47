// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/IniFile.h"

#include "TestFiles.h"
#include "base/Error.h"

#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quellmir {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using namespace test;

// GoogleTest builds a new fixture object for each test, so no test sees the settings file of
// another.
class IniFileTest : public testing::Test {
protected:
    // Everything in the test's folder but the settings file: temporary files left behind.
    std::vector<std::string> strayFiles() const
    {
        std::vector<std::string> names;
        // The iterator does not descend into subfolders and gives entries in no fixed order.
        // Comparing whole paths works because its entries start with m_dir, just as m_path does.
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            if (entry.path() != m_path)
                names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Declaration order matters: m_dir is initialised from m_folder, and m_path from m_dir.
    TestFolder m_folder{"quellmir-ini"};
    const fs::path m_dir = m_folder.path();
    const fs::path m_path = m_dir / "Quellmir.ini";
};

TEST_F(IniFileTest, MissingFileReadsDefaultsAndIsNotCreated)
{
    // Nothing has been written yet, so these reads meet a missing file; the last check of the test
    // shows that neither opening nor reading created it.
    IniFile file(m_path.string());
    EXPECT_EQ(file.readString("Main", "Key", "fallback"), "fallback");
    EXPECT_EQ(file.readInteger("Window", "Left", 5), 5);
    EXPECT_TRUE(file.readBool("Main", "Copy", true));
    EXPECT_FALSE(file.readBool("Main", "Copy", false));
    // Here the folder is missing as well, which must also give the default and not an error.
    EXPECT_EQ(IniFile((m_dir / "no-folder" / "Quellmir.ini").string()).readInteger("A", "B", 7), 7);
    EXPECT_FALSE(fs::exists(m_path));
}

TEST_F(IniFileTest, FindsValuesAsTheProfileFunctionsDo)
{
    struct Case {
        const char* name;
        std::string contents;
        std::string expected; // "<default>" when the key should be missing
    };
    // Blanks are trimmed before quotes are stripped, and stripping happens once. So blanks inside
    // quotes survive, and a value with doubled quotes keeps the inner pair. Where names repeat,
    // the first section and the first key in it decide, even if the key stands only in a later
    // section of the same name.
    const Case cases[] = {
        {"plain", "[Main]\r\nKey=v\r\n", "v"},
        {"names match without case", "[mAIN]\r\nkEY=v\r\n", "v"},
        {"blanks around names and value", "  [ Main ]  \r\n\t Key \t=  v w \t\r\n", "v w"},
        {"text after the header's bracket", "[Main] ; the main section\r\nKey=v\r\n", "v"},
        {"LF lines", "[Main]\nKey=v\n", "v"},
        {"no line break at the end", "[Other]\r\nKey=x\r\n[Main]\r\nKey=v", "v"},
        {"nothing after the equals sign", "[Main]\r\nKey=\r\n", ""},
        {"an equals sign in the value", "[Main]\r\nKey=a=b\r\n", "a=b"},
        {"one pair of double quotes stripped", "[Main]\r\nKey=\" v \"\r\n", " v "},
        {"single quotes too", "[Main]\r\nKey='v'\r\n", "v"},
        {"only one pair", "[Main]\r\nKey=\"\"v\"\"\r\n", "\"v\""},
        {"unmatched quotes kept", "[Main]\r\nKey=\"v'\r\n", "\"v'"},
        {"a lone quote kept", "[Main]\r\nKey=\"\r\n", "\""},
        {"empty quotes", "[Main]\r\nKey=\"\"\r\n", ""},
        {"byte order mark skipped", "\xEF\xBB\xBF[Main]\r\nKey=v\r\n", "v"},
        {"8-bit bytes pass", "[Main]\r\nKey=\xDB\xB2\xB1\r\n", "\xDB\xB2\xB1"},
        {"comments and blank lines between", "[Main]\r\n\r\n; Key=c\r\n\r\nKey=v\r\n", "v"},
        {"first duplicate section wins", "[Main]\r\nKey=v\r\n[Main]\r\nKey=w\r\n", "v"},
        {"a later duplicate section is not read", "[Main]\r\nA=1\r\n[Main]\r\nKey=w\r\n",
         "<default>"},
        {"first duplicate key wins", "[Main]\r\nKey=v\r\nkey=w\r\n", "v"},
        {"key in another section", "[Main]\r\nA=1\r\n[Other]\r\nKey=v\r\n", "<default>"},
        {"key before any section", "Key=v\r\n[Main]\r\nA=1\r\n", "<default>"},
        {"a line without equals sign is no entry", "[Main]\r\nKey\r\n", "<default>"},
        {"a commented-out entry", "[Main]\r\n;Key=v\r\n", "<default>"},
        {"a header without its bracket is no header", "[Main\r\nKey=v\r\n", "<default>"},
        {"a longer key", "[Main]\r\nKeys=v\r\n", "<default>"},
        {"a longer section", "[Main2]\r\nKey=v\r\n", "<default>"},
        {"empty file", "", "<default>"},
    };
    IniFile file(m_path.string());
    for (const Case& c : cases) {
        // Adds the row's name to a failure message; without it, a failed comparison in the loop
        // would not tell which row it was.
        SCOPED_TRACE(c.name);
        writeBytes(m_path, c.contents);
        EXPECT_EQ(file.readString("Main", "Key", "<default>"), c.expected);
    }
}

TEST_F(IniFileTest, ReadsIntegersInTheirEncodings)
{
    // No row's valid number is 42, so a result of 42 can only mean that the value was rejected.
    constexpr int kDefault = 42;
    struct Case {
        const char* value;
        int expected;
    };
    // Decimal values may carry one sign and must fit an int. Hexadecimal ones take no sign and are
    // read as a 32-bit pattern of up to eight significant digits, so $80000000 becomes INT_MIN and
    // $FFFFFFFF becomes -1, while a ninth significant digit gives the default.
    const Case cases[] = {
        {"7", 7},
        {"abc", kDefault},
        {"$FF", 255},
        {"0xFF", 255},
        {"0Xff", 255},
        {"x1F", 31},
        {"X1f", 31},
        {" 12 ", 12},
        {"\" 12 \"", 12}, // blanks inside quotes reach the number and are ignored there too
        {"-0", 0},
        {"+5", 5},
        {"-17", -17},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"99999999999999999999", kDefault},
        {"$FFFFFFFF", -1},
        {"0xFFFFFFFF", -1},
        {"xFFFFFFFF", -1},
        {"$80000000", INT_MIN},
        {"$0000000012345678", 0x12345678}, // leading zeros are not significant digits
        {"$100000000", kDefault},          // nine significant digits
        {"FFFFFFFF", kDefault},            // hexadecimal needs its prefix
        {"$-1", kDefault},
        {"-$1", kDefault},
        {"-0x1", kDefault},
        {"+-1", kDefault},
        {"", kDefault},
        {"$", kDefault},
        {"0x", kDefault},
        {"-", kDefault},
        {"1 2", kDefault},
        {"12abc", kDefault},
        {"$FG", kDefault},
        {"1.0", kDefault},
    };
    IniFile file(m_path.string());
    for (const Case& c : cases) {
        SCOPED_TRACE("Key="s + c.value);
        writeBytes(m_path, "[Main]\r\nKey="s + c.value + "\r\n");
        EXPECT_EQ(file.readInteger("Main", "Key", kDefault), c.expected);
    }
}

TEST_F(IniFileTest, ReadsBooleansAsIntegers)
{
    struct Case {
        const char* value;
        bool whenDefaultOn;
        bool whenDefaultOff;
    };
    // A nonzero number is true and zero is false whatever the default. Text that is no number, the
    // word "true" included, gives the default, which is why each row is read with both defaults.
    const Case cases[] = {
        {"1", true, true},    {"0", false, false},  {"7", true, true},     {"-1", true, true},
        {"$0", false, false}, {"abc", true, false}, {"true", true, false}, {"", true, false},
    };
    IniFile file(m_path.string());
    for (const Case& c : cases) {
        SCOPED_TRACE("Large="s + c.value);
        writeBytes(m_path, "[Main]\r\nLarge="s + c.value + "\r\n");
        EXPECT_EQ(file.readBool("Main", "Large", true), c.whenDefaultOn);
        EXPECT_EQ(file.readBool("Main", "Large", false), c.whenDefaultOff);
    }
}

// A value arrives through a 2048-byte buffer: 2047 characters and the terminating NUL.
TEST_F(IniFileTest, ReadsAtMost2047Characters)
{
    // The alphabet repeats every 26 characters, so text taken from a wrong start differs from the
    // expected prefix unless the shift is a multiple of 26.
    const std::string letters = [] {
        std::string text;
        for (int i = 0; i < 5000; ++i)
            text += static_cast<char>('a' + i % 26);
        return text;
    }();
    IniFile file(m_path.string());
    // The lengths are the longest value that fits, one character more, and one far beyond the
    // buffer.
    for (const std::size_t length : {2047u, 2048u, 5000u}) {
        SCOPED_TRACE(length);
        const std::string value = letters.substr(0, length);
        writeBytes(m_path, "[Main]\r\nKey=" + value + "\r\n");
        EXPECT_EQ(file.readString("Main", "Key", ""), letters.substr(0, 2047));
        // The quotes of a quoted value do not count against the buffer.
        writeBytes(m_path, "[Main]\r\nKey=\"" + value + "\"\r\n");
        EXPECT_EQ(file.readString("Main", "Key", ""), letters.substr(0, 2047));
    }
    // The default passes through the same steps as a stored value: it is cut to 2047 characters
    // and, in the next check, loses its trailing blanks.
    EXPECT_EQ(file.readString("Main", "Missing", letters).size(), 2047u);
    EXPECT_EQ(file.readString("Main", "Missing", "default  "), "default");

    // The cut comes before the number is read: the last digits of a long value are lost.
    struct Case {
        std::size_t zeros;
        int expected;
    };
    // With 2045 zeros the text is 2047 characters long and arrives whole, giving 12. With 2046 the
    // final 2 falls off, leaving 1. With 4998 both digits lie past the cut and zeros remain,
    // giving 0.
    for (const Case& c : {Case{2045, 12}, Case{2046, 1}, Case{4998, 0}}) {
        SCOPED_TRACE(c.zeros);
        writeBytes(m_path, "[Main]\r\nKey=" + std::string(c.zeros, '0') + "12\r\n");
        EXPECT_EQ(file.readInteger("Main", "Key", 42), c.expected);
    }
}

TEST_F(IniFileTest, RereadsTheFileForEveryValue)
{
    IniFile file(m_path.string());
    writeBytes(m_path, "[Main]\r\nKey=1\r\n");
    EXPECT_EQ(file.readInteger("Main", "Key", 0), 1);
    writeBytes(m_path, "[Main]\r\nKey=2\r\n");
    EXPECT_EQ(file.readInteger("Main", "Key", 0), 2);
    file.writeString("Main", "Key", "3");
    writeBytes(m_path, "[Main]\r\nOther=4\r\n");
    file.writeString("Main", "Key", "5");
    EXPECT_EQ(readBytes(m_path), "[Main]\r\nOther=4\r\nKey=5\r\n");
}

TEST_F(IniFileTest, WriteChangesOneLineAndKeepsTheRest)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after; // after writing Main/Key := 1
    };
    const Case cases[] = {
        // The settings file is a Windows file: a new one gets CR LF.
        {"new file", "", "[Main]\r\nKey=1\r\n"},
        {"rewritten where it stands; case, blanks and other lines kept",
         "; Quellmir\r\n\r\n[Tools]\r\nkey=9\r\n\r\n[mAIN]   ; ours\r\n  Other = x \r\n"
         "\tkEY = 0  \r\nLast=\xDB\r\n\r\n[Window]\r\nkey=8\r\n",
         "; Quellmir\r\n\r\n[Tools]\r\nkey=9\r\n\r\n[mAIN]   ; ours\r\n  Other = x \r\n"
         "\tkEY = 1\r\nLast=\xDB\r\n\r\n[Window]\r\nkey=8\r\n"},
        {"quotes and trailing blanks of the old value go", "[Main]\r\nKey=\"0\"  \r\n",
         "[Main]\r\nKey=1\r\n"},
        {"empty old value", "[Main]\r\nKey=\r\n", "[Main]\r\nKey=1\r\n"},
        {"missing key after the section's last entry, before what closes it",
         "[Main]\r\nA=0\r\n; between\r\nB=0\r\n\r\n; window settings\r\n[Window]\r\nKey=0\r\n",
         "[Main]\r\nA=0\r\n; between\r\nB=0\r\nKey=1\r\n\r\n; window settings\r\n[Window]\r\n"
         "Key=0\r\n"},
        {"empty section", "[Main]\r\n[Window]\r\n", "[Main]\r\nKey=1\r\n[Window]\r\n"},
        {"missing section at the end", "[Window]\r\nKey=0\r\n",
         "[Window]\r\nKey=0\r\n[Main]\r\nKey=1\r\n"},
        {"LF file: added lines end in LF", "[Window]\nA=0\n", "[Window]\nA=0\n[Main]\nKey=1\n"},
        {"LF file, key added inside", "[Main]\nA=0\n\n[Window]\n",
         "[Main]\nA=0\nKey=1\n\n[Window]\n"},
        {"LF file starting with a blank line", "\n[Window]\n", "\n[Window]\n[Main]\nKey=1\n"},
        {"LF file, a rewritten line keeps LF", "[Main]\nKey=0\n", "[Main]\nKey=1\n"},
        {"a file's own mixed endings stay", "[Main]\r\nKey=0\n[X]\r\n", "[Main]\r\nKey=1\n[X]\r\n"},
        {"no line break at the end, section added", "[Window]\r\nA=0",
         "[Window]\r\nA=0\r\n[Main]\r\nKey=1\r\n"},
        {"no line break at the end, key added", "[Main]\r\nA=0", "[Main]\r\nA=0\r\nKey=1\r\n"},
        {"no line break after a lone header", "[Main]", "[Main]\r\nKey=1\r\n"},
        {"no line break at the end, LF file", "[Main]\nA=0", "[Main]\nA=0\nKey=1\n"},
        {"no line break at the end, rewritten", "[Main]\r\nKey=0", "[Main]\r\nKey=1"},
        {"first duplicate section gets the key", "[Main]\r\nA=0\r\n[Other]\r\n[Main]\r\nKey=0\r\n",
         "[Main]\r\nA=0\r\nKey=1\r\n[Other]\r\n[Main]\r\nKey=0\r\n"},
        {"first duplicate key rewritten", "[Main]\r\nKey=0\r\nKey=0\r\n",
         "[Main]\r\nKey=1\r\nKey=0\r\n"},
        {"key before any section is not ours", "Key=0\r\n[Main]\r\n",
         "Key=0\r\n[Main]\r\nKey=1\r\n"},
        {"line without equals sign is kept as it is", "[Main]\r\nKey\r\n",
         "[Main]\r\nKey=1\r\nKey\r\n"},
        {"byte order mark kept", "\xEF\xBB\xBF[Main]\r\nKey=0\r\n",
         "\xEF\xBB\xBF[Main]\r\nKey=1\r\n"},
        {"only a byte order mark", "\xEF\xBB\xBF", "\xEF\xBB\xBF[Main]\r\nKey=1\r\n"},
    };
    IniFile file(m_path.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(m_path);
        if (!c.before.empty())
            writeBytes(m_path, c.before);
        file.writeString("Main", "Key", "1");
        EXPECT_EQ(readBytes(m_path), c.after);
        EXPECT_EQ(IniFile::withValue(c.before, "Main", "Key", "1"), c.after);
        EXPECT_EQ(file.readInteger("Main", "Key", 0), 1);
    }
    EXPECT_TRUE(strayFiles().empty());
}

TEST_F(IniFileTest, WritesNamesWithoutTheirBlanksAndValuesAsGiven)
{
    IniFile file(m_path.string());
    file.writeString(" Window ", " Left ", "-300");
    file.writeString("Main", "Name", " as given ");
    EXPECT_EQ(readBytes(m_path), "[Window]\r\nLeft=-300\r\n[Main]\r\nName= as given \r\n");
}

TEST_F(IniFileTest, FailedWriteReportsThePathAndChangesNothing)
{
    const std::string expectedBytes = "[Main]\r\nKey=0\r\n";
    writeBytes(m_path, expectedBytes);

    const fs::path noFolder = m_dir / "missing" / "Quellmir.ini";
    EXPECT_EQ(errorOf([&] { IniFile(noFolder.string()).writeString("Main", "Key", "1"); }),
              "Unable to write to " + noFolder.string());
    EXPECT_FALSE(fs::exists(noFolder.parent_path()));

    // A folder where the file should be: it cannot be read, so it is not replaced either.
    const fs::path folder = m_dir / "folder.ini";
    fs::create_directory(folder);
    EXPECT_EQ(errorOf([&] { IniFile(folder.string()).writeString("Main", "Key", "1"); }),
              "Unable to write to " + folder.string());
    EXPECT_TRUE(fs::is_directory(folder));

    EXPECT_EQ(readBytes(m_path), expectedBytes);
    EXPECT_EQ(strayFiles(), std::vector<std::string>{"folder.ini"});
}

#ifndef _WIN32
TEST_F(IniFileTest, FullDiskLeavesTheOldFileWhole)
{
    const std::string old = "[Main]\r\nKey=0\r\n; " + std::string(100, 'x') + "\r\n";
    writeBytes(m_path, old);
    IniFile file(m_path.string());
    {
        // Room for the file as it is, not for one more byte: the longer value fails midway.
        const FileSizeLimit limit(old.size());
        EXPECT_EQ(errorOf([&] { file.writeString("Main", "Key", "10"); }),
                  "Unable to write to " + m_path.string());
        EXPECT_EQ(readBytes(m_path), old);
        EXPECT_TRUE(strayFiles().empty());
        // A value of the same length fits.
        file.writeString("Main", "Key", "1");
    }
    EXPECT_EQ(readBytes(m_path), "[Main]\r\nKey=1\r\n; " + std::string(100, 'x') + "\r\n");
}

TEST_F(IniFileTest, ReplacementKeepsPermissionsAndLinks)
{
    writeBytes(m_path, "[Main]\r\nKey=0\r\n");
    fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    IniFile file(m_path.string());
    file.writeString("Main", "Key", "1");
    EXPECT_EQ(fs::status(m_path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A settings file that is a link to one kept elsewhere stays a link.
    const fs::path elsewhere = m_dir / "elsewhere.ini";
    fs::rename(m_path, elsewhere);
    fs::create_symlink(elsewhere.filename(), m_path);
    file.writeString("Main", "Key", "0");
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(readBytes(elsewhere), "[Main]\r\nKey=0\r\n");
}
#endif

// Copies of the program closing together each read the file, add their entries and replace it;
// the lock makes every read see the last write, so no copy's entries are lost. Threads stand for
// the copies: each takes the lock through a handle of its own, as another process would.
TEST_F(IniFileTest, WritersAtOnceLoseNoEntry)
{
    constexpr int kWriters = 4;
    constexpr int kWritesEach = 12;
    // Without the lock Windows also refuses some of the renames: the file is open in another
    // writer's read.
    std::atomic<int> failed = 0;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        // The writer number is captured by value because the loop goes on changing it while
        // threads run. The counter can be captured by reference since the threads are joined
        // before it goes out of scope.
        writers.emplace_back([this, writer, &failed] {
            IniFile file(m_path.string());
            for (int write = 0; write < kWritesEach; ++write) {
                // An exception that leaves a thread's function ends the whole program, so a failed
                // write is counted here and reported after the join.
                try {
                    // Keys run from W0N0 to W3N11, 48 in all and none shared, so an absent key
                    // means a lost entry and not one overwritten on purpose.
                    file.writeEntries(
                        {{"Main", "W" + std::to_string(writer) + "N" + std::to_string(write),
                          "1"}});
                } catch (const Error&) {
                    ++failed;
                }
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    // Checked apart from the missing entries, to tell a write that reported failure from one that
    // seemed to succeed but was lost.
    EXPECT_EQ(failed, 0);

    const IniFile file(m_path.string());
    int missing = 0;
    for (int writer = 0; writer < kWriters; ++writer) {
        // A key that is absent reads as the empty default, which differs from "1"; the comparison
        // then adds one to the count.
        for (int write = 0; write < kWritesEach; ++write)
            missing +=
                file.readString("Main", "W" + std::to_string(writer) + "N" + std::to_string(write),
                                "") != "1";
    }
    EXPECT_EQ(missing, 0);
    // Whatever the lock and the replacements use, nothing may stay behind beside the settings
    // file.
    EXPECT_TRUE(strayFiles().empty());
}

} // namespace
} // namespace quellmir
