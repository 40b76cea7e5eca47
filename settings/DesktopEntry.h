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
// The entry carries a key of its own (X-Quellmir-Associations=true) that tells it from one the user
// or another program put under the same name, which the program never overwrites or deletes.
class DesktopEntry {
public:
    static constexpr std::string_view kId = "quellmir.desktop";
    // The name the entry takes when quellmir.desktop in the user's folder is someone else's.
    static constexpr std::string_view kSpareId = "quellmir-associations.desktop";

    DesktopEntry(std::string executablePath, std::vector<std::string> mimeTypes);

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
    // Whether the text is an entry the program wrote: one with its key, or, from before the key
    // was there, exactly what this entry's text() would be without it.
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
    bool m_hidden = false;
};

} // namespace quellmir
