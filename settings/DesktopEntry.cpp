// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DesktopEntry.h"

#include "base/Error.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quellmir {

namespace {

constexpr std::string_view kGroup = "[Desktop Entry]";
constexpr std::string_view kOwnKey = "X-Quellmir-Associations";
// Keys the entry gained after it had its mark: an unmarked entry, written before both, lacks them.
constexpr std::string_view kLaterKeys = "Keywords=nfo;diz;ansi;ascii art;release notes;\n"
                                        "StartupNotify=true\n";

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
            (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

// One argument of Exec. An argument holding a reserved character is quoted as a whole, with ",
// `, $ and \ escaped by a backslash inside the quotes. "%" starts a field code everywhere, so a
// literal one is written "%%".
std::string execArgument(std::string_view argument)
{
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string quoted;
    const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
    if (quote)
        quoted += '"';
    for (const char c : argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    if (quote)
        quoted += '"';
    return quoted;
}

// The key file's escapes in string values: a character and the letter a backslash puts for it.
constexpr std::pair<char, char> kEscapes[] = {{'\\', '\\'}, {'\n', 'n'}, {'\t', 't'}, {'\r', 'r'}};

// A string value of the key file: backslashes, line breaks and tabs are written as escapes.
std::string escapedValue(std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        const auto* escape = std::ranges::find(kEscapes, c, &std::pair<char, char>::first);
        if (escape == std::end(kEscapes))
            escaped += c;
        else
            escaped += {'\\', escape->second};
    }
    return escaped;
}

// The value read back: the escapes above and "\s" (a space) undone; any other backslash stays.
std::string unescapedValue(std::string_view value)
{
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        const auto* escape = std::ranges::find(kEscapes, next, &std::pair<char, char>::second);
        if (value[i] == '\\' && (next == 's' || escape != std::end(kEscapes))) {
            plain += next == 's' ? ' ' : escape->first;
            ++i;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

// Calls take(key, value) for each entry of the [Desktop Entry] group.
template <typename Take> void forEachEntry(std::string_view text, Take take)
{
    bool inGroup = false;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with('[')) {
            inGroup = line == kGroup;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inGroup && equals != std::string_view::npos)
            take(line.substr(0, equals), line.substr(equals + 1));
    }
}

} // namespace

DesktopEntry::DesktopEntry(std::string executablePath, std::vector<std::string> mimeTypes,
                           Kind kind)
    : m_executablePath(std::move(executablePath)), m_mimeTypes(std::move(mimeTypes)), m_kind(kind)
{}

std::optional<std::string> DesktopEntry::previousDefault(const std::string& mimeType) const
{
    const auto found = m_previousDefaults.find(mimeType);
    if (found == m_previousDefaults.end())
        return std::nullopt;
    return found->second;
}

void DesktopEntry::setPreviousDefault(const std::string& mimeType, std::string value)
{
    m_previousDefaults[mimeType] = std::move(value);
}

void DesktopEntry::clearPreviousDefault(const std::string& mimeType)
{
    m_previousDefaults.erase(mimeType);
}

void DesktopEntry::readPreviousDefaults(std::string_view text)
{
    forEachEntry(text, [this](std::string_view key, std::string_view value) {
        for (const std::string& mimeType : m_mimeTypes) {
            if (key == previousDefaultKey(mimeType))
                m_previousDefaults[mimeType] = unescapedValue(value);
        }
    });
}

bool DesktopEntry::isOwnText(std::string_view text) const
{
    bool marked = false;
    bool byFullPath = false;
    forEachEntry(text, [&](std::string_view key, std::string_view value) {
        marked = marked || (key == kOwnKey && value == "true");
        if (key == "Exec")
            byFullPath = value.starts_with('/') || value.starts_with("\"/");
    });
    if (marked)
        return byFullPath;
    try {
        std::string unmarked = this->text();
        const std::string mark = std::string(kOwnKey) + "=true\n";
        if (const std::size_t at = unmarked.find(mark); at != std::string::npos)
            unmarked.erase(at, mark.size());
        if (const std::size_t at = unmarked.find(kLaterKeys); at != std::string::npos)
            unmarked.erase(at, kLaterKeys.size());
        return text == unmarked;
    } catch (const Error&) {
        return false;
    }
}

std::string DesktopEntry::text() const
{
    std::string mimeTypes;
    for (const std::string& mimeType : m_mimeTypes)
        mimeTypes += mimeType + ";";
    std::string text = std::string(kGroup) +
                       "\n"
                       "Type=Application\n"
                       "Name=Quellmir\n"
                       "GenericName=NFO Viewer\n"
                       "Comment=View NFO and DIZ files with their DOS block-character pictures\n"
                       "Exec=" +
                       execValue(m_executablePath) +
                       "\n"
                       "Icon=quellmir\n"
                       "Terminal=false\n"
                       "Categories=Utility;Viewer;\n" +
                       std::string(kLaterKeys) + "MimeType=" + mimeTypes + "\n" +
                       (m_hidden ? "NoDisplay=true\n" : "") +
                       (m_kind == Kind::Association ? std::string(kOwnKey) + "=true\n" : "");
    // Escaped, so that they come back exactly as they stood in mimeapps.list: a CR at the end of
    // a value would otherwise be read as part of the line break.
    for (const std::string& mimeType : m_mimeTypes) {
        if (const auto previous = previousDefault(mimeType))
            text += previousDefaultKey(mimeType) + "=" + escapedValue(*previous) + "\n";
    }
    return text;
}

std::string DesktopEntry::execValue(std::string_view executablePath)
{
    if (!isUtf8(executablePath))
        throw Error("The program's path " + std::string(executablePath) + " is not UTF-8");
    // GLib checks that Exec's program exists before it expands "%%", so it would look for a path
    // holding "%%" and refuse the entry. /bin/sh then starts the program instead, with its path
    // as $0 and the file as $1, neither of them read as shell code.
    std::string exec = executablePath.find('%') == std::string_view::npos
                           ? execArgument(executablePath)
                           : execArgument("/bin/sh") + " " + execArgument("-c") + " " +
                                 execArgument("exec \"$0\" \"$@\"") + " " +
                                 execArgument(executablePath);
    return escapedValue(exec + " %f");
}

std::string DesktopEntry::previousDefaultKey(std::string_view mimeType)
{
    std::string key = "X-Quellmir-Previous-";
    for (const char c : mimeType) {
        const bool allowed =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        key += allowed ? c : '-';
    }
    return key;
}

} // namespace quellmir
