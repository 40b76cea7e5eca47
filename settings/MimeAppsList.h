// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// The contents of a mimeapps.list file, changed in place: an edit touches only the lines of the
// entries it changes, and every other byte (other groups, keys, comments, blank lines, lines that
// are none of these, line breaks) stays as it was.
//
// The file is a desktop-entry-style key file. A line whose first non-blank character is "#" is a
// comment; "[Name]" starts a group; "key=value" is an entry, with blanks around the key and before
// the value ignored. Each entry of the group [Default Applications] maps a MIME type to a list of
// desktop entry ids separated by ";", the first installed one being the default. When a type has
// more than one entry there (also across repeated groups), the last one counts, as GLib reads it.
class MimeAppsList {
public:
    static constexpr std::string_view kDefaultGroup = "Default Applications";

    explicit MimeAppsList(std::string contents = {}) : m_contents(std::move(contents)) {}

    const std::string& contents() const { return m_contents; }

    // The value of the type's entry in [Default Applications], blanks around it removed; nullopt
    // when the type has none.
    std::optional<std::string> defaultApplications(std::string_view mimeType) const;
    // Gives every entry of the type in [Default Applications] the value, keeping the key as it is
    // spelt. Without one, an entry goes after the last entry of the first [Default Applications]
    // group, or in a new group at the end of the file.
    void setDefaultApplications(std::string_view mimeType, std::string_view value);
    // Removes every entry of the type from [Default Applications]. A group left with no lines at
    // all goes too.
    void removeDefaultApplications(std::string_view mimeType);

    // Whether an entry of any group but [Removed Associations] lists the desktop entry id: a
    // default or an added association of any type.
    bool namesApplication(std::string_view id) const;

    // The first desktop entry id of a list ("a.desktop;b.desktop;" gives "a.desktop").
    static std::string_view firstApplication(std::string_view value);

private:
    enum class Kind { Other, Group, Entry };

    // [begin, end) is the line's text without its line break; next is where the line after it
    // starts. For an entry, valueBegin is where its value starts.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t next = 0;
        Kind kind = Kind::Other;
        std::string_view name;
        std::size_t valueBegin = 0;
        // Whether the line lies in a [Default Applications] group (its header included).
        bool inDefaultGroup = false;
    };

    std::vector<Line> lines() const;
    std::string_view lineBreak() const;

    std::string m_contents;
};

} // namespace quellmir
