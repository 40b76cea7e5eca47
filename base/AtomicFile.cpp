// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/AtomicFile.h"

#include "base/Error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include "base/Win32.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quellmir {

namespace {

namespace fs = std::filesystem;

bool makeFolders(const fs::path& folder)
{
    if (folder.empty())
        return true;
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !makeFolders(folder.parent_path()))
        return false;
#ifdef _WIN32
    return fs::create_directory(folder, error) || fs::is_directory(folder, error);
#else
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
#endif
}

std::string temporarySuffix()
{
    static std::mt19937 generator{std::random_device{}()};
    return ".tmp" + std::to_string(generator());
}

// Replaces the file at target with contents in one step: a temporary file in the same folder
// (so the rename cannot cross file systems) is written, flushed to disk, and renamed over the
// target. Readers see either the old file or the new one, never a part. Returns false when
// anything fails; the target is then untouched and the temporary file gone.
#ifdef _WIN32

// A virus scanner, an indexer or a backup tool that has the file open without sharing its
// deletion makes a rename over it, or an open for writing, fail for as long as it holds it: a
// moment, as a rule. Windows reports that as a sharing violation, or for a rename over a file
// open at all as access denied, which a file the user may not change gives as well; being allowed
// to open the file for deletion tells the two apart.
bool heldByAnotherProgram(const fs::path& file, DWORD error)
{
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return true;
    if (error != ERROR_ACCESS_DENIED)
        return false;
    const HANDLE probe =
        CreateFileW(file.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(probe);
    return true;
}

// Repeats attempt (a Win32 call that sets the last error when it fails) while another program
// holds file, for about a second: long enough for a scanner to look at a small file, short enough
// that closing the program does not seem to hang when someone keeps it open for good.
template <typename Attempt> bool retryWhileHeld(const fs::path& file, Attempt attempt)
{
    constexpr ULONGLONG kPatienceMs = 1000;
    constexpr DWORD kPauseMs = 20;
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (!attempt()) {
        if (!heldByAnotherProgram(file, GetLastError()) || GetTickCount64() >= deadline)
            return false;
        Sleep(kPauseMs);
    }
    return true;
}

// Writes all of contents where the file stands, in pieces WriteFile takes.
bool writeAll(HANDLE file, std::string_view contents)
{
    for (std::size_t done = 0; done < contents.size();) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, contents.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

bool setLength(HANDLE file, std::size_t length)
{
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    return SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
}

// The file rewritten where it stands, for a writable file in a folder that takes no new file (a
// program folder where the administrator has made only Quellmir.ini writable). The file is made as
// long as the new text before a byte changes, which on Windows' file systems takes its room on the
// disk, so a full disk leaves the old file as it was.
bool rewriteInPlace(const fs::path& target, std::string_view contents)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    const bool opened = retryWhileHeld(target, [&] {
        file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE;
    });
    if (!opened)
        return false;
    LARGE_INTEGER oldSize{};
    bool ok = GetFileSizeEx(file, &oldSize);
    if (ok && contents.size() > static_cast<std::size_t>(oldSize.QuadPart))
        ok = setLength(file, contents.size());
    ok = ok && writeAll(file, contents);
    ok = ok && setLength(file, contents.size());
    ok = ok && FlushFileBuffers(file);
    return CloseHandle(file) && ok;
}

bool replaceFile(const fs::path& target, std::string_view contents)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool hadOld = attributes != INVALID_FILE_ATTRIBUTES;
    // A file the user has made read-only so that no program changes it. Windows refuses to rename
    // over it, as the private-profile functions refuse to write it; Wine would replace it.
    if (hadOld && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;

    // MoveFileEx replaces the target with the temporary file's security settings, which it
    // inherited from the folder like the target did.
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target;
        temporary += temporarySuffix();
        fd = _wopen(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                    _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno == EACCES && hadOld)
            return rewriteInPlace(target, contents);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < contents.size();) {
        const unsigned chunk =
            static_cast<unsigned>(std::min<std::size_t>(contents.size() - done, 1u << 30));
        const int written = _write(fd, contents.data() + done, chunk);
        ok = written > 0;
        done += ok ? static_cast<std::size_t>(written) : 0;
    }
    ok = ok && _commit(fd) == 0;
    ok = _close(fd) == 0 && ok;
    // A scanner may be looking at the new file as well as at the old one.
    ok = ok && retryWhileHeld(target, [&] {
             return MoveFileExW(temporary.c_str(), target.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
         });
    if (!ok)
        retryWhileHeld(temporary, [&] { return DeleteFileW(temporary.c_str()); });
    return ok;
}

// Writes contents into the file under the name where it stands; see AtomicFile::overwrite.
bool overwriteFile(const fs::path& target, std::string_view contents)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool hadOld = attributes != INVALID_FILE_ATTRIBUTES;
    if (hadOld && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;
    const HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // NUL, CON and the other device names open as devices, not files.
    bool ok = GetFileType(file) == FILE_TYPE_DISK;
    const bool made = ok && !hadOld;
    ok = ok && setLength(file, 0);
    ok = ok && writeAll(file, contents);
    if (!ok && GetFileType(file) == FILE_TYPE_DISK)
        setLength(file, 0);
    ok = CloseHandle(file) && ok;
    if (!ok && made)
        DeleteFileW(target.c_str());
    return ok;
}

#else

// Writes all of contents from where the descriptor stands, again after a signal.
bool writeAll(int fd, std::string_view contents)
{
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

// The file rewritten where it stands, for a writable file in a folder that takes no new file (a
// settings file the administrator lets the user change). Room for the longer text is taken
// before a byte changes, so a full disk leaves the old file as it was.
bool rewriteInPlace(const fs::path& target, std::string_view contents)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status;
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const auto oldSize = static_cast<std::size_t>(ok ? status.st_size : 0);
    if (ok && contents.size() > oldSize) {
        ok = ::posix_fallocate(fd, static_cast<off_t>(oldSize),
                               static_cast<off_t>(contents.size() - oldSize)) == 0;
        if (!ok) {
            [[maybe_unused]] const int ignored = ::ftruncate(fd, static_cast<off_t>(oldSize));
        }
    }
    ok = ok && writeAll(fd, contents);
    ok = ok && ::ftruncate(fd, static_cast<off_t>(contents.size())) == 0;
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool replaceFile(const fs::path& target, std::string_view contents)
{
    struct stat old;
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    // A device, FIFO, socket or folder under the name is never replaced by a regular file: with
    // root's rights a settings file linked to /dev/null would otherwise turn /dev/null into one.
    if (hadOld && !S_ISREG(old.st_mode))
        return false;
    // A file no one may write is one its user has made read-only so that no program changes it.
    // The rename would replace it all the same (and root may write anything), so it is refused
    // here, as Windows refuses it.
    if (hadOld && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target;
        temporary += temporarySuffix();
        // 0666 less the umask for a new file, like any file the user creates.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM) && hadOld)
            return rewriteInPlace(target, contents);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = true;
    if (hadOld) {
        // Owner first: changing it may clear the mode's set-id bits. Only root may give the file
        // away: another's file that this user may write is rewritten where it stands instead, so
        // that it stays theirs.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return rewriteInPlace(target, contents);
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(fd, contents);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder; without this a crash right after it
    // could bring back the old file, though never a broken one.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

// Writes contents into the file under the name where it stands; see AtomicFile::overwrite.
bool overwriteFile(const fs::path& target, std::string_view contents)
{
    // Looked at before it is opened: opening a device may already do something (rewind a tape,
    // hang up a line), and a FIFO without a reader would hold the program.
    struct stat old;
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld && (!S_ISREG(old.st_mode) || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        return false;
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // A name that is not there is made here, and never through a link that points nowhere.
    const int fd = hadOld ? ::open(target.c_str(), flags)
                          : ::open(target.c_str(), flags | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return false;
    // The file opened is the one looked at, not one swapped in since.
    struct stat status;
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const bool regular = ok;
    ok = ok && ::ftruncate(fd, 0) == 0;
    ok = ok && writeAll(fd, contents);
    if (!ok && regular) {
        [[maybe_unused]] const int ignored = ::ftruncate(fd, 0);
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok && !hadOld && regular)
        ::unlink(target.c_str());
    return ok;
}

#endif

} // namespace

std::optional<std::string> AtomicFile::read(const std::string& path)
{
#ifdef _WIN32
    std::FILE* file = std::fopen(path.c_str(), "rb");
#else
    // Opened without waiting: a FIFO under the name would otherwise hold the program until
    // something wrote to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "rb");
    if (fd >= 0 && !file)
        ::close(fd);
#endif
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw Error("Cannot open file " + path);
    }
#ifndef _WIN32
    // Only a regular file holds a whole text: a FIFO or a device gives whatever comes.
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        std::fclose(file);
        throw Error("Cannot open file " + path);
    }
#endif
    std::string contents;
    char buffer[16384];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        contents.append(buffer, count);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed)
        throw Error("Cannot open file " + path);
    return contents;
}

void AtomicFile::write(const std::string& path, std::string_view contents, Folders folders)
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
    if (fs::exists(target, error) && !fs::is_regular_file(target, error))
        throw Error("Unable to write to " + path);
    if (folders == Folders::Create && !makeFolders(target.parent_path()))
        throw Error("Unable to write to " + path);
    if (!replaceFile(target, contents))
        throw Error("Unable to write to " + path);
}

void AtomicFile::overwrite(const std::string& path, std::string_view contents)
{
    if (!overwriteFile(fs::path(path), contents))
        throw Error("Unable to write to " + path);
}

void AtomicFile::remove(const std::string& path)
{
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
        throw Error("Unable to delete " + path);
}

} // namespace quellmir
