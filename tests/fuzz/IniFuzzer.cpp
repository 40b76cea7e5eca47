// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file's format: a fuzzed file, then one write of a typed value (integer, boolean or
// string) under a section and key that are either the program's own, ones the file holds, or new.
// Checked against a plain reading of the format:
// - a read after the write gives back what was written;
// - every other entry of the file reads as before, and no line of the old file is lost: the
//   write replaces part of one line or inserts whole lines;
// - a typed read of any entry gives what a plain integer parser makes of its value;
// - the same write through a real file leaves exactly those bytes on disk, and reads back typed.
//
// Layout of an input: the choices are taken from its end, the file is what is left at its front.

#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "base/Error.h"
#include "base/IniFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using quellmir::IniFile;
namespace fs = std::filesystem;

constexpr std::string_view kBlanks = " \t\v\f\r";
constexpr std::size_t npos = std::string_view::npos;

std::string_view trim(std::string_view text)
{
    return trimBlanks(text, kBlanks);
}

std::string lower(std::string_view name)
{
    std::string out(name);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The file read line by line: sections by lower-cased name, each with its entries in order.
struct Entry {
    std::string key; // lower-cased
    std::string value;
};
struct Section {
    std::string name; // lower-cased
    std::vector<Entry> entries;
};

std::vector<Section> parse(std::string_view contents)
{
    if (contents.substr(0, 3) == "\xEF\xBB\xBF")
        contents.remove_prefix(3);
    std::vector<Section> sections;
    while (!contents.empty()) {
        // A line ends at LF, CR LF or a CR alone.
        const std::size_t end = contents.find_first_of("\r\n");
        const std::string_view line = contents.substr(0, end);
        contents.remove_prefix(end == npos                         ? contents.size()
                               : contents.substr(end, 2) == "\r\n" ? end + 2
                                                                   : end + 1);
        const std::string_view text = trim(line);
        if (text.empty() || text.front() == ';')
            continue;
        if (text.front() == '[' && text.find(']') != npos) {
            sections.push_back({lower(trim(text.substr(1, text.find(']') - 1))), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != npos && !sections.empty())
            sections.back().entries.push_back(
                {lower(trim(line.substr(0, equals))), std::string(trim(line.substr(equals + 1)))});
    }
    return sections;
}

// The first section of the name, and in it the first entry of the key.
std::optional<std::string> lookup(const std::vector<Section>& sections, std::string_view section,
                                  std::string_view key)
{
    const std::string s = lower(trim(section));
    const std::string k = lower(trim(key));
    for (const Section& candidate : sections) {
        if (candidate.name != s)
            continue;
        for (const Entry& entry : candidate.entries) {
            if (entry.key == k)
                return entry.value;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Decimal with an optional sign in the signed 32-bit range, or after "$", "x" or "0x" up to 8
// significant hexadecimal digits taken as a 32-bit pattern.
std::optional<int> plainInteger(std::string_view text)
{
    text = trim(text);
    std::string_view digits;
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X"))
        digits = text.substr(2), base = 16;
    else if (text.starts_with("$") || text.starts_with("x") || text.starts_with("X"))
        digits = text.substr(1), base = 16;
    bool negative = false;
    if (base == 10) {
        negative = text.starts_with("-");
        digits = text.substr(text.starts_with("-") || text.starts_with("+") ? 1 : 0);
    }
    if (digits.empty())
        return std::nullopt;
    const std::string_view allowed =
        base == 16 ? std::string_view("0123456789abcdefABCDEF") : std::string_view("0123456789");
    if (digits.find_first_not_of(allowed) != npos)
        return std::nullopt;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    const long long value = digits.empty() ? 0 : std::stoll(std::string(digits), nullptr, base);
    if (base == 16)
        return static_cast<int>(static_cast<std::uint32_t>(value));
    const long long signedValue = negative ? -value : value;
    if (signedValue < INT_MIN || signedValue > INT_MAX)
        return std::nullopt;
    return static_cast<int>(signedValue);
}

// What a read gives for a value: one pair of matching quotes dropped, at most 2047 bytes.
std::string asRead(std::string_view value)
{
    value = trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, IniFile::kReadLimit - 1));
}

// A name as the program could pass one: not empty, no blanks around it, and none of the bytes
// that make a line a header or a comment or end a key.
std::string newName(FuzzedDataProvider& data)
{
    std::string name = data.ConsumeRandomLengthString(12);
    std::erase_if(name, [](char c) {
        return c == '=' || c == '[' || c == ']' || c == ';' || c == '\n' || c == '\r' || c == '\0';
    });
    name = std::string(trim(name));
    return name.empty() ? "Key" : name;
}

std::string withCaseChanged(std::string name, std::uint8_t flips)
{
    for (std::size_t i = 0; i < name.size() && i < 8; ++i) {
        const char c = name[i];
        if ((flips >> i & 1) && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            name[i] = static_cast<char>(c ^ 0x20);
    }
    return name;
}

// The program's own names, a name of the file, or a new one.
std::string chooseName(FuzzedDataProvider& data, const std::vector<std::string>& fromFile,
                       const std::vector<std::string>& own)
{
    const auto kind = data.ConsumeIntegralInRange<int>(0, 3);
    const auto index = data.ConsumeIntegral<std::uint16_t>();
    const auto flips = data.ConsumeIntegral<std::uint8_t>();
    if (kind == 0 || (kind == 1 && fromFile.empty()))
        return withCaseChanged(own[index % own.size()], flips);
    if (kind == 1) {
        const std::string& name = fromFile[index % fromFile.size()];
        // A key that starts as a header or a comment line does is not one the program writes.
        if (!name.empty() && name.front() != '[' && name.front() != ';')
            return withCaseChanged(name, flips);
    }
    return newName(data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto valueKind = data.ConsumeIntegralInRange<int>(0, 2);
    const int integer = data.ConsumeIntegral<int>();
    const auto readKey = data.ConsumeIntegral<std::uint16_t>();
    const bool throughFile = data.ConsumeIntegral<std::uint8_t>() < 16;
    std::vector<std::uint8_t> choices(32);
    for (std::uint8_t& choice : choices)
        choice = data.ConsumeIntegral<std::uint8_t>();
    const std::string contents = data.ConsumeRemainingBytesAsString();

    const std::vector<Section> before = parse(contents);
    std::vector<std::string> sectionNames;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Section& section : before) {
        sectionNames.push_back(section.name);
        for (const Entry& entry : section.entries)
            pairs.emplace_back(section.name, entry.key);
    }
    std::vector<std::string> keys;
    for (const auto& pair : pairs)
        keys.push_back(pair.second);

    FuzzedDataProvider choose(choices.data(), choices.size());
    const std::string section = chooseName(choose, sectionNames, {"Main", "Window"});
    const std::string key = chooseName(choose, keys,
                                       {"SaveWindow", "Large", "Icons", "Copy", "Esc", "Text",
                                        "BkGrnd", "State", "Left", "Top", "Width", "Height"});
    std::string value;
    if (valueKind == 0)
        value = std::to_string(integer);
    else if (valueKind == 1)
        value = integer % 2 ? "1" : "0";
    else
        value = choose.ConsumeRandomLengthString(16);
    std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });

    // A typed read of an entry the file holds.
    if (!pairs.empty()) {
        const auto& [s, k] = pairs[readKey % pairs.size()];
        // Not found when a section of the same name came earlier.
        const std::optional<std::string_view> raw = IniFile::findValue(contents, s, k);
        FUZZ_CHECK(raw == lookup(before, s, k));
        if (raw)
            FUZZ_CHECK(IniFile::toInteger(*raw) == plainInteger(*raw));
    }
    FUZZ_CHECK(IniFile::toInteger(contents) == plainInteger(contents));

    const std::string after = IniFile::withValue(contents, section, key, value);
    const std::vector<Section> parsedAfter = parse(after);
    FUZZ_CHECK(lookup(parsedAfter, section, key) == std::string(trim(value)));
    FUZZ_CHECK(IniFile::findValue(after, section, key) == trim(value));
    for (const Section& other : parsedAfter) {
        for (const Entry& entry : other.entries)
            pairs.emplace_back(other.name, entry.key);
    }
    for (const auto& [s, k] : pairs) {
        if (s == lower(trim(section)) && k == lower(trim(key)))
            continue;
        FUZZ_CHECK(lookup(parsedAfter, s, k) == lookup(before, s, k));
    }
    // The part of the old file the write replaced lies within one line.
    const std::size_t common = std::min(contents.size(), after.size());
    const std::size_t prefix = static_cast<std::size_t>(
        std::mismatch(contents.begin(), contents.begin() + common, after.begin()).first -
        contents.begin());
    std::size_t suffix = 0;
    while (suffix < common - prefix &&
           contents[contents.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string_view replaced =
        std::string_view(contents).substr(prefix, contents.size() - prefix - suffix);
    FUZZ_CHECK(replaced.find_first_of("\r\n") == npos);

    // A file that starts with a UTF-16 byte order mark is UTF-16 on disk, so its bytes there are
    // not these; the core tests check such files.
    if (throughFile && !contents.starts_with("\xFF\xFE") && !contents.starts_with("\xFE\xFF")) {
        static const ScratchFolder folder("quellmir-ini-fuzz");
        const fs::path path = folder.path() / "Quellmir.ini";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(contents.data(), static_cast<std::streamsize>(contents.size()));
        IniFile file(path.string());
        if (valueKind == 0) {
            file.writeString(section, key, std::to_string(integer));
            FUZZ_CHECK(file.readInteger(section, key, integer ^ 1) == integer);
        } else if (valueKind == 1) {
            file.writeString(section, key, integer % 2 ? "1" : "0");
            FUZZ_CHECK(file.readBool(section, key, !(integer % 2)) ==
                       static_cast<bool>(integer % 2));
        } else {
            file.writeString(section, key, value);
            FUZZ_CHECK(file.readString(section, key, "default") == asRead(value));
        }
        FUZZ_CHECK(fileBytes(path) == after);
    }
    return 0;
}
