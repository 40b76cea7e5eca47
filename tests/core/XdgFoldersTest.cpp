// The freedesktop back end is Linux's; the Windows build of the core tests leaves it out.
#ifndef _WIN32

#include "settings/XdgFolders.h"

#include <gtest/gtest.h>

namespace quellmir {
namespace {

TEST(XdgFoldersTest, VariablesAndTheirDefaults)
{
    struct Case {
        const char* configHome;
        const char* dataHome;
        XdgFolders expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, {"/home/u/.config", "/home/u/.local/share"}},
        {"", "", {"/home/u/.config", "/home/u/.local/share"}},
        {"relative/config", "data", {"/home/u/.config", "/home/u/.local/share"}},
        {"/etc/u", "/srv/u", {"/etc/u", "/srv/u"}},
    };
    for (const Case& c : cases) {
        const XdgFolders folders = XdgFolders::resolve(
            [&](std::string_view name) -> const char* {
                return name == "XDG_CONFIG_HOME" ? c.configHome
                       : name == "XDG_DATA_HOME" ? c.dataHome
                                                 : nullptr;
            },
            "/home/u");
        EXPECT_EQ(folders.configHome, c.expected.configHome);
        EXPECT_EQ(folders.dataHome, c.expected.dataHome);
    }
}

} // namespace
} // namespace quellmir

#endif
