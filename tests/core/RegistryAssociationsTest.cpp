// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/RegistryAssociations.h"

#include "MemoryRegistry.h"
#include "TestFiles.h"
#include "base/Error.h"

#include <gtest/gtest.h>
#include <string>

namespace quellmir {
namespace {

using Type = MemoryRegistry::ValueType;

// The blank in the path matters: the open command is expected with the path in quotes, the icon
// entry without them.
constexpr const char* kExe = "C:\\Program Files\\Quellmir\\Quellmir.exe";

using test::errorOf;

class RegistryAssociationsTest : public ::testing::Test {
protected:
    // The default value of a key, as the registry holds it ("<none>" when unset, "<no key>").
    std::string defaultOf(const std::string& key)
    {
        if (!registry.openKeyReadOnly(key))
            return "<no key>";
        const std::string value =
            registry.valueExists("") ? registry.readString("") : std::string("<none>");
        // The opened key stays the current one until it is closed, so it is closed here before the
        // test calls the routines on the same registry again.
        registry.closeKey();
        return value;
    }

    // A registry where ".nfo" belongs to another program, which has set up more than the
    // extension's default value.
    void ownNfoByOtherApp()
    {
        // Besides the default value the key gets a second value and a subkey, so a removal that
        // deleted .nfo whole would show in the dump.
        registry.setValue(".nfo", "", {Type::String, "OtherApp.File"});
        registry.setValue(".nfo", "Content Type", {Type::String, "text/plain"});
        registry.setValue(".nfo\\OpenWithProgids", "OtherApp.File", {Type::Binary, ""});
        registry.setValue("OtherApp.File\\shell\\open\\command", "",
                          {Type::ExpandString, "\"%ProgramFiles%\\OtherApp.exe\" \"%1\""});
    }

    // Declared ahead of associations because members are initialised in this order and
    // associations is constructed from registry.
    MemoryRegistry registry;
    RegistryAssociations associations{registry, kExe};
};

TEST_F(RegistryAssociationsTest, MakeAssociationWritesTheWholeRegistrationAndRemoveTakesItAway)
{
    struct Case {
        const char* extension;
        const char* registration;
    };
    const Case cases[] = {
        {".nfo", "[.nfo]\n"
                 "  \"\" = String:Quellmir.nfo\n"
                 "[Quellmir.nfo]\n"
                 "  \"\" = String:Quellmir file\n"
                 "[Quellmir.nfo\\DefaultIcon]\n"
                 "  \"\" = String:C:\\Program Files\\Quellmir\\Quellmir.exe ,1\n"
                 "[Quellmir.nfo\\shell]\n"
                 "  \"\" = String:open\n"
                 "[Quellmir.nfo\\shell\\open]\n"
                 "  \"\" = String:&Open\n"
                 "[Quellmir.nfo\\shell\\open\\command]\n"
                 "  \"\" = String:\"C:\\Program Files\\Quellmir\\Quellmir.exe\" %1\n"},
        // No ".diz" key at all before; any extension but ".nfo" gets icon 2.
        {".diz", "[.diz]\n"
                 "  \"\" = String:Quellmir.diz\n"
                 "[Quellmir.diz]\n"
                 "  \"\" = String:Quellmir file\n"
                 "[Quellmir.diz\\DefaultIcon]\n"
                 "  \"\" = String:C:\\Program Files\\Quellmir\\Quellmir.exe ,2\n"
                 "[Quellmir.diz\\shell]\n"
                 "  \"\" = String:open\n"
                 "[Quellmir.diz\\shell\\open]\n"
                 "  \"\" = String:&Open\n"
                 "[Quellmir.diz\\shell\\open\\command]\n"
                 "  \"\" = String:\"C:\\Program Files\\Quellmir\\Quellmir.exe\" %1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        MemoryRegistry fresh;
        RegistryAssociations routines(fresh, kExe);
        EXPECT_FALSE(routines.isAssociated(c.extension));
        routines.makeAssociation(c.extension);
        // The dump covers the whole registry, so a stray entry fails too, such as an "old" value
        // although the extension had no owner before.
        EXPECT_EQ(fresh.dump(), c.registration);
        EXPECT_TRUE(routines.isAssociated(c.extension));

        routines.removeAssociation(c.extension);
        // The extension key was created by makeAssociation and holds nothing else once the
        // program's value is gone, so it has to go as well.
        EXPECT_EQ(fresh.dump(), "");
        EXPECT_FALSE(routines.isAssociated(c.extension));
    }
}

TEST_F(RegistryAssociationsTest, PreviousOwnerIsKeptInOldOnceAndGivenBack)
{
    ownNfoByOtherApp();
    const std::string before = registry.dump();

    associations.makeAssociation(".nfo");
    EXPECT_EQ(defaultOf(".nfo"), "Quellmir.nfo");
    ASSERT_TRUE(registry.openKeyReadOnly(".nfo"));
    EXPECT_EQ(registry.readString("old"), "OtherApp.File");
    registry.closeKey();

    // Again, from a program file that has moved: "old" is not overwritten with the program's own
    // class, and the paths follow the program.
    RegistryAssociations moved(registry, "D:\\Tools\\Quellmir.exe");
    moved.makeAssociation(".nfo");
    ASSERT_TRUE(registry.openKeyReadOnly(".nfo"));
    EXPECT_EQ(registry.readString("old"), "OtherApp.File");
    registry.closeKey();
    EXPECT_EQ(defaultOf("Quellmir.nfo\\DefaultIcon"), "D:\\Tools\\Quellmir.exe ,1");
    EXPECT_EQ(defaultOf("Quellmir.nfo\\shell\\open\\command"), "\"D:\\Tools\\Quellmir.exe\" %1");
    // The answer rests on the class name in .nfo and not on the program path: this object was
    // built with kExe, while the registered command now names the D: path.
    EXPECT_TRUE(associations.isAssociated(".nfo"));

    associations.removeAssociation(".nfo");
    // Equal dumps mean that OtherApp.File is the default again and that "old" and the class key
    // are gone.
    EXPECT_EQ(registry.dump(), before);
    EXPECT_FALSE(associations.isAssociated(".nfo"));
}

TEST_F(RegistryAssociationsTest, RemoveKeepsAnExtensionKeyThatHoldsMoreThanTheProgramsValue)
{
    const char* const setups[] = {"PerceivedType", "ShellNew subkey"};
    // Copied into a std::string so that the comparison with "PerceivedType" below compares text
    // and not pointers.
    for (const std::string setup : setups) {
        SCOPED_TRACE(setup);
        MemoryRegistry fresh;
        if (setup == "PerceivedType")
            fresh.setValue(".diz", "PerceivedType", {Type::String, "text"});
        else
            fresh.setValue(".diz\\ShellNew", "NullFile", {Type::String, ""});
        const std::string before = fresh.dump();
        RegistryAssociations routines(fresh, kExe);
        routines.makeAssociation(".diz");
        EXPECT_TRUE(routines.isAssociated(".diz"));
        routines.removeAssociation(".diz");
        // There was no default value to give back here, so only the program's value is taken out,
        // and the key stays for the sake of the value or subkey in it.
        EXPECT_EQ(fresh.dump(), before);
    }
}

TEST_F(RegistryAssociationsTest, IsAssociatedComparesTheDefaultValueExactly)
{
    struct Case {
        const char* name;
        // Null leaves the registry empty; an empty name means the key's default value.
        const char* valueName;
        MemoryRegistry::Value value;
        bool expected;
    };
    const Case cases[] = {
        {"no key", nullptr, {}, false},
        {"key without default", "Content Type", {Type::String, "text/plain"}, false},
        {"ours", "", {Type::String, "Quellmir.nfo"}, true},
        {"ours, expandable string", "", {Type::ExpandString, "Quellmir.nfo"}, true},
        {"other case", "", {Type::String, "quellmir.nfo"}, false},
        {"ours with a blank", "", {Type::String, "Quellmir.nfo "}, false},
        {"other program", "", {Type::String, "OtherApp.File"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryRegistry fresh;
        if (c.valueName)
            fresh.setValue(".nfo", c.valueName, c.value);
        EXPECT_EQ(RegistryAssociations(fresh, kExe).isAssociated(".nfo"), c.expected);
    }
}

TEST_F(RegistryAssociationsTest, UserWithoutWriteAccessSeesTheStateAndGetsErrors)
{
    ownNfoByOtherApp();
    associations.makeAssociation(".nfo");
    registry.setValue(".diz", "", {Type::String, "OtherApp.File"});
    registry.setReadOnly(true);
    const std::string before = registry.dump();

    // Read access is all that telling the state takes.
    EXPECT_TRUE(associations.isAssociated(".nfo"));
    EXPECT_FALSE(associations.isAssociated(".diz"));
    // The refusal comes at a class subkey and not at .diz: the class's keys are created before the
    // extension key is opened for writing.
    EXPECT_EQ(errorOf([&] { associations.makeAssociation(".diz"); }),
              "Failed to create key Quellmir.diz\\DefaultIcon");
    EXPECT_EQ(errorOf([&] { associations.removeAssociation(".nfo"); }), "Failed to open key .nfo");
    EXPECT_EQ(registry.dump(), before);
}

TEST_F(RegistryAssociationsTest, NonStringDefaultValueIsAnInvalidDataType)
{
    registry.setValue(".nfo", "", {Type::Integer, "1"});

    EXPECT_EQ(errorOf([&] { associations.isAssociated(".nfo"); }), "Invalid data type for ''");
    EXPECT_EQ(errorOf([&] { associations.makeAssociation(".nfo"); }), "Invalid data type for ''");
    // The extension is untouched, and the failing routine left no key current behind it.
    ASSERT_TRUE(registry.openKeyReadOnly(".nfo"));
    EXPECT_FALSE(registry.valueExists("old"));
    EXPECT_EQ(registry.keyInfo()->values, 1u);
    registry.closeKey();
    registry.setValue(".nfo", "", {Type::String, "OtherApp.File"});
    // A failed call does not spoil the object: the same one succeeds as soon as the default value
    // is a string.
    EXPECT_NO_THROW(associations.makeAssociation(".nfo"));
    EXPECT_TRUE(associations.isAssociated(".nfo"));
}

TEST_F(RegistryAssociationsTest, KeyThatCannotBeWrittenStopsBeforeAnythingIsHalfWritten)
{
    struct Case {
        const char* protectedKey;
        const char* makeError;
    };
    // A class key left from an earlier registration, one of whose keys has permissions of its
    // own; and an extension key the user may not write.
    const Case cases[] = {
        {"Quellmir.nfo\\shell", "Failed to open key Quellmir.nfo\\shell"},
        {"Quellmir.nfo", "Failed to open key Quellmir.nfo"},
        // Its last key refuses already when it is created.
        {"Quellmir.nfo\\shell\\open\\command",
         "Failed to create key Quellmir.nfo\\shell\\open\\command"},
        {".nfo", "Failed to open key .nfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protectedKey);
        MemoryRegistry fresh;
        fresh.setValue(".nfo", "", {Type::String, "OtherApp.File"});
        // The old.exe values serve as markers. Had DefaultIcon been rewritten before the protected
        // shell key was reached, the new path would stand here and the dumps would differ.
        fresh.setValue("Quellmir.nfo\\DefaultIcon", "", {Type::String, "old.exe ,1"});
        fresh.setValue("Quellmir.nfo\\shell\\open\\command", "", {Type::String, "old.exe %1"});
        fresh.protectKey(c.protectedKey);
        const std::string before = fresh.dump();

        EXPECT_EQ(errorOf([&] { RegistryAssociations(fresh, kExe).makeAssociation(".nfo"); }),
                  c.makeError);
        EXPECT_EQ(fresh.dump(), before);
    }
}

TEST_F(RegistryAssociationsTest, RemoveReportsWhatItCannotUndo)
{
    struct Case {
        const char* protectedKey;
        const char* error;
    };
    const Case cases[] = {
        {".nfo", "Failed to open key .nfo"},
        {"Quellmir.nfo", "Failed to delete key Quellmir.nfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protectedKey);
        MemoryRegistry fresh;
        RegistryAssociations routines(fresh, kExe);
        routines.makeAssociation(".nfo");
        // Protected after the association is made, so that the removal meets the refusal: at the
        // extension key in the first case, at the deletion of the class key in the second.
        fresh.protectKey(c.protectedKey);
        EXPECT_EQ(errorOf([&] { routines.removeAssociation(".nfo"); }), c.error);
    }

    // A non-string "old" cannot be given back.
    registry.setValue(".nfo", "", {Type::String, "Quellmir.nfo"});
    // The default set above is the program's own class, so removal takes .nfo for its own and goes
    // on to read "old", where it finds Binary instead of a string.
    registry.setValue(".nfo", "old", {Type::Binary, "\x01"});
    EXPECT_EQ(errorOf([&] { associations.removeAssociation(".nfo"); }),
              "Invalid data type for 'old'");
    EXPECT_EQ(defaultOf(".nfo"), "Quellmir.nfo");
}

} // namespace
} // namespace quellmir
