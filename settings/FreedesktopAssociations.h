#pragma once

#include "settings/Associations.h"
#include "settings/XdgFolders.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

class DesktopEntry;
class MimeAppsList;

// The associations as Linux file managers read them (freedesktop.org shared MIME info, desktop
// entries and MIME application defaults): the extension's MIME type (".nfo" is text/x-nfo from
// shared-mime-info; ".diz" is text/x-diz, which the program defines itself), the program's desktop
// entry quellmir.desktop in $XDG_DATA_HOME/applications, and the type's default application in the
// [Default Applications] group of $XDG_CONFIG_HOME/mimeapps.list.
//
// The type's earlier default, when the program takes it over, is kept in the desktop entry
// (X-Quellmir-Previous-text-x-nfo=other.desktop;) and given back on removal; the entry goes when
// mimeapps.list no longer names it. A quellmir.desktop of the user's own is left alone: the
// program's entry is then quellmir-associations.desktop. The MIME package for ".diz" is installed
// into $XDG_DATA_HOME/mime with ".diz" and removed with it.
//
// Each change is whole or none: when a step fails (a file that cannot be written, no
// update-mime-database), the files it had changed are put back and the error is thrown.
class FreedesktopAssociations : public AssociationBackend {
public:
    // executablePath is the absolute path of the program file the desktop entry starts.
    FreedesktopAssociations(XdgFolders folders, std::string executablePath);

    // True exactly when the user's mimeapps.list names quellmir.desktop first as the type's
    // default. An extension without a type, or a file that cannot be read, gives false.
    bool isAssociated(const std::string& extension) override;
    // Writes the desktop entry (and for ".diz" the MIME type), keeps the type's default when it
    // is another program's, and makes the program the default. Associating twice changes
    // nothing. Throws Error when a file cannot be read or written, or for an extension that has
    // no MIME type here.
    void makeAssociation(const std::string& extension) override;
    // Gives the type back to its earlier default, or takes the program's default out, and removes
    // what the program added that nothing needs any more. Throws Error as makeAssociation.
    void removeAssociation(const std::string& extension) override;

    // ".nfo" and ".diz" in any case; nullopt for any other extension.
    static std::optional<std::string> mimeTypeOf(std::string_view extension);

    std::string mimeAppsListPath() const;
    // The desktop entry of that id in the user's applications folder.
    std::string desktopEntryPath(std::string_view id) const;
    std::string mimePackagePath() const;

private:
    struct OwnEntry;
    class Undo;

    std::string requireMimeType(const std::string& extension) const;
    MimeAppsList readMimeAppsList() const;
    // The program's desktop entry as it stands, or the one to write. Throws Error when both
    // names are taken by entries the program did not write.
    OwnEntry ownEntry() const;
    // Whether the type's default is the program's own desktop entry.
    bool isOurs(const MimeAppsList& list, const std::string& mimeType) const;
    void writeMimeAppsList(const MimeAppsList& list, Undo& undo) const;
    std::vector<std::string> mimeDatabaseUpdate() const;
    // Throws Error when update-mime-database is missing or fails.
    void updateMimeDatabase() const;
    void updateDesktopDatabase() const;

    XdgFolders m_folders;
    std::string m_executablePath;
};

} // namespace quellmir
