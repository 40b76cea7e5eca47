#pragma once

#include <string>

namespace quellmir {

// While it lives, no other copy of the program holds a FileLock on the same file: the second
// waits. It is an advisory lock on the file itself (flock), so it holds back only those who ask
// for it. Writers replace the file by renaming a new one over it; a lock that was taken on the
// file the name no longer shows is taken again on the new one. A missing file is created empty
// to carry the lock. Where the file cannot be opened there is no lock, and the write that
// follows reports why. On Windows it does nothing.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace quellmir
