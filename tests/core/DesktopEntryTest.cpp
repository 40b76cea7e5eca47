// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The freedesktop back end is Linux's; the Windows build of the core tests leaves it out.
#ifndef _WIN32

#include "settings/DesktopEntry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quellmir {
namespace {

// Which quellmir.desktop is the program's to rewrite or delete: its own, also one written before
// entries carried their mark, and nothing else.
TEST(DesktopEntryTest, TellsItsOwnEntryFromOthers)
{
    const std::vector<std::string> types = {"text/x-nfo", "text/x-diz"};
    DesktopEntry entry("/usr/bin/quellmir", types);
    entry.setPreviousDefault("text/x-nfo", "other.desktop;");
    const std::string own = entry.text();
    std::string unmarked = own;
    unmarked.erase(unmarked.find("X-Quellmir-Associations=true\n"), 29);
    // Nor had it the keys that came after the mark.
    unmarked.erase(unmarked.find("Keywords="),
                   unmarked.find("MimeType=") - unmarked.find("Keywords="));
    std::string edited = unmarked;
    edited.replace(edited.find("Name=Quellmir"), 13, "Name=Mine");
    // What `cmake --install` puts in share/applications; before the install's entry went
    // unmarked it carried the associations' mark with its bare program name.
    const std::string installed =
        DesktopEntry("quellmir", types, DesktopEntry::Kind::Installed).text();
    std::string installedMarked = installed;
    installedMarked.insert(installedMarked.find("MimeType="), "X-Quellmir-Associations=true\n");
    const struct {
        const char* name;
        std::string text;
        bool ours;
    } rows[] = {
        {"the program's", own, true},
        {"the program's, from before the mark", unmarked, true},
        {"the program's, edited by the user", edited, false},
        {"another program path's", DesktopEntry("/opt/quellmir", types).text(), true},
        {"the user's own", "[Desktop Entry]\nType=Application\nName=Q\nExec=q %f\n", false},
        {"the mark outside its group", "[Other]\nX-Quellmir-Associations=true\n", false},
        {"an installed one", installed, false},
        {"an installed one from when it was marked", installedMarked, false},
        {"a path with blanks, quoted", DesktopEntry("/opt/my quellmir/quellmir", types).text(),
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DesktopEntry read("/usr/bin/quellmir", types);
        read.readPreviousDefaults(row.text);
        EXPECT_EQ(read.isOwnText(row.text), row.ours);
    }
}

// The entry keeps a replaced default exactly, whatever bytes it holds: a CR at its end would
// otherwise go with the line break when the entry is read back.
TEST(DesktopEntryTest, PreviousDefaultsComeBackExactly)
{
    const std::vector<std::string> types = {"text/x-nfo", "text/x-diz"};
    DesktopEntry entry("/usr/bin/quellmir", types);
    entry.setPreviousDefault("text/x-nfo", "other.desktop;\r\r");
    entry.setPreviousDefault("text/x-diz", "back\\slash;\\s tab\tend\\");
    DesktopEntry read("/usr/bin/quellmir", types);
    read.readPreviousDefaults(entry.text());
    EXPECT_EQ(read.previousDefault("text/x-nfo"), "other.desktop;\r\r");
    EXPECT_EQ(read.previousDefault("text/x-diz"), "back\\slash;\\s tab\tend\\");
}

} // namespace
} // namespace quellmir

#endif
