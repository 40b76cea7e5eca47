// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef _WIN32

#include "settings/FreedesktopAssociations.h"

#include "base/Ascii.h"
#include "base/AtomicFile.h"
#include "base/Error.h"
#include "settings/DesktopEntry.h"
#include "settings/DizMimeType.h"
#include "settings/MimeAppsList.h"
#include "settings/RunProgram.h"

#include <sys/stat.h>
#include <vector>

namespace quellmir {

namespace {

constexpr std::string_view kNfoMimeType = "text/x-nfo";

const std::vector<std::string>& ownMimeTypes()
{
    static const std::vector<std::string> types{std::string(kNfoMimeType),
                                                std::string(diz::kMimeType)};
    return types;
}

bool exists(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

} // namespace

// The files a change writes, each with what it held before, so that a change that fails half
// way can be taken back: a type is associated with all its files or with none.
class FreedesktopAssociations::Undo {
public:
    void write(const std::string& path, std::string_view contents)
    {
        remember(path);
        AtomicFile::write(path, contents);
    }
    void remove(const std::string& path)
    {
        remember(path);
        AtomicFile::remove(path);
    }
    // Puts back every file as it was, the last changed first. A file that cannot be put back
    // stays as the change left it: the error the user sees is the one that stopped the change.
    void rollBack() noexcept
    {
        for (auto file = m_files.rbegin(); file != m_files.rend(); ++file) {
            try {
                if (file->second)
                    AtomicFile::write(file->first, *file->second);
                else
                    AtomicFile::remove(file->first);
            } catch (...) {
            }
        }
    }

private:
    void remember(const std::string& path) { m_files.emplace_back(path, AtomicFile::read(path)); }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_files;
};

struct FreedesktopAssociations::OwnEntry {
    std::string id;
    std::string path;
    DesktopEntry entry;
    bool exists = false;
};

struct FreedesktopAssociations::OwnPackage {
    std::string path; // "" when none is written: the install's serves, or both names are taken
    bool exists = false;
    bool blocked = false; // both names are taken by files the program did not write
};

FreedesktopAssociations::FreedesktopAssociations(XdgFolders folders, std::string executablePath)
    : m_folders(std::move(folders)), m_executablePath(std::move(executablePath))
{}

std::optional<std::string> FreedesktopAssociations::mimeTypeOf(std::string_view extension)
{
    const auto is = [extension](std::string_view wanted) {
        return equalIgnoringAsciiCase(extension, wanted);
    };
    if (is(".nfo"))
        return std::string(kNfoMimeType);
    if (is(".diz"))
        return std::string(diz::kMimeType);
    return std::nullopt;
}

std::string FreedesktopAssociations::mimeAppsListPath() const
{
    return m_folders.configHome + "/mimeapps.list";
}

std::string FreedesktopAssociations::desktopEntryPath(std::string_view id) const
{
    return m_folders.dataHome + "/applications/" + std::string(id);
}

std::string FreedesktopAssociations::mimePackagePath(std::string_view name) const
{
    return m_folders.dataHome + "/mime/packages/" + std::string(name);
}

bool FreedesktopAssociations::isAssociated(const std::string& extension)
{
    const auto mimeType = mimeTypeOf(extension);
    if (!mimeType)
        return false;
    return isOurs(readMimeAppsList(), *mimeType);
}

void FreedesktopAssociations::makeAssociation(const std::string& extension)
{
    const std::string mimeType = requireMimeType(extension);
    // Everything is read before anything is written, so a file that cannot be read stops the
    // routine with nothing changed.
    MimeAppsList list = readMimeAppsList();
    OwnEntry own = ownEntry();
    const bool ours = isOurs(list, mimeType);
    const OwnPackage package = mimeType == diz::kMimeType ? ownPackage() : OwnPackage{};
    if (package.blocked)
        throw Error("Unable to write to " + mimePackagePath(diz::kSparePackageFileName));
    if (!ours) {
        // Like the registry's "old": an earlier saved default stays when the type has none now.
        const auto current = list.defaultApplications(mimeType);
        if (current && !current->empty())
            own.entry.setPreviousDefault(mimeType, *current);
    }

    Undo undo;
    try {
        // What the new default names must be in place before mimeapps.list names it.
        undo.write(own.path, own.entry.text());
        if (!package.path.empty()) {
            undo.write(package.path, diz::associationPackage());
            updateMimeDatabase();
        }
        if (!ours) {
            list.setDefaultApplications(mimeType, own.id + ";");
            writeMimeAppsList(list, undo);
        }
    } catch (const Error&) {
        undo.rollBack();
        if (!package.path.empty())
            runProgram(mimeDatabaseUpdate());
        throw;
    }
    updateDesktopDatabase();
}

void FreedesktopAssociations::removeAssociation(const std::string& extension)
{
    const std::string mimeType = requireMimeType(extension);
    MimeAppsList list = readMimeAppsList();
    OwnEntry own = ownEntry();
    // A default the user has chosen since is theirs: only the program's own is given back.
    const bool ours = isOurs(list, mimeType);
    if (ours) {
        if (const auto previous = own.entry.previousDefault(mimeType))
            list.setDefaultApplications(mimeType, *previous);
        else
            list.removeDefaultApplications(mimeType);
    }
    own.entry.clearPreviousDefault(mimeType);
    // The entry stays while anything in mimeapps.list names it, for this program's types or for
    // any other the user has given it: a name there must not come to point at nothing. Where an
    // installed entry of the same id answers for the name, the one bound to this program's path
    // goes (the user may have named it before there was an association).
    const bool stillUsed = list.namesApplication(own.id) && !isInstalledEntry(own.id);
    // Made before anything is written: it fails for a program path no entry can hold.
    const std::string entryText = stillUsed ? own.entry.text() : std::string();

    Undo undo;
    const OwnPackage ownDiz = mimeType == diz::kMimeType ? ownPackage() : OwnPackage{};
    const std::string package = ownDiz.exists ? ownDiz.path : std::string();
    try {
        if (ours)
            writeMimeAppsList(list, undo);
        if (stillUsed)
            undo.write(own.path, entryText);
        else if (own.exists)
            undo.remove(own.path);
        if (!package.empty()) {
            undo.remove(package);
            updateMimeDatabase();
        }
    } catch (const Error&) {
        undo.rollBack();
        if (!package.empty())
            runProgram(mimeDatabaseUpdate());
        throw;
    }
    updateDesktopDatabase();
}

std::string FreedesktopAssociations::requireMimeType(const std::string& extension) const
{
    const auto mimeType = mimeTypeOf(extension);
    if (!mimeType)
        throw Error("No file type is known for " + extension);
    return *mimeType;
}

MimeAppsList FreedesktopAssociations::readMimeAppsList() const
{
    return MimeAppsList(AtomicFile::read(mimeAppsListPath()).value_or(std::string()));
}

FreedesktopAssociations::OwnEntry FreedesktopAssociations::ownEntry() const
{
    // quellmir.desktop, unless the user's folder has one of that name that the program did not
    // write: the user's own (its Exec, names and types) is never overwritten or deleted, and the
    // spare name serves instead, kept out of the menus where the user's entry already shows.
    std::optional<OwnEntry> missing;
    for (const std::string_view id : {DesktopEntry::kId, DesktopEntry::kSpareId}) {
        OwnEntry own{std::string(id), desktopEntryPath(id), {m_executablePath, ownMimeTypes()}};
        own.entry.setHidden(id == DesktopEntry::kSpareId);
        const auto text = AtomicFile::read(own.path);
        if (!text) {
            if (!missing)
                missing = std::move(own);
            continue;
        }
        own.entry.readPreviousDefaults(*text);
        if (own.entry.isOwnText(*text)) {
            own.exists = true;
            return own;
        }
    }
    if (!missing)
        throw Error("Unable to write to " + desktopEntryPath(DesktopEntry::kSpareId));
    return *missing;
}

bool FreedesktopAssociations::isInstalledEntry(std::string_view id) const
{
    const std::string own = desktopEntryPath(id);
    for (const std::string& folder : m_folders.dataDirs) {
        const std::string path = folder + "/applications/" + std::string(id);
        if (path != own && exists(path))
            return true;
    }
    return false;
}

FreedesktopAssociations::OwnPackage FreedesktopAssociations::ownPackage() const
{
    std::optional<std::string> missing;
    bool installed = false;
    for (const std::string_view name : {diz::kPackageFileName, diz::kSparePackageFileName}) {
        const std::string path = mimePackagePath(name);
        const auto text = AtomicFile::read(path);
        if (!text) {
            if (!missing)
                missing = path;
        } else if (diz::isAssociationPackage(*text)) {
            return {path, true};
        } else if (*text == diz::kPackage) {
            // The install's (`cmake --install --prefix ~/.local`), or one an association wrote
            // before packages were marked: either defines the type, and neither is removed.
            installed = true;
        }
    }
    if (installed)
        return {};
    if (!missing)
        return {{}, false, true};
    return {*missing, false};
}

bool FreedesktopAssociations::isOurs(const MimeAppsList& list, const std::string& mimeType) const
{
    const auto value = list.defaultApplications(mimeType);
    if (!value)
        return false;
    const std::string_view first = MimeAppsList::firstApplication(*value);
    if (first != DesktopEntry::kId && first != DesktopEntry::kSpareId)
        return false;
    // A user's own quellmir.desktop that is the default is their choice, not the program's.
    DesktopEntry entry(m_executablePath, ownMimeTypes());
    entry.setHidden(first == DesktopEntry::kSpareId);
    const auto text = AtomicFile::read(desktopEntryPath(first));
    if (text)
        entry.readPreviousDefaults(*text);
    return !text || entry.isOwnText(*text);
}

void FreedesktopAssociations::writeMimeAppsList(const MimeAppsList& list, Undo& undo) const
{
    // A file that held nothing but the program's default goes with it, as it came.
    if (list.contents().empty())
        undo.remove(mimeAppsListPath());
    else
        undo.write(mimeAppsListPath(), list.contents());
}

std::vector<std::string> FreedesktopAssociations::mimeDatabaseUpdate() const
{
    return {"update-mime-database", m_folders.dataHome + "/mime"};
}

void FreedesktopAssociations::updateMimeDatabase() const
{
    // Without the database updated the files keep the type they had (.diz is text/plain), so the
    // association would stand in mimeapps.list and do nothing.
    const auto status = runProgram(mimeDatabaseUpdate());
    if (status != 0)
        throw Error("Unable to write to " + m_folders.dataHome + "/mime: update-mime-database " +
                    (status ? "failed" : "is missing"));
}

void FreedesktopAssociations::updateDesktopDatabase() const
{
    // The cache lists which programs open which types (the "Open With" lists). The program never
    // starts one, which would change what other programs in the folder are offered for; it keeps
    // one that is there true.
    const std::string folder = m_folders.dataHome + "/applications";
    if (exists(folder + "/mimeinfo.cache"))
        runProgram({"update-desktop-database", folder});
}

} // namespace quellmir

#endif
