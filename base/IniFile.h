// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// One initialization file, read and written one value at a time the way the Windows
// private-profile functions do it: every call opens the file anew (no caching), section and key
// names match without regard to case (ASCII), a read never fails, and a write changes one line
// and keeps every other byte of the file.
//
// The file is 8-bit text with no code-page conversion. A line is a section header when it starts
// (after blanks) with "[" and holds a "]"; the name is what lies between them, without blanks,
// and anything after the "]" is ignored. A line is an entry when it holds "=": the key is what
// comes before the first "=", the value what comes after it, both without blanks. Lines starting
// with ";" are comments; entries before the first header, lines without "=", blank lines and
// comments belong to no section or key and are kept as they are. When a section or a key
// appears twice, the first one is the one read and written. A UTF-8 byte order mark at the start
// is skipped and kept.
//
// A file that starts with a UTF-16 byte order mark (either byte order) is UTF-16 text, as the
// private-profile functions read and write it: its text is handled as UTF-8 and written back in
// UTF-16 with its mark.
//
// Line breaks: the settings file is a Windows file, so a new file gets CR LF. A line ends at LF,
// CR LF or a CR alone. An existing file keeps its own style: lines added to it end as its first
// line ends (LF, CR LF or CR; CR LF when it has no line break yet), and a rewritten entry keeps
// the ending it had.
class IniFile {
public:
    // A value is read into a buffer of this many bytes, the terminating NUL included, so a read
    // returns at most kReadLimit - 1 characters.
    static constexpr std::size_t kReadLimit = 2048;

    // Touches nothing on disk.
    explicit IniFile(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }

    // The value, without blanks around it and without one pair of matching quotes (" or ')
    // around that, cut to kReadLimit - 1 characters. A missing or unreadable file, section or key
    // gives defaultValue (itself cut the same way, trailing blanks dropped). A key with nothing
    // after "=" reads as "".
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The values of several keys of one section, read as readString reads each (default ""), from
    // a single reading of the file.
    std::vector<std::string> readStrings(std::string_view section,
                                         const std::vector<std::string>& keys) const;
    // The value as toInteger reads it, or defaultValue when it is no integer.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // An integer, any value but 0 meaning true.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Sets the value, creating the file, the section or the key as needed: an existing entry is
    // rewritten where it stands (its key and the blanks around "=" as they were), a missing key
    // goes after the last entry of its section, a missing section at the end of the file. The
    // file is replaced as a whole: a temporary file beside it is written, flushed to disk and
    // renamed over it, so the old file stays whole when anything fails; the replacement keeps
    // the old file's permissions, and a symbolic link is written through. Throws Error "Unable
    // to write to <path>" on failure, also when the file exists but cannot be read. The value is
    // written as given and must not hold a line break.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };
    // Several writeString calls as one replacement of the file: it is read once and written once
    // while a lock on it keeps another copy of the program from writing between the two, so that
    // two copies writing at once each leave a whole file with all their entries. The entries go in
    // as their calls in this order would put them; nothing is written when anything fails.
    void writeEntries(const std::vector<Entry>& entries);

    // The integer a value text stands for: decimal with an optional sign, or hexadecimal after
    // "$", "x" or "0x" (either case, no sign) with at most 8 significant digits, taken as the
    // two's-complement 32-bit pattern (FFFFFFFF is -1). Blanks around it are ignored. Anything
    // else, nothing at all, or a decimal outside the signed 32-bit range gives nullopt.
    static std::optional<int> toInteger(std::string_view text);

    // The file-format work on the file's bytes, kept apart from the disk so it can be checked
    // and fuzzed on its own. findValue gives the raw value (blanks trimmed, quotes kept) or
    // nullopt when the section or key is missing; withValue gives the contents after the write.
    static std::optional<std::string_view>
    findValue(std::string_view contents, std::string_view section, std::string_view key);
    static std::string withValue(std::string_view contents, std::string_view section,
                                 std::string_view key, std::string_view value);

private:
    std::string m_path;
};

} // namespace quellmir
