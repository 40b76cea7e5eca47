#include "view/Cp437.h"

#include <cstdint>
#include <gtest/gtest.h>
#if __has_include(<iconv.h>)
#include <iconv.h>
#define QUELLMIR_HAVE_ICONV 1
#endif
#include <string>
#include <string_view>

namespace quellmir::cp437 {
namespace {

using namespace std::string_view_literals;

#ifdef QUELLMIR_HAVE_ICONV
// glibc's converter decodes one byte of code page 437; it knows nothing of the DOS pictures, so it
// is the reference only for the printable range.
char32_t iconvDecode(unsigned char byte)
{
    const iconv_t cd = iconv_open("UTF-32LE", "CP437");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return 0xFFFFFFFF;
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1) || outLeft != 0)
        return 0xFFFFFFFF;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | std::uint32_t{out[3]} << 24);
}

TEST(Cp437, PrintableBytesMatchIconv)
{
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte == 0x7F)
            continue;
        SCOPED_TRACE(byte);
        EXPECT_EQ(toUnicode(static_cast<unsigned char>(byte)),
                  iconvDecode(static_cast<unsigned char>(byte)));
    }
}
#endif

TEST(Cp437, ControlBytesShowDosPictures)
{
    // The leading NUL is part of the table: byte 0 stays U+0000.
    const std::u32string_view pictures = U"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"sv;
    ASSERT_EQ(pictures.size(), 32u);
    for (unsigned char byte = 0; byte < 0x20; ++byte) {
        SCOPED_TRACE(int{byte});
        EXPECT_EQ(toUnicode(byte), pictures[byte]);
    }
    EXPECT_EQ(toUnicode(0x7F), U'⌂');
}

TEST(Cp437, ArtGlyphs)
{
    EXPECT_EQ(toUnicode(219), U'█');
    EXPECT_EQ(toUnicode(178), U'▓');
    EXPECT_EQ(toUnicode(177), U'▒');
    EXPECT_EQ(toUnicode(176), U'░');
    EXPECT_EQ(toUnicode(201), U'╔');
    EXPECT_EQ(toUnicode(223), U'▀');
}

TEST(Cp437, ToUtf8)
{
    struct Case {
        std::string_view bytes;
        std::string_view utf8;
    };
    const Case cases[] = {
        {"", ""},
        {"plain ASCII ~", "plain ASCII ~"},
        {"a\tb", "a\tb"},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"\n\r", "\n\n"},
        {"\r\r\n", "\n\n"},
        {"\r\n\r\n", "\n\n"},
        {"\xDB\xB2\xB1\xB0", "█▓▒░"},
        {"\xC9\xCD\xBB", "╔═╗"},
        {"\x01\x1B\x7F", "☺←⌂"},
        {"\x9E\xE0\xFF", "₧α\u00A0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(toUtf8(c.bytes), c.utf8);
    }
}

TEST(Cp437, ToUtf8CoversEveryByte)
{
    // Every byte other than TAB, CR and LF gives its glyph; decoding the UTF-8 back must return
    // the table one code point per byte.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        if (byte != '\t' && byte != '\r' && byte != '\n')
            all += static_cast<char>(byte);
    const std::string utf8 = toUtf8(all);

    std::u32string decoded;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        decoded += cp;
        i += length;
    }
    ASSERT_EQ(decoded.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(int{static_cast<unsigned char>(all[i])});
        EXPECT_EQ(decoded[i], toUnicode(static_cast<unsigned char>(all[i])));
    }
}

} // namespace
} // namespace quellmir::cp437
