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

bool isOurs(const MimeAppsList& list, const std::string& mimeType)
{
    const auto value = list.defaultApplications(mimeType);
    return value && MimeAppsList::firstApplication(*value) == DesktopEntry::kId;
}

bool exists(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

} // namespace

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

std::string FreedesktopAssociations::desktopEntryPath() const
{
    return m_folders.dataHome + "/applications/" + std::string(DesktopEntry::kId);
}

std::string FreedesktopAssociations::mimePackagePath() const
{
    return m_folders.dataHome + "/mime/packages/" + std::string(diz::kPackageFileName);
}

bool FreedesktopAssociations::isAssociated(const std::string& extension)
{
    const auto mimeType = mimeTypeOf(extension);
    if (!mimeType)
        return false;
    try {
        return isOurs(readMimeAppsList(), *mimeType);
    } catch (const Error&) {
        return false;
    }
}

void FreedesktopAssociations::makeAssociation(const std::string& extension)
{
    const std::string mimeType = requireMimeType(extension);
    // Everything is read before anything is written, so a file that cannot be read stops the
    // routine with nothing changed.
    MimeAppsList list = readMimeAppsList();
    DesktopEntry entry = readDesktopEntry();
    const bool ours = isOurs(list, mimeType);
    if (!ours) {
        // Like the registry's "old": an earlier saved default stays when the type has none now.
        const auto current = list.defaultApplications(mimeType);
        if (current && !current->empty())
            entry.setPreviousDefault(mimeType, *current);
    }

    // What the new default names must be in place before mimeapps.list names it.
    AtomicFile::write(desktopEntryPath(), entry.text());
    if (mimeType == diz::kMimeType) {
        AtomicFile::write(mimePackagePath(), diz::kPackage);
        updateMimeDatabase();
    }
    if (!ours) {
        list.setDefaultApplications(mimeType, std::string(DesktopEntry::kId) + ";");
        writeMimeAppsList(list);
    }
    updateDesktopDatabase();
}

void FreedesktopAssociations::removeAssociation(const std::string& extension)
{
    const std::string mimeType = requireMimeType(extension);
    MimeAppsList list = readMimeAppsList();
    DesktopEntry entry = readDesktopEntry();
    // A default the user has chosen since is theirs: only the program's own is given back.
    const bool ours = isOurs(list, mimeType);
    if (ours) {
        if (const auto previous = entry.previousDefault(mimeType))
            list.setDefaultApplications(mimeType, *previous);
        else
            list.removeDefaultApplications(mimeType);
    }
    entry.clearPreviousDefault(mimeType);
    bool stillUsed = false;
    for (const std::string& type : ownMimeTypes())
        stillUsed = stillUsed || isOurs(list, type);
    // Made before anything is written: it fails for a program path no entry can hold.
    const std::string entryText = stillUsed ? entry.text() : std::string();

    if (ours)
        writeMimeAppsList(list);
    if (stillUsed)
        AtomicFile::write(desktopEntryPath(), entryText);
    else
        AtomicFile::remove(desktopEntryPath());
    if (mimeType == diz::kMimeType && exists(mimePackagePath())) {
        AtomicFile::remove(mimePackagePath());
        updateMimeDatabase();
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

DesktopEntry FreedesktopAssociations::readDesktopEntry() const
{
    DesktopEntry entry(m_executablePath, ownMimeTypes());
    if (const auto text = AtomicFile::read(desktopEntryPath()))
        entry.readPreviousDefaults(*text);
    return entry;
}

void FreedesktopAssociations::writeMimeAppsList(const MimeAppsList& list) const
{
    // A file that held nothing but the program's default goes with it, as it came.
    if (list.contents().empty())
        AtomicFile::remove(mimeAppsListPath());
    else
        AtomicFile::write(mimeAppsListPath(), list.contents());
}

void FreedesktopAssociations::updateMimeDatabase() const
{
    // Without the tool the package still waits in place for the next update of the database.
    runProgram({"update-mime-database", m_folders.dataHome + "/mime"});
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
