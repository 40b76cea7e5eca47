// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/IniFile.h"
#include "base/Win32.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// IniFile against the Windows private-profile functions: the same reads and writes go once through
// GetPrivateProfileStringA / GetPrivateProfileIntA / WritePrivateProfileStringA on one file and
// once through IniFile on another, and the values read and the files left behind are compared.

namespace quellmir {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Where Wine's files differ from ours on purpose. Windows edits the file where the entry stands
// and keeps the lines it does not change; so do we. Wine (8.0) parses the whole file and writes it
// back in its own form. Each flag is one such difference; both files are brought into the form
// the flag describes and then compared, and our own bytes are checked in full.
enum Difference : unsigned {
    kSameBytes = 0,
    // Wine writes CR LF everywhere. We keep an LF file (edited on Linux) in LF, added lines too.
    kLineEnds = 1,
    // Wine drops blank lines. We keep them.
    kBlankLines = 2,
    // Wine writes "[name]" and "key=value" with no blanks, and drops what follows "]". We keep a
    // line's blanks; a rewritten entry keeps its key as spelled and the blanks before its value.
    kBlanks = 4,
    // Wine ends the last line with CR LF. A rewritten last line without a line break keeps none.
    kLastLineBreak = 8,
    // Wine counts a comment as an entry, so a new key goes below a comment that closes its
    // section. We put it below the section's last entry: such a comment usually introduces what
    // follows.
    kCommentPlacement = 16,
};

constexpr std::string_view kBlankChars = " \t";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlankChars);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlankChars) - first + 1);
}

// The file as it reads once the differences named are taken out.
std::string withoutDifferences(std::string_view bytes, unsigned differences)
{
    std::string out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t lf = bytes.find('\n', at);
        const std::size_t next = lf == std::string_view::npos ? bytes.size() : lf + 1;
        std::string_view line = bytes.substr(at, next - at);
        at = next;
        std::string_view lineBreak;
        if (line.ends_with("\r\n"))
            lineBreak = "\r\n";
        else if (line.ends_with("\n"))
            lineBreak = "\n";
        line.remove_suffix(lineBreak.size());

        const std::string_view text = trimmed(line);
        if (differences & kBlankLines && text.empty())
            continue;
        if (differences & kCommentPlacement && text.starts_with(';'))
            continue;
        std::string kept(line);
        if (differences & kBlanks) {
            const std::size_t close = text.find(']');
            const std::size_t equals = text.find('=');
            if (text.starts_with('[') && close != std::string_view::npos)
                kept = "[" + std::string(trimmed(text.substr(1, close - 1))) + "]";
            else if (!text.starts_with(';') && equals != std::string_view::npos)
                kept = std::string(trimmed(text.substr(0, equals))) + "=" +
                       std::string(trimmed(text.substr(equals + 1)));
            else
                kept = text;
        }
        if (differences & kLineEnds && !lineBreak.empty())
            lineBreak = "\r\n";
        if (differences & kLastLineBreak && lineBreak.empty())
            lineBreak = "\r\n";
        out.append(kept).append(lineBreak);
    }
    return out;
}

// ASCII text as a UTF-16LE file with its byte-order mark, as Notepad saves "Unicode".
std::string utf16le(std::string_view ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char character : ascii)
        bytes.append({character, '\0'});
    return bytes;
}

// One read or write of a scenario. A read's value is its default.
struct Step {
    enum class Kind { ReadString, ReadInteger, Write };
    Kind kind;
    std::string section;
    std::string key;
    std::string value;
    int defaultInteger = 0;
};

Step readString(std::string section, std::string key, std::string defaultValue)
{
    return {Step::Kind::ReadString, std::move(section), std::move(key), std::move(defaultValue)};
}

Step readInteger(std::string section, std::string key, int defaultValue)
{
    return {Step::Kind::ReadInteger, std::move(section), std::move(key), {}, defaultValue};
}

Step write(std::string section, std::string key, std::string value)
{
    return {Step::Kind::Write, std::move(section), std::move(key), std::move(value)};
}

// What a step gives: the value read, or "" for a write.
std::string throughProfile(const Step& step, const std::string& file)
{
    switch (step.kind) {
    case Step::Kind::ReadString: {
        char buffer[IniFile::kReadLimit];
        const DWORD length =
            GetPrivateProfileStringA(step.section.c_str(), step.key.c_str(), step.value.c_str(),
                                     buffer, sizeof buffer, file.c_str());
        return std::string(buffer, length);
    }
    case Step::Kind::ReadInteger:
        return std::to_string(static_cast<int>(GetPrivateProfileIntA(
            step.section.c_str(), step.key.c_str(), step.defaultInteger, file.c_str())));
    case Step::Kind::Write:
        EXPECT_TRUE(WritePrivateProfileStringA(step.section.c_str(), step.key.c_str(),
                                               step.value.c_str(), file.c_str()));
        return {};
    }
    return {};
}

std::string throughIniFile(const Step& step, const std::string& file)
{
    IniFile ini(file);
    switch (step.kind) {
    case Step::Kind::ReadString:
        return ini.readString(step.section, step.key, step.value);
    case Step::Kind::ReadInteger:
        return std::to_string(ini.readInteger(step.section, step.key, step.defaultInteger));
    case Step::Kind::Write:
        ini.writeString(step.section, step.key, step.value);
        return {};
    }
    return {};
}

struct Scenario {
    const char* name;
    std::optional<std::string> before; // nullopt: there is no file
    std::vector<Step> steps;
    unsigned differences = kSameBytes;
    std::string ours = {}; // our file afterwards, where it differs from Wine's
};

class PrivateProfileTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / (std::string("quellmir-") + info->name() + "-" +
                                             std::to_string(GetCurrentProcessId()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        // Wine keeps recently used files in memory; this lets go of them.
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, nullptr);
        fs::remove_all(m_dir);
    }

    // A file name of its own for every run, so no profile cache sees an older file by the name.
    std::string freshPath(const std::string& stem)
    {
        return (m_dir / (stem + std::to_string(++m_files) + ".ini")).string();
    }

    fs::path m_dir;
    int m_files = 0;
};

TEST_F(PrivateProfileTest, SameReadsAndFilesAsTheProfileFunctions)
{
    const std::string longValue(3000, 'v');
    const std::string cutValue(IniFile::kReadLimit - 1, 'v');
    const std::vector<Scenario> scenarios = {
        {"new file: the settings in the order they are written",
         std::nullopt,
         {readString("Main", "SaveWindow", "1"), write("Main", "SaveWindow", "1"),
          write("Main", "Large", "1"), write("Main", "Icons", "1"), write("Main", "Copy", "1"),
          write("Main", "Esc", "1"), write("Window", "Text", "12632256"),
          write("Window", "BkGrnd", "0"), write("Window", "State", "0"),
          write("Window", "Left", "5"), write("Window", "Top", "5"),
          write("Window", "Width", "600"), write("Window", "Height", "400"),
          readString("Main", "Esc", "0"), readInteger("Window", "Width", 1)}},
        {"no file: reads give the defaults and create nothing",
         std::nullopt,
         {readString("Main", "Copy", "1"), readString("Main", "Copy", "default  "),
          readInteger("Window", "Left", 5), readInteger("Window", "Top", -3)}},
        {"existing entries in a CR LF file",
         "[Main]\r\nSaveWindow=0\r\nLarge=1\r\n[Window]\r\nLeft=300\r\nTop=-20\r\n",
         {readString("Main", "SaveWindow", "1"), readInteger("Window", "Left", 5),
          readInteger("Window", "Top", 5), readString("Window", "Width", "600"),
          write("Main", "SaveWindow", "1"), write("Window", "Left", "1024"),
          write("Main", "Copy", "0"), write("Window", "State", "1"), write("Other", "Key", "value"),
          readString("Main", "Copy", "1"), readInteger("Window", "Left", 5)}},
        {"names in another case",
         "[main]\r\nsavewindow=0\r\n[WINDOW]\r\nLeft=7\r\n",
         {readString("Main", "SaveWindow", "1"), readString("MAIN", "SAVEWINDOW", "1"),
          readInteger("window", "LEFT", 5), write("MAIN", "SaveWindow", "1"),
          write("Main", "Copy", "1"), write("Window", "left", "8"),
          readString("main", "copy", "0")}},
        {"comments",
         "; Quellmir\r\n[Main]\r\n;Copy=1\r\nCopy=0\r\n; window geometry\r\n[Window]\r\n"
         "; left edge\r\nLeft=3\r\n",
         {readString("Main", "Copy", "1"), readInteger("Window", "Left", 5),
          write("Main", "Copy", "1"), write("Main", "Esc", "0"), write("Window", "Left", "4"),
          readString("Main", "Esc", "1")},
         kCommentPlacement,
         "; Quellmir\r\n[Main]\r\n;Copy=1\r\nCopy=1\r\nEsc=0\r\n; window geometry\r\n"
         "[Window]\r\n; left edge\r\nLeft=4\r\n"},
        {"blank lines",
         "\r\n[Main]\r\nCopy=0\r\n\r\n[Window]\r\n\r\nLeft=1\r\n\r\n",
         {readString("Main", "Copy", "1"), readInteger("Window", "Left", 5),
          write("Main", "Copy", "1"), write("Main", "Esc", "1"), write("Window", "Top", "2")},
         kBlankLines,
         "\r\n[Main]\r\nCopy=1\r\nEsc=1\r\n\r\n[Window]\r\n\r\nLeft=1\r\nTop=2\r\n\r\n"},
        {"no line break at the end, entry rewritten",
         "[Main]\r\nCopy=0",
         {readString("Main", "Copy", "1"), write("Main", "Copy", "1")},
         kLastLineBreak,
         "[Main]\r\nCopy=1"},
        {"no line break at the end, entries added",
         "[Main]\r\nCopy=0",
         {write("Main", "Esc", "1"), write("Window", "Left", "5"),
          readString("Main", "Copy", "1")}},
        {"LF file",
         "[Main]\nCopy=0\n[Window]\nLeft=1\n",
         {readString("Main", "Copy", "1"), write("Main", "Copy", "1"), write("Main", "Esc", "1"),
          write("Window", "Top", "2"), write("Other", "Key", "3"), readInteger("Window", "Top", 5)},
         kLineEnds,
         "[Main]\nCopy=1\nEsc=1\n[Window]\nLeft=1\nTop=2\n[Other]\nKey=3\n"},
        {"duplicate sections and keys: the first is read and written",
         "[Main]\r\nCopy=first\r\ncopy=second\r\n[Window]\r\nLeft=1\r\n[main]\r\nCopy=third\r\n"
         "Esc=0\r\n",
         {readString("Main", "Copy", "none"), readString("Main", "Esc", "none"),
          write("Main", "Copy", "1"), write("Main", "Esc", "1"),
          readString("MAIN", "esc", "none")}},
        {"blanks around names and values",
         "[Main]\r\n  Copy = 0 \r\nEsc\t=\t1\r\nLarge =\r\nIcons= \"quoted\" \r\nX = 'a b' \r\n",
         {readString("Main", "Copy", "1"), readString(" Main ", " copy ", "1"),
          readString("Main", "Esc", "0"), readString("Main", "Large", "1"),
          readString("Main", "Icons", "1"), readString("Main", "X", ""),
          readInteger("Main", "Copy", 5), write("Main", "Copy", "1"), write(" Main ", " Esc ", "0"),
          write("Main", "Large", "  padded  "), readString("Main", "Large", "")},
         kBlanks,
         "[Main]\r\n  Copy = 1\r\nEsc\t=\t0\r\nLarge =  padded  \r\nIcons= \"quoted\" \r\n"
         "X = 'a b' \r\n"},
        {"long values are read as 2047 bytes and written whole",
         "[Main]\r\nKey=" + longValue + "\r\n",
         {readString("Main", "Key", ""), write("Main", "Other", longValue),
          readString("Main", "Other", ""), write("Main", "Key", cutValue),
          readString("Main", "Key", "")}},
        {"a section header with blanks",
         "[ Main ]\r\nCopy=0\r\n[Window ]  ; geometry\r\nLeft=1\r\n",
         {readString("Main", "Copy", "1"), readInteger("Window", "Left", 5),
          write("Main", "Esc", "1"), write("Window", "Top", "2"), write("Window", "Left", "3")},
         kBlanks,
         "[ Main ]\r\nCopy=0\r\nEsc=1\r\n[Window ]  ; geometry\r\nLeft=3\r\nTop=2\r\n"},
        {"a UTF-16 file with its byte-order mark stays UTF-16",
         utf16le("[Main]\r\nCopy=0\r\n[Window]\r\nLeft=1\r\n"),
         {readString("Main", "Copy", "1"), readInteger("Window", "Left", 5),
          write("Main", "Copy", "1"), write("Main", "Esc", "0"), write("Window", "Top", "2"),
          write("Other", "Key", "3"), readString("Main", "Esc", "1"),
          readInteger("Window", "Top", 5)}},
    };

    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        const std::string theirs = freshPath("theirs");
        const std::string ours = freshPath("ours");
        if (scenario.before) {
            writeBytes(theirs, *scenario.before);
            writeBytes(ours, *scenario.before);
        }
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            const Step& step = scenario.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1) + ": [" + step.section + "] " + step.key);
            EXPECT_EQ(throughIniFile(step, ours), throughProfile(step, theirs));
        }

        const std::optional<std::string> theirBytes = readBytes(theirs);
        const std::optional<std::string> ourBytes = readBytes(ours);
        ASSERT_EQ(ourBytes.has_value(), theirBytes.has_value());
        if (!ourBytes)
            continue;
        if (scenario.differences == kSameBytes) {
            EXPECT_EQ(*ourBytes, *theirBytes);
        } else {
            EXPECT_EQ(*ourBytes, scenario.ours);
            EXPECT_EQ(withoutDifferences(*ourBytes, scenario.differences),
                      withoutDifferences(*theirBytes, scenario.differences));
        }
    }
}

// The settings file's integers have their own encoding ("$" hexadecimal; a value that is no
// integer as a whole reads as the default), so the program reads them as strings.
// GetPrivateProfileIntA reads the leading digits of anything and gives 0 when there are none.
// The two agree on the plain integers the program writes, and on a missing key.
TEST_F(PrivateProfileTest, IntegersAgreeWithGetPrivateProfileIntWhereTheEncodingAllows)
{
    constexpr int kDefault = 77;
    struct Case {
        const char* value;       // nullptr: no such key
        std::optional<int> ours; // nullopt: what GetPrivateProfileIntA gives
    };
    const Case cases[] = {
        {nullptr, std::nullopt},  {"0", std::nullopt},    {"12632256", std::nullopt},
        {"-20", std::nullopt},    {" 42 ", std::nullopt}, {"2147483647", std::nullopt},
        {"0xFF", std::nullopt},   {"$FF", 255},           {"x1f", 31},
        {"12abc", kDefault},      {"abc", kDefault},      {"", kDefault},
        {"4294967296", kDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        const std::string theirs = freshPath("theirs");
        const std::string ours = freshPath("ours");
        const std::string contents =
            std::string("[Window]\r\n") + (c.value ? std::string("Left=") + c.value + "\r\n" : "");
        writeBytes(theirs, contents);
        writeBytes(ours, contents);
        const int ourValue = IniFile(ours).readInteger("Window", "Left", kDefault);
        if (c.ours)
            EXPECT_EQ(ourValue, *c.ours);
        else
            EXPECT_EQ(ourValue, static_cast<int>(GetPrivateProfileIntA("Window", "Left", kDefault,
                                                                       theirs.c_str())));
    }
}

} // namespace
} // namespace quellmir
