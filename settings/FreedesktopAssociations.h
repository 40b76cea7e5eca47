// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/AssociationBackend.h"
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
// mimeapps.list no longer names it, or when what names it would find an installed entry of that
// id without it. Only what an association wrote is ever replaced or removed: a quellmir.desktop
// that an install put in the user's folder (`cmake --install --prefix ~/.local`) or that the user
// wrote is left alone, and the program's entry is then quellmir-associations.desktop. The MIME
// package for ".diz" goes into $XDG_DATA_HOME/mime with ".diz" and is removed with it, unless the
// install's package there defines the type already; a quellmir-diz.xml of the user's own is left
// alone too (the association's is then quellmir-diz-associations.xml).
//
// Each change is whole or none: when a step fails (a file that cannot be written, no
// update-mime-database), the files it had changed are put back and the error is thrown.
class FreedesktopAssociations : public AssociationBackend {
public:
    // executablePath is the absolute path of the program file the desktop entry starts.
    FreedesktopAssociations(XdgFolders folders, std::string executablePath);

    // True exactly when the user's mimeapps.list names the program's entry first as the type's
    // default. An extension without a type gives false; a file that is there but cannot be read
    // (no permission, a folder of that name) throws Error "Cannot open file <path>", so that the
    // settings dialog is not shown with boxes that say nothing.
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
    // The MIME package of that name in the user's MIME database.
    std::string mimePackagePath(std::string_view name) const;

private:
    struct OwnEntry;
    struct OwnPackage;
    class Undo;

    std::string requireMimeType(const std::string& extension) const;
    MimeAppsList readMimeAppsList() const;
    // The program's desktop entry as it stands, or the one to write. Throws Error when both
    // names are taken by entries the program did not write.
    OwnEntry ownEntry() const;
    // Whether an installed entry of that id (in $XDG_DATA_DIRS) answers for it where the user's
    // folder has none.
    bool isInstalledEntry(std::string_view id) const;
    // The association's ".diz" package as it stands, or the one to write; none when the install's
    // package in the user's folder defines the type already, or when both names are taken by
    // files the program did not write (blocked).
    OwnPackage ownPackage() const;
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
