// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ExecutablePath.h"

#ifdef _WIN32
#include "base/Win32.h"
#else
#include <filesystem>
#include <system_error>
#endif

namespace quellmir {

std::string executablePath()
{
#ifdef _WIN32
    // A path that fills the buffer may have been cut short, so try again with a larger one; the
    // longest path Windows knows is 32767 characters.
    std::string path(MAX_PATH, '\0');
    while (path.size() <= 65536) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
    return {};
#else
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
#endif
}

} // namespace quellmir
