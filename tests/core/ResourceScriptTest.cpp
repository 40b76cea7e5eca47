// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows resource script names the executable's icons. The shell numbers named icon
// resources in the sorted order of their names (kept in upper case), and the file associations
// address them by number, so the names decide which picture each number shows.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kResources = std::string(QUELLMIR_SOURCE_DIR) + "/resources";

struct IconResource {
    std::string name;
    std::string file;
    bool operator==(const IconResource&) const = default;
};

std::ostream& operator<<(std::ostream& out, const IconResource& icon)
{
    return out << icon.name << " " << icon.file;
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The "NAME ICON "file"" statements of the script, in the order written.
std::vector<IconResource> iconStatements(const std::string& path)
{
    std::ifstream script(path);
    std::vector<IconResource> icons;
    std::string line;
    while (std::getline(script, line)) {
        line = line.substr(0, line.find("//"));
        std::istringstream words(line);
        std::string name, type, file;
        if (!(words >> name >> type >> file) || upper(type) != "ICON")
            continue;
        if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
            file = file.substr(1, file.size() - 2);
        icons.push_back({name, file});
    }
    return icons;
}

TEST(ResourceScript, IconNumbersFollowTheSortedNames)
{
    const std::string script = kResources + "/quellmir.rc";
    ASSERT_TRUE(std::filesystem::exists(script));
    std::vector<IconResource> icons = iconStatements(script);
    std::sort(icons.begin(), icons.end(), [](const IconResource& a, const IconResource& b) {
        return upper(a.name) < upper(b.name);
    });

    // Number 0 the program, 1 the ".nfo" documents, 2 the ".diz" documents.
    const std::vector<IconResource> expected{
        {"MAINICON", "mainicon.ico"}, {"NFO", "nfo.ico"}, {"ODIZ", "odiz.ico"}};
    EXPECT_EQ(icons, expected);
}

TEST(ResourceScript, EachIconIsMadeFromADrawing)
{
    for (const IconResource& icon : iconStatements(kResources + "/quellmir.rc")) {
        const std::filesystem::path drawing =
            std::filesystem::path(kResources) / "icons" /
            std::filesystem::path(icon.file).replace_extension(".xpm");
        EXPECT_TRUE(std::filesystem::exists(drawing)) << icon.name << ": " << drawing;
    }
}

} // namespace
