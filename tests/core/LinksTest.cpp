/*
 * Checks three things about addresses in a line: which stretches count as one, which one a given
 * column falls on, and what text is handed on for opening. The first test turns spans into strings
 * so that a table can hold plain text; the second compares raw offsets.
 */
#include "view/Links.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quellmir {
namespace {

// The addresses findLinks sees in a line, as text.
std::vector<std::string> linksIn(std::string_view line)
{
    std::vector<std::string> found;
    // A span is half-open: end is the first byte after the address, so end - begin is its length
    // without a correction.
    for (const LinkSpan& link : findLinks(line))
        found.emplace_back(line.substr(link.begin, link.end - link.begin));
    return found;
}

TEST(Links, FindsAddressesAndStopsWhereTheyEnd)
{
    struct Case {
        const char* name;
        std::string line;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"none", "just text, www or http alone", {}},
        {"each prefix",
         "http://a.org https://b.org/x?y=1#z ftp://c.net/f mailto:me@d.org www.e.com",
         {"http://a.org", "https://b.org/x?y=1#z", "ftp://c.net/f", "mailto:me@d.org",
          "www.e.com"}},
        {"any case", "HTTP://A.ORG WWW.B.COM", {"HTTP://A.ORG", "WWW.B.COM"}},
        {"framed by the picture's bytes", "\xBA\xB0http://a.org/x\xB0\xBA", {"http://a.org/x"}},
        {"quotes and brackets around",
         "<http://a.org> \"www.b.com\"",
         {"http://a.org", "www.b.com"}},
        {"the sentence's full stop and comma",
         "See www.a.org. Or http://b.org, then",
         {"www.a.org", "http://b.org"}},
        {"a closing bracket that opens nowhere in it", "(see http://a.org/x)", {"http://a.org/x"}},
        {"brackets of its own stay", "http://a.org/wiki/X_(y)", {"http://a.org/wiki/X_(y)"}},
        {"inside a word it is none", "xwww.a.org shttp://b.org", {}},
        {"a prefix with nothing after it", "http:// www. mailto:nobody", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linksIn(c.line), c.links);
    }
}

TEST(Links, LinkAtAColumnAndWhatIsOpened)
{
    const std::string line = "go to www.a.org now";
    // "go to " takes columns 0 to 5 and the nine characters of the address 6 to 14. Columns 5 and
    // 15 are the blanks beside it, and 400 lies past the end of the line.
    EXPECT_EQ(linkAt(line, 6), (LinkSpan{6, 15}));
    EXPECT_EQ(linkAt(line, 14), (LinkSpan{6, 15}));
    EXPECT_FALSE(linkAt(line, 5));
    EXPECT_FALSE(linkAt(line, 15));
    EXPECT_FALSE(linkAt(line, 400));

    // Far along a long line the answer is the same as near its start.
    const std::string longLine =
        std::string(100000, '\xDB') + " http://a.org/x " + std::string(100000, '\xDB');
    // The 100000 filler bytes and one blank put the address at 100001; its 14 characters end
    // before 100015.
    EXPECT_EQ(linkAt(longLine, 100005), (LinkSpan{100001, 100015}));

    // A www address gets a scheme put in front and keeps its own spelling.
    EXPECT_EQ(linkTarget("www.a.org"), "http://www.a.org");
    EXPECT_EQ(linkTarget("WWW.a.org"), "http://WWW.a.org");
    EXPECT_EQ(linkTarget("https://a.org"), "https://a.org");
    EXPECT_EQ(linkTarget("mailto:me@a.org"), "mailto:me@a.org");
}

} // namespace
} // namespace quellmir
