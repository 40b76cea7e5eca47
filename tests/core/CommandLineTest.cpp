// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quellmir {
namespace {

TEST(CommandLine, JoinsParametersWithSingleBlanks)
{
    struct Case {
        const char* name;
        std::vector<std::string> parameters;
        std::string joined;
    };
    const Case cases[] = {
        {"no parameters", {}, ""},
        {"one file", {"a.nfo"}, "a.nfo"},
        {"unquoted path with a blank, split by the shell",
         {"C:\\My", "Files\\x.nfo"},
         "C:\\My Files\\x.nfo"},
        {"three pieces", {"/home/me/My", "New", "Files/x.nfo"}, "/home/me/My New Files/x.nfo"},
        // The shell splits "a  b" at the run of blanks, so the second blank is lost and the
        // rejoined name no longer names the file.
        {"two blanks in a row come back as one", {"a", "b.nfo"}, "a b.nfo"},
        {"a quoted parameter arrives whole", {"C:\\My  Files\\x.nfo"}, "C:\\My  Files\\x.nfo"},
        {"an empty quoted parameter", {""}, ""},
        {"an empty parameter still adds its blank", {"", "b.nfo"}, " b.nfo"},
        {"a parameter's own leading blank stays", {" a.nfo"}, " a.nfo"},
        {"bytes pass unchanged",
         {"\xC3\x91o\xC3\xB1o.nfo", "\xDB.diz"},
         "\xC3\x91o\xC3\xB1o.nfo \xDB.diz"},
    };
    for (const Case& c : cases) {
        // The row's name goes into the failure message, as the loop reports every row from the
        // same line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(joinParameters(c.parameters), c.joined);
    }
}

TEST(CommandLine, OptionsComeFirstAndEverythingElseNamesTheFile)
{
    using Action = CommandLine::Action;
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        Action action;
        std::vector<std::string> parameters;
    };
    // A single leading "--" is dropped and what follows is kept as it is: {"--", "--", "x"} leaves
    // {"--", "x"}. Once a piece of the name has come, "--help" is a piece too.
    const Case cases[] = {
        {"nothing: the banner", {}, Action::Open, {}},
        {"a file", {"a.nfo"}, Action::Open, {"a.nfo"}},
        {"--help", {"--help"}, Action::Help, {}},
        {"-h", {"-h"}, Action::Help, {}},
        {"--version", {"--version"}, Action::Version, {}},
        // Qt's own options and anything else that looks like an option are names.
        {"a file named like a Qt option", {"-reverse"}, Action::Open, {"-reverse"}},
        {"two pieces after one", {"-platform", "x.nfo"}, Action::Open, {"-platform", "x.nfo"}},
        {"an unknown option is a name", {"--nope"}, Action::Open, {"--nope"}},
        {"-- ends the options", {"--", "--help"}, Action::Open, {"--help"}},
        {"only the first -- is the end", {"--", "--", "x"}, Action::Open, {"--", "x"}},
        {"after a piece of the name nothing is an option",
         {"My", "--help"},
         Action::Open,
         {"My", "--help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        // Comparing the pieces also in the Help and Version rows shows that the option itself does
        // not end up in the name.
        EXPECT_EQ(line.parameters, c.parameters);
    }
}

} // namespace
} // namespace quellmir
