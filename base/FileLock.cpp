// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/FileLock.h"

#ifdef _WIN32
#include "base/Win32.h"

#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <system_error>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quellmir {

#ifdef _WIN32

FileLock::FileLock(const std::string& path)
{
    // The same file under any spelling: its full path, in upper case as Windows compares names.
    std::error_code error;
    std::wstring name = std::filesystem::absolute(path, error).lexically_normal().wstring();
    if (error)
        name = std::filesystem::path(path).wstring();
    CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    // A mutex's name holds no backslash and is at most MAX_PATH long, so it carries a hash of
    // the path (64-bit FNV-1a).
    std::uint64_t hash = 14695981039346656037ULL;
    for (const wchar_t character : name) {
        hash ^= static_cast<std::uint16_t>(character);
        hash *= 1099511628211ULL;
    }
    wchar_t mutexName[64];
    std::swprintf(mutexName, 64, L"Local\\Quellmir-file-%016llx",
                  static_cast<unsigned long long>(hash));
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName);
    if (mutex == nullptr)
        return;
    // An abandoned mutex (its holder ended without letting go) is ours all the same.
    const DWORD waited = WaitForSingleObject(mutex, INFINITE);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
        m_mutex = mutex;
    else
        CloseHandle(mutex);
}

FileLock::~FileLock()
{
    if (m_mutex != nullptr) {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
}

#else

namespace {

bool sameFile(int fd, const std::string& path)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

FileLock::FileLock(const std::string& path)
{
    // Each round that finds the name moved on to a newer file means another copy has just
    // written it; a few rounds more than copies ever close at once is plenty.
    for (int round = 0; round < 64; ++round) {
        // Read-only, so a file the user may not write can still be locked; without waiting, so a
        // FIFO under the name does not hold the program.
        const int fd =
            ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
        if (fd < 0)
            return;
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0 || sameFile(fd, path)) {
            m_fd = locked == 0 ? fd : -1;
            if (locked != 0)
                ::close(fd);
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

#endif

} // namespace quellmir
