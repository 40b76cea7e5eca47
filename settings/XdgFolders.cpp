/*
 * Works out the user's configuration and data folders: fromEnvironment gathers the variables and
 * the home folder, and resolve turns them into paths without reading the environment itself.
 */
#include "settings/XdgFolders.h"

#include <cstdlib>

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

std::string folderOr(const char* value, const std::string& fallback)
{
    // The null test has to come first. An empty value fails too, its first character being the
    // NUL.
    return value && value[0] == '/' ? std::string(value) : fallback;
}

} // namespace

XdgFolders XdgFolders::fromEnvironment()
{
    return resolve(std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_DATA_HOME"), homeFolder());
}

XdgFolders XdgFolders::resolve(const char* configHome, const char* dataHome,
                               const std::string& home)
{
    return {folderOr(configHome, home + "/.config"), folderOr(dataHome, home + "/.local/share")};
}

} // namespace quellmir
