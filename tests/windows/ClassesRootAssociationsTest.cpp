// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Error.h"
#include "base/Win32.h"
#include "settings/Associations.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The association routines against the real registry under HKEY_CLASSES_ROOT, read back with the
// Win32 API. Wine's registry takes every key and value as Windows' does; it does not enforce
// permissions on keys, so a user who may not write cannot be played here.

namespace quellmir {
namespace {

struct Value {
    DWORD type = REG_SZ;
    std::string data; // for REG_SZ the text without its NUL, otherwise the raw bytes

    // Type and data must both match, so a number whose bytes happen to spell the expected text
    // still counts as different.
    bool operator==(const Value&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Value. Binary data is shown by type and size only: a REG_DWORD prints as (type
// 4, 4 bytes).
void PrintTo(const Value& value, std::ostream* out)
{
    if (value.type == REG_SZ)
        *out << '"' << value.data << '"';
    else
        *out << "(type " << value.type << ", " << value.data.size() << " bytes)";
}

// Keys by their path below HKEY_CLASSES_ROOT, each with its values by name ("" the default).
using Values = std::map<std::string, Value>;
using Tree = std::map<std::string, Values>;

// The key and everything below it; nullopt when it does not exist.
std::optional<Tree> treeOf(const std::string& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    Tree tree;
    // Creates the entry even if the key turns out to hold no values, so an empty key reads as
    // {path, {}} and stays distinct from a missing one, which is nullopt. The reference remains
    // valid because inserting into a std::map moves no elements.
    Values& values = tree[path];
    std::vector<std::string> subKeys;
    char name[256];
    for (DWORD i = 0;; ++i) {
        // The call overwrites both sizes with the lengths it found, so they are set again on each
        // pass. Left alone, a three-letter name would make the buffer look three bytes long to the
        // next call.
        DWORD nameSize = sizeof name;
        DWORD type = 0;
        BYTE data[4096];
        DWORD dataSize = sizeof data;
        if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) !=
            ERROR_SUCCESS)
            break;
        std::string bytes(reinterpret_cast<const char*>(data), dataSize);
        // The stored size of a string normally counts its NUL. Cutting at the first one gives the
        // form Value uses; a string stored without a NUL is kept whole, as find() then returns
        // npos.
        if (type == REG_SZ)
            bytes = bytes.substr(0, bytes.find('\0'));
        values[std::string(name, nameSize)] = {type, bytes};
    }
    for (DWORD i = 0;; ++i) {
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        subKeys.emplace_back(name, nameSize);
    }
    RegCloseKey(key);
    // The names were gathered first so that this key's handle is closed before descending; only
    // one handle is open at a time, however deep the tree is.
    for (const std::string& subKey : subKeys) {
        if (const auto below = treeOf(path + "\\" + subKey))
            tree.insert(below->begin(), below->end());
    }
    return tree;
}

// Returns void because ASSERT_EQ leaves the function with a plain return. Keys missing along a
// path are created by RegCreateKeyExA, and an entry with no values still creates its key.
void writeTree(const Tree& tree)
{
    for (const auto& [path, values] : tree) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS)
            << path;
        for (const auto& [name, value] : values) {
            // A string is stored with its NUL, as programs store them.
            const std::string bytes =
                value.type == REG_SZ ? value.data + std::string(1, '\0') : value.data;
            EXPECT_EQ(RegSetValueExA(key, name.c_str(), 0, value.type,
                                     reinterpret_cast<const BYTE*>(bytes.data()),
                                     static_cast<DWORD>(bytes.size())),
                      ERROR_SUCCESS);
        }
        RegCloseKey(key);
    }
}

// The class key must name the running executable, which here is the test program itself. The
// returned length leaves out the NUL.
std::string programPath()
{
    char path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length);
}

// The class key as Explorer needs it: description, icon in the program file, the open verb.
Tree classKeyOf(const std::string& extension)
{
    const std::string key = "Quellmir" + extension;
    const std::string program = programPath();
    return {
        {key, {{"", {REG_SZ, "Quellmir file"}}}},
        {key + "\\DefaultIcon", {{"", {REG_SZ, program + (extension == ".nfo" ? " ,1" : " ,2")}}}},
        {key + "\\shell", {{"", {REG_SZ, "open"}}}},
        {key + "\\shell\\open", {{"", {REG_SZ, "&Open"}}}},
        {key + "\\shell\\open\\command", {{"", {REG_SZ, "\"" + program + "\" %1"}}}},
    };
}

// clear() wipes these and their class keys. A test that writes under another extension has to add
// it here, or its keys outlive the test.
const char* const kExtensions[] = {".nfo", ".diz"};

class ClassesRootAssociationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // These tests delete and rewrite the ".nfo" and ".diz" associations for real.
        // tests/windows/run.sh runs them in a Wine prefix made for the run and thrown away after.
        const char* scratch = std::getenv("QUELLMIR_SCRATCH_REGISTRY");
        // The skip returns from SetUp before the first clear(), so nothing has been deleted by
        // then.
        if (!scratch || std::string(scratch) != "1")
            GTEST_SKIP() << "would change this machine's file associations; "
                            "set QUELLMIR_SCRATCH_REGISTRY=1 in a throwaway Wine prefix";
        setAssociationBackend(nullptr);
        clear();
    }
    void TearDown() override
    {
        // TearDown runs even after a skip in SetUp; without this check a skipped test would still
        // delete the machine's own associations.
        if (!IsSkipped())
            clear();
    }

    static void clear()
    {
        // Results are ignored because a missing key is an ordinary case here, as after a round
        // that removed everything.
        for (const char* extension : kExtensions) {
            RegDeleteTreeA(HKEY_CLASSES_ROOT, extension);
            RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("Quellmir") + extension).c_str());
        }
    }
};

// What the extension key holds before, after MakeAssociation and after RemoveAssociation.
struct Round {
    const char* name;
    const char* extension;
    // In all three trees nullopt means that the extension key does not exist, while a tree with an
    // empty entry means that it exists without values.
    std::optional<Tree> before;
    std::optional<Tree> associated;
    std::optional<Tree> removed;
};

TEST_F(ClassesRootAssociationsTest, MakeAndRemoveLeaveExactlyTheRegistration)
{
    const Value other{REG_SZ, "OtherApp.File"};
    const Value contentType{REG_SZ, "text/plain"};
    const Value nfoClass{REG_SZ, "Quellmir.nfo"};
    const Value dizClass{REG_SZ, "Quellmir.diz"};
    const Round rounds[] = {
        {"no extension key: created, then removed again", ".diz", std::nullopt,
         Tree{{".diz", {{"", dizClass}}}}, std::nullopt},
        {"another program's extension: kept in \"old\" and given back", ".nfo",
         Tree{{".nfo", {{"", other}, {"Content Type", contentType}}},
              {".nfo\\OpenWithProgids", {{"OtherApp.File", {REG_SZ, ""}}}}},
         Tree{{".nfo", {{"", nfoClass}, {"old", other}, {"Content Type", contentType}}},
              {".nfo\\OpenWithProgids", {{"OtherApp.File", {REG_SZ, ""}}}}},
         Tree{{".nfo", {{"", other}, {"Content Type", contentType}}},
              {".nfo\\OpenWithProgids", {{"OtherApp.File", {REG_SZ, ""}}}}}},
        {"an empty default value is no owner", ".nfo", Tree{{".nfo", {{"", {REG_SZ, ""}}}}},
         Tree{{".nfo", {{"", nfoClass}}}}, std::nullopt},
        {"another value keeps the extension key", ".diz",
         Tree{{".diz", {{"Content Type", contentType}}}},
         Tree{{".diz", {{"", dizClass}, {"Content Type", contentType}}}},
         Tree{{".diz", {{"Content Type", contentType}}}}},
        {"a subkey keeps the extension key", ".diz",
         Tree{{".diz", {}}, {".diz\\ShellNew", {{"NullFile", {REG_SZ, ""}}}}},
         Tree{{".diz", {{"", dizClass}}}, {".diz\\ShellNew", {{"NullFile", {REG_SZ, ""}}}}},
         Tree{{".diz", {}}, {".diz\\ShellNew", {{"NullFile", {REG_SZ, ""}}}}}},
        {"already associated with an earlier owner waiting", ".nfo",
         Tree{{".nfo", {{"", nfoClass}, {"old", other}}}},
         Tree{{".nfo", {{"", nfoClass}, {"old", other}}}}, Tree{{".nfo", {{"", other}}}}},
    };

    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        // Rounds share extensions and some leave keys behind. The second ends with a "Content
        // Type" under ".nfo", which would otherwise turn up in the third.
        clear();
        const std::string extension = round.extension;
        const std::string classKey = "Quellmir" + extension;
        if (round.before)
            writeTree(*round.before);
        // at(extension) throws if the starting tree lacks the extension's own key, so a new round
        // must list it even when only a subkey matters. Of the present rounds only the last starts
        // out associated.
        const bool wasAssociated = round.before && round.before->at(extension).count("") &&
                                   round.before->at(extension).at("") == Value{REG_SZ, classKey};
        EXPECT_EQ(IsAssociated(extension), wasAssociated);

        MakeAssociation(extension);
        EXPECT_EQ(treeOf(extension), round.associated);
        EXPECT_EQ(treeOf(classKey), classKeyOf(extension));
        EXPECT_TRUE(IsAssociated(extension));

        // Again: the earlier owner in "old" is not replaced by the program's own class.
        MakeAssociation(extension);
        EXPECT_EQ(treeOf(extension), round.associated);
        EXPECT_EQ(treeOf(classKey), classKeyOf(extension));

        // One removal has to undo both calls above. In the second round "OtherApp.File" returns
        // from "old" to the default value and "old" disappears.
        RemoveAssociation(extension);
        EXPECT_EQ(treeOf(extension), round.removed);
        EXPECT_EQ(treeOf(classKey), std::nullopt);
        EXPECT_FALSE(IsAssociated(extension));
    }
}

TEST_F(ClassesRootAssociationsTest, IsAssociatedComparesTheDefaultValueExactlyAndWritesNothing)
{
    struct Case {
        const char* name;
        std::optional<Tree> nfo;
        bool associated;
    };
    // Registry key names ignore case, but this value is compared byte for byte, so "quellmir.nfo"
    // does not count.
    const Case cases[] = {
        {"no key", std::nullopt, false},
        {"the class key's name", Tree{{".nfo", {{"", {REG_SZ, "Quellmir.nfo"}}}}}, true},
        {"another case", Tree{{".nfo", {{"", {REG_SZ, "quellmir.nfo"}}}}}, false},
        {"a trailing blank", Tree{{".nfo", {{"", {REG_SZ, "Quellmir.nfo "}}}}}, false},
        {"the other extension's class", Tree{{".nfo", {{"", {REG_SZ, "Quellmir.diz"}}}}}, false},
        {"no default value", Tree{{".nfo", {{"old", {REG_SZ, "Quellmir.nfo"}}}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        if (c.nfo)
            writeTree(*c.nfo);
        EXPECT_EQ(IsAssociated(".nfo"), c.associated);
        // The starting tree must come back unchanged; for the first case that means asking did not
        // create the key.
        EXPECT_EQ(treeOf(".nfo"), c.nfo);
        EXPECT_EQ(treeOf("Quellmir.nfo"), std::nullopt);
    }
}

TEST_F(ClassesRootAssociationsTest, DefaultValueOfAnotherTypeIsAnError)
{
    const DWORD number = 1;
    // The length is passed explicitly because the number's bytes include zeros, at which a plain C
    // string would end.
    writeTree(Tree{
        {".nfo", {{"", {REG_DWORD, std::string(reinterpret_cast<const char*>(&number), 4)}}}}});
    std::string message;
    try {
        IsAssociated(".nfo");
    } catch (const Error& error) {
        message = error.what();
    }
    // If nothing is thrown the message stays empty and this fails too. The quotes enclose the
    // default value's name, which is empty.
    EXPECT_EQ(message, "Invalid data type for ''");
}

} // namespace
} // namespace quellmir
