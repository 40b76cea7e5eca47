// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/XdgFolders.h"

#include <cstdlib>
#include <string_view>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace quellmir {

namespace {

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
#ifndef _WIN32
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
        return account->pw_dir;
#endif
    return {};
}

bool isAbsolute(std::string_view folder)
{
    return folder.starts_with('/');
}

std::string folderOr(const char* value, const std::string& fallback)
{
    return value && isAbsolute(value) ? std::string(value) : fallback;
}

// A colon-separated list: its absolute folders in order, or the fallback when it has none.
std::vector<std::string> foldersOr(const char* value, std::vector<std::string> fallback)
{
    std::vector<std::string> folders;
    for (std::string_view rest = value ? value : ""; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (isAbsolute(folder))
            folders.emplace_back(folder);
        rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
    return folders.empty() ? fallback : folders;
}

} // namespace

XdgFolders XdgFolders::fromEnvironment()
{
    return resolve([](const char* name) { return std::getenv(name); }, homeFolder());
}

XdgFolders XdgFolders::resolve(const Variables& variables, const std::string& home)
{
    return {folderOr(variables("XDG_CONFIG_HOME"), home + "/.config"),
            folderOr(variables("XDG_DATA_HOME"), home + "/.local/share"),
            foldersOr(variables("XDG_DATA_DIRS"), {"/usr/local/share", "/usr/share"})};
}

} // namespace quellmir
