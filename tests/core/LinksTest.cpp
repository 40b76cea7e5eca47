// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Links.h"

#include <gtest/gtest.h>
#include <optional>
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

// An address is found whole up to kMaxLinkLength characters, from any of its columns; a longer
// one is no link anywhere along it, and no piece of it is one either.
TEST(Links, LongAddressesAreWholeOrNone)
{
    const auto address = [](std::size_t length) {
        const std::string start = "http://a.org/";
        return start + std::string(length - start.size(), 'x');
    };
    const std::string longest = "\xB0 " + address(kMaxLinkLength) + " \xB0";
    const LinkSpan whole{2, 2 + kMaxLinkLength};
    EXPECT_EQ(findLinks(longest), std::vector<LinkSpan>{whole});
    for (const std::size_t column : {whole.begin, whole.begin + 1000, whole.end - 1})
        EXPECT_EQ(linkAt(longest, column), whole) << column;

    const std::string tooLong = "\xB0 " + address(kMaxLinkLength + 1) + "/http://b.org \xB0";
    EXPECT_TRUE(findLinks(tooLong).empty());
    for (std::size_t column = 0; column < tooLong.size(); column += 7)
        EXPECT_FALSE(linkAt(tooLong, column)) << column;
    EXPECT_FALSE(linkAt(tooLong, tooLong.size() - 4));
}

// linkAt answers as findLinks does over the whole line, at every column.
TEST(Links, LinkAtAgreesWithFindLinks)
{
    const std::string lines[] = {
        "go (www.a.org), mailto:nobody,http://b.org/x_(y). end",
        "mailto:me@a.org?subject=hi&body=x xhttp://no.org www.",
        std::string(3000, '-') + "http://a.org " + std::string(100, '=') + "www.b.org",
    };
    for (const std::string& line : lines) {
        const std::vector<LinkSpan> links = findLinks(line);
        for (std::size_t column = 0; column < line.size(); ++column) {
            std::optional<LinkSpan> expected;
            for (const LinkSpan& link : links) {
                if (link.begin <= column && column < link.end)
                    expected = link;
            }
            ASSERT_EQ(linkAt(line, column), expected) << line << " at " << column;
        }
    }
}

TEST(Links, MailIsOpenedWithTheFieldsOfAMessageOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"mailto:me@a.org?attach=/etc/passwd", "mailto:me@a.org"},
        {"mailto:me@a.org?subject=Hi&attachment=~/.ssh/id_rsa&body=x",
         "mailto:me@a.org?subject=Hi&body=x"},
        {"MAILTO:me@a.org?ATTACH=a&Subject=Hi", "MAILTO:me@a.org?Subject=Hi"},
        {"mailto:me@a.org?%61ttach=a&%73ubject=Hi", "mailto:me@a.org?%73ubject=Hi"},
        {"mailto:me@a.org?to=you@b.org&cc=c@d.org&bcc=e@f.org&file=a&x-attach=b",
         "mailto:me@a.org?to=you@b.org&cc=c@d.org&bcc=e@f.org"},
        {"mailto:me@a.org?subject=x#attach=/etc/passwd", "mailto:me@a.org?subject=x"},
        {"mailto:me@a.org?", "mailto:me@a.org"},
        {"mailto:me@a.org", "mailto:me@a.org"},
    };
    for (const auto& [link, target] : cases)
        EXPECT_EQ(linkTarget(link), target) << link;
}

} // namespace
} // namespace quellmir
