// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/IniFile.h"

#include "base/Ascii.h"
#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/FileLock.h"
#include "base/Unicode.h"

#include <algorithm>
#include <cstdint>

namespace quellmir {

namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t npos = std::string_view::npos;

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::size_t bodyStart(std::string_view contents)
{
    return contents.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// Offsets into the file: [begin, end) is the line's text, next the start of the line after its
// line break (LF or CR LF; the last line may have none).
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

// A line ends at LF, CR LF or a CR alone (old Macintosh files), as Windows reads them.
Line lineAt(std::string_view contents, std::size_t begin)
{
    const std::size_t end = contents.find_first_of("\r\n", begin);
    if (end == npos)
        return {begin, contents.size(), contents.size()};
    const bool crLf =
        contents[end] == '\r' && end + 1 < contents.size() && contents[end + 1] == '\n';
    return {begin, end, end + (crLf ? 2 : 1)};
}

struct ParsedLine {
    enum class Kind { Other, Section, Entry };
    Kind kind = Kind::Other;
    std::string_view name;
    std::string_view value;
    // Offset in the file of the value's first byte (after "=" and its blanks), for rewriting.
    std::size_t valueBegin = 0;
};

ParsedLine parse(std::string_view contents, const Line& line)
{
    const std::string_view text = contents.substr(line.begin, line.end - line.begin);
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == npos || text[start] == ';')
        return {};
    if (text[start] == '[') {
        const std::size_t close = text.find(']', start);
        if (close != npos) {
            ParsedLine header;
            header.kind = ParsedLine::Kind::Section;
            header.name = trimmed(text.substr(start + 1, close - start - 1));
            return header;
        }
    }
    const std::size_t equals = text.find('=');
    if (equals == npos)
        return {};
    const std::size_t valueBegin =
        std::min(text.find_first_not_of(kBlanks, equals + 1), text.size());
    return {ParsedLine::Kind::Entry, trimmed(text.substr(0, equals)),
            trimmed(text.substr(valueBegin)), line.begin + valueBegin};
}

// Where a key stands in the file, or where it would go.
struct Location {
    bool sectionFound = false;
    bool entryFound = false;
    ParsedLine entry;
    Line entryLine{};
    // Where a missing key's line is inserted: after the section's last entry, or after its
    // header when it has none. Blank lines and comments that close a section usually introduce
    // the next one, so they stay below the new line.
    std::size_t insertAt = 0;
};

Location locate(std::string_view contents, std::string_view section, std::string_view key)
{
    Location found;
    bool inSection = false;
    for (std::size_t at = bodyStart(contents); at < contents.size();) {
        const Line line = lineAt(contents, at);
        at = line.next;
        const ParsedLine parsed = parse(contents, line);
        if (parsed.kind == ParsedLine::Kind::Section) {
            if (inSection)
                break;
            if (equalIgnoringAsciiCase(parsed.name, section)) {
                inSection = found.sectionFound = true;
                found.insertAt = line.next;
            }
        } else if (inSection && parsed.kind == ParsedLine::Kind::Entry) {
            if (equalIgnoringAsciiCase(parsed.name, key)) {
                found.entryFound = true;
                found.entry = parsed;
                found.entryLine = line;
                break;
            }
            found.insertAt = line.next;
        }
    }
    return found;
}

std::string_view lineBreakOf(std::string_view contents)
{
    const std::size_t end = contents.find_first_of("\r\n");
    if (end == npos || contents.substr(end, 2) == "\r\n")
        return "\r\n";
    return contents.substr(end, 1);
}

std::string_view unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string_view cut(std::string_view value)
{
    return value.substr(0, IniFile::kReadLimit - 1);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A file that starts with a UTF-16 byte order mark is UTF-16 text, as the private-profile
// functions take it; the rest is read as UTF-8 and written back in the file's own encoding.
enum class Encoding { Bytes, Utf16Le, Utf16Be };

struct Text {
    Encoding encoding = Encoding::Bytes;
    std::string contents;
};

// A surrogate without its partner is kept in its generalised UTF-8 form, so that it is written
// back as it was; an odd last byte is no character and is dropped.
std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    return unicode::utf16ToUtf8(bytes, bigEndian, unicode::LoneSurrogate::Keep);
}

Text decoded(std::string bytes)
{
    if (bytes.starts_with("\xFF\xFE"))
        return {Encoding::Utf16Le, fromUtf16(std::string_view(bytes).substr(2), false)};
    if (bytes.starts_with("\xFE\xFF"))
        return {Encoding::Utf16Be, fromUtf16(std::string_view(bytes).substr(2), true)};
    return {Encoding::Bytes, std::move(bytes)};
}

std::string encoded(const Text& text)
{
    switch (text.encoding) {
    case Encoding::Utf16Le:
        return "\xFF\xFE" + unicode::utf8ToUtf16(text.contents, false);
    case Encoding::Utf16Be:
        return "\xFE\xFF" + unicode::utf8ToUtf16(text.contents, true);
    case Encoding::Bytes:
        break;
    }
    return text.contents;
}

// The file's text: "" when it does not exist, nullopt when it exists but cannot be read (a
// directory, a FIFO, no permission, an I/O error).
std::optional<Text> readContents(const std::string& path)
{
    try {
        return decoded(AtomicFile::read(path).value_or(std::string()));
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const
{
    if (const std::optional<Text> text = readContents(m_path)) {
        if (const auto value = findValue(text->contents, section, key))
            return std::string(cut(unquoted(*value)));
    }
    return std::string(cut(defaultValue.substr(0, defaultValue.find_last_not_of(kBlanks) + 1)));
}

std::vector<std::string> IniFile::readStrings(std::string_view section,
                                              const std::vector<std::string>& keys) const
{
    std::vector<std::string> values(keys.size());
    if (const std::optional<Text> text = readContents(m_path)) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (const auto value = findValue(text->contents, section, keys[i]))
                values[i] = std::string(cut(unquoted(*value)));
        }
    }
    return values;
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const
{
    return toInteger(readString(section, key, "")).value_or(defaultValue);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    writeEntries({{std::string(section), std::string(key), std::string(value)}});
}

void IniFile::writeEntries(const std::vector<Entry>& entries)
{
    // Another copy of the program closing at the same moment waits here, so that each reads the
    // file the other has finished writing and neither loses the other's entries.
    const FileLock lock(m_path);
    std::optional<Text> text = readContents(m_path);
    // A file that is there but cannot be read is not replaced by one holding a single entry.
    if (!text)
        throw Error("Unable to write to " + m_path);
    for (const Entry& entry : entries)
        text->contents = withValue(text->contents, entry.section, entry.key, entry.value);
    // The folder must be there already, as for the private-profile functions.
    AtomicFile::write(m_path, encoded(*text), AtomicFile::Folders::MustExist);
}

std::optional<int> IniFile::toInteger(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;

    std::size_t prefix = 0;
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X')
        prefix = 1;
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        prefix = 2;
    if (prefix > 0) {
        const std::string_view digits = text.substr(prefix);
        if (digits.empty())
            return std::nullopt;
        std::uint32_t value = 0;
        int significant = 0;
        for (const char c : digits) {
            const int digit = hexDigit(c);
            if (digit < 0)
                return std::nullopt;
            if (value != 0 || digit != 0)
                ++significant;
            if (significant > 8)
                return std::nullopt;
            value = value << 4 | static_cast<std::uint32_t>(digit);
        }
        return static_cast<int>(value);
    }

    const bool negative = text[0] == '-';
    const std::string_view digits = text.substr(text[0] == '-' || text[0] == '+' ? 1 : 0);
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string_view> IniFile::findValue(std::string_view contents,
                                                   std::string_view section, std::string_view key)
{
    const Location found = locate(contents, trimmed(section), trimmed(key));
    if (!found.entryFound)
        return std::nullopt;
    return found.entry.value;
}

std::string IniFile::withValue(std::string_view contents, std::string_view section,
                               std::string_view key, std::string_view value)
{
    section = trimmed(section);
    key = trimmed(key);
    const Location found = locate(contents, section, key);
    std::string out;
    if (found.entryFound) {
        out.append(contents.substr(0, found.entry.valueBegin));
        out.append(value);
        out.append(contents.substr(found.entryLine.end));
        return out;
    }

    const std::string_view lineBreak = lineBreakOf(contents);
    const std::size_t insertAt = found.sectionFound ? found.insertAt : contents.size();
    out.append(contents.substr(0, insertAt));
    // The line before the new ones had no line break when it was the file's last.
    if (insertAt > bodyStart(contents) && contents[insertAt - 1] != '\n' &&
        contents[insertAt - 1] != '\r')
        out.append(lineBreak);
    if (!found.sectionFound)
        out.append("[").append(section).append("]").append(lineBreak);
    out.append(key).append("=").append(value).append(lineBreak);
    out.append(contents.substr(insertAt));
    return out;
}

} // namespace quellmir
