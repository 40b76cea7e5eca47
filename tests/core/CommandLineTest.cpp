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
        SCOPED_TRACE(c.name);
        EXPECT_EQ(joinParameters(c.parameters), c.joined);
    }
}

} // namespace
} // namespace quellmir
