/*
 * Reads, replaces and removes whole files with POSIX calls. A write settles the real target path,
 * makes its folders, fills a temporary file beside the target and renames it into place. The
 * helpers report failure as false, which the public methods turn into an Error.
 */
#ifndef _WIN32

#include "settings/AtomicFile.h"

#include "shell/Error.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace quellmir {

namespace {

namespace fs = std::filesystem;

// Works from the top down: for /a/b/c with only /a there, it recurses up to /a, then makes b and
// c. Something there that is not a folder gives false.
bool makeFolders(const fs::path& folder)
{
    if (folder.empty())
        return true;
    struct stat status;
    if (::stat(folder.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode);
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !makeFolders(folder.parent_path()))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string temporarySuffix()
{
    static std::mt19937 generator{std::random_device{}()};
    return ".tmp" + std::to_string(generator());
}

bool writeAll(int fd, std::string_view contents)
{
    // A call may take fewer bytes than asked: if 4 of 10 are taken, the next one starts at offset
    // 4 and asks for 6.
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool replace(const fs::path& target, std::string_view contents)
{
    if (!makeFolders(target.parent_path()))
        return false;
    struct stat old;
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    // The rename would put a plain file in the place of a device or pipe.
    if (hadOld && !S_ISREG(old.st_mode))
        return false;

    fs::path temporary;
    int fd = -1;
    // O_EXCL refuses a name already in use, so another writer's temporary file is never opened;
    // only that clash is retried, with a new suffix.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target;
        temporary += temporarySuffix();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = !hadOld || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && writeAll(fd, contents);
    // Synced before the rename, or a crash could leave the target's name on incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failure; its own error counts too.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename reaches the disk with its folder.
    const int folderFd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is ignored, as the new contents are already in place.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

} // namespace

std::optional<std::string> AtomicFile::read(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw Error("Cannot open file " + path);
    }
    std::string contents;
    char buffer[16384];
    bool ok = true;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file, a negative count an error.
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (!ok)
        throw Error("Cannot open file " + path);
    return contents;
}

void AtomicFile::write(const std::string& path, std::string_view contents)
{
    std::error_code error;
    fs::path target = fs::absolute(fs::path(path), error);
    if (error)
        throw Error("Unable to write to " + path);
    // A file linked from elsewhere (a dotfiles folder) stays a link, to the new contents.
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (!error)
            target = resolved;
    }
    if (!replace(target, contents))
        throw Error("Unable to write to " + path);
}

void AtomicFile::remove(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw Error("Unable to delete " + path);
}

} // namespace quellmir

#endif
