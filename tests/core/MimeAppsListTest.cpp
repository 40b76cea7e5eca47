// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The freedesktop back end is Linux's; the Windows build of the core tests leaves it out.
#ifndef _WIN32

#include "settings/MimeAppsList.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quellmir {
namespace {

TEST(MimeAppsListTest, EditsTouchOnlyTheTypesEntries)
{
    struct Case {
        const char* name;
        std::string before;
        std::string afterSet;
        // Whether removing the entry again gives the file back as it was.
        bool roundTrip;
    };
    const Case cases[] = {
        {"no file", "", "[Default Applications]\ntext/x-nfo=q.desktop;\n", true},
        {"other group, no last line break", "[Added Associations]\na=b;",
         "[Added Associations]\na=b;\n[Default Applications]\ntext/x-nfo=q.desktop;\n", false},
        {"after the group's last entry", "[Default Applications]\na=b;\n\n# next\n[Other]\nc=d\n",
         "[Default Applications]\na=b;\ntext/x-nfo=q.desktop;\n\n# next\n[Other]\nc=d\n", true},
        {"only the first group of two",
         "[Default Applications]\na=b;\n[Default Applications]\nc=d;\n",
         "[Default Applications]\na=b;\ntext/x-nfo=q.desktop;\n[Default Applications]\nc=d;\n",
         true},
        {"Windows line breaks", "[Default Applications]\r\na=b;\r\n",
         "[Default Applications]\r\na=b;\r\ntext/x-nfo=q.desktop;\r\n", true},
        {"last line without a break", "[Default Applications]\na=b;",
         "[Default Applications]\na=b;\ntext/x-nfo=q.desktop;", true},
        {"blanks kept around the key", "[Default Applications]\n text/x-nfo =  o.desktop \n",
         "[Default Applications]\n text/x-nfo =  q.desktop;\n", false},
        {"same key in another group", "[Added Associations]\ntext/x-nfo=o.desktop;\n",
         "[Added Associations]\ntext/x-nfo=o.desktop;\n[Default "
         "Applications]\ntext/x-nfo=q.desktop;\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MimeAppsList list(c.before);
        list.setDefaultApplications("text/x-nfo", "q.desktop;");
        EXPECT_EQ(list.contents(), c.afterSet);
        EXPECT_EQ(list.defaultApplications("text/x-nfo"), "q.desktop;");
        list.removeDefaultApplications("text/x-nfo");
        EXPECT_EQ(list.defaultApplications("text/x-nfo"), std::nullopt);
        if (c.roundTrip) {
            EXPECT_EQ(list.contents(), c.before);
        }
    }
}

TEST(MimeAppsListTest, DefaultIsTheLastEntryAndItsFirstApplication)
{
    const MimeAppsList list("[Default Applications]\n"
                            "text/x-nfo=a.desktop;\n"
                            "[Added Associations]\n"
                            "text/x-nfo=b.desktop;\n"
                            "[Default Applications]\n"
                            "text/x-nfo = c.desktop;d.desktop; \n");
    EXPECT_EQ(list.defaultApplications("text/x-nfo"), "c.desktop;d.desktop;");
    EXPECT_EQ(list.defaultApplications("text/x-diz"), std::nullopt);
    EXPECT_EQ(MimeAppsList::firstApplication("c.desktop;d.desktop;"), "c.desktop");
    EXPECT_EQ(MimeAppsList::firstApplication(" c.desktop "), "c.desktop");
    EXPECT_EQ(MimeAppsList::firstApplication(""), "");
}

} // namespace
} // namespace quellmir

#endif
