#include "base/FileLock.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quellmir {

#ifdef _WIN32

FileLock::FileLock(const std::string&) {}

FileLock::~FileLock() = default;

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
