// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The freedesktop back end is Linux's; the Windows build of the core tests leaves it out.
#ifndef _WIN32

#include "settings/XdgFolders.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace quellmir {
namespace {

// A value that is empty or not an absolute path counts as unset, as XDG Base Directory asks; so
// does each such folder of a list, and a list left with none gives the default.
TEST(XdgFoldersTest, VariablesAndTheirDefaults)
{
    const std::vector<std::string> systemData = {"/usr/local/share", "/usr/share"};
    struct Case {
        const char* name;
        std::map<std::string, std::string> variables;
        XdgFolders expected;
    };
    const Case cases[] = {
        {"unset", {}, {"/home/u/.config", "/home/u/.local/share", systemData}},
        {"empty",
         {{"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ""}},
         {"/home/u/.config", "/home/u/.local/share", systemData}},
        {"relative",
         {{"XDG_CONFIG_HOME", "relative/config"},
          {"XDG_DATA_HOME", "data"},
          {"XDG_DATA_DIRS", "share:./usr/share:~/share"}},
         {"/home/u/.config", "/home/u/.local/share", systemData}},
        {"absolute",
         {{"XDG_CONFIG_HOME", "/etc/u"},
          {"XDG_DATA_HOME", "/srv/u"},
          {"XDG_DATA_DIRS", "/opt/share:/usr/share"}},
         {"/etc/u", "/srv/u", {"/opt/share", "/usr/share"}}},
        {"a list with relative and empty folders among absolute ones",
         {{"XDG_DATA_DIRS", "rel::/opt/share:share/:/usr/share:"}},
         {"/home/u/.config", "/home/u/.local/share", {"/opt/share", "/usr/share"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XdgFolders folders = XdgFolders::resolve(
            [&](const char* name) -> const char* {
                const auto found = c.variables.find(name);
                return found == c.variables.end() ? nullptr : found->second.c_str();
            },
            "/home/u");
        EXPECT_EQ(folders.configHome, c.expected.configHome);
        EXPECT_EQ(folders.dataHome, c.expected.dataHome);
        EXPECT_EQ(folders.dataDirs, c.expected.dataDirs);
    }
}

} // namespace
} // namespace quellmir

#endif
