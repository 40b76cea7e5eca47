// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quellmir {

// While it lives, no other copy of the program holds a FileLock on the same file: the second
// waits. It holds back only those who ask for it. On Linux it is an advisory lock on the file
// itself (flock). Writers replace the file by renaming a new one over it; a lock that was taken on
// the file the name no longer shows is taken again on the new one. A missing file is created empty
// to carry the lock. Where the file cannot be opened there is no lock, and the write that follows
// reports why. On Windows, which refuses to rename a file over one that is open, the lock is a
// mutex of the user's session named after the file's full path.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
#ifdef _WIN32
    void* m_mutex = nullptr;
#else
    int m_fd = -1;
#endif
};

} // namespace quellmir
