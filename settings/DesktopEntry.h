// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// The program's desktop entry (quellmir.desktop): how file managers start it for a file, and
// which MIME types it opens. It also keeps, for each type the program took over, the type's
// default applications before that (the value of the type's entry in mimeapps.list, exactly as it
// stood), so that removing the association can give them back; they go with the entry.
//
// An association's entry carries a key of its own (X-Quellmir-Associations=true) and starts the
// program by its full path; that tells it from the entry an install puts under the same name
// (which starts it by its bare name from PATH) and from one the user or another program wrote,
// neither of which the associations ever overwrite or delete.
class DesktopEntry {
public:
    static constexpr std::string_view kId = "quellmir.desktop";
    // The name the entry takes when quellmir.desktop in the user's folder is someone else's.
    static constexpr std::string_view kSpareId = "quellmir-associations.desktop";

    enum class Kind {
        // Written by an association for one user, and removed with it.
        Association,
        // Installed with the program (`cmake --install`, the package): no mark of the
        // associations', so that they leave it alone.
        Installed,
    };

    DesktopEntry(std::string executablePath, std::vector<std::string> mimeTypes,
                 Kind kind = Kind::Association);

    std::optional<std::string> previousDefault(const std::string& mimeType) const;
    void setPreviousDefault(const std::string& mimeType, std::string value);
    void clearPreviousDefault(const std::string& mimeType);
    // Takes the previous defaults of the entry's types from the text of an entry written before;
    // every other line of it is left.
    void readPreviousDefaults(std::string_view text);

    // Kept out of menus and application lists (NoDisplay), still used to open the types.
    void setHidden(bool hidden) { m_hidden = hidden; }

    // The entry's file contents. Throws Error when the executable's path is not UTF-8, which a
    // desktop entry cannot hold.
    std::string text() const;
    // Whether the text is an entry an association wrote: one with its key that starts the program
    // by its full path (installed entries carried the key once too, with the bare name), or, from
    // before the key was there, exactly what this entry's text() would be without it.
    bool isOwnText(std::string_view text) const;

    // The value of Exec that starts the program on one file, quoted and escaped as the Desktop
    // Entry format asks, whatever characters the path holds.
    static std::string execValue(std::string_view executablePath);
    // The key that keeps a type's previous default ("X-Quellmir-Previous-text-x-nfo"): key names
    // may hold only letters, digits and "-".
    static std::string previousDefaultKey(std::string_view mimeType);

private:
    std::string m_executablePath;
    std::vector<std::string> m_mimeTypes;
    std::map<std::string, std::string> m_previousDefaults;
    Kind m_kind;
    bool m_hidden = false;
};

} // namespace quellmir
