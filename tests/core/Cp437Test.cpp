// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Cp437.h"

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
    // Naming the byte order keeps iconv from writing a byte order mark, so one character fills out
    // exactly.
    const iconv_t cd = iconv_open("UTF-32LE", "CP437");
    // iconv_open reports failure as -1, not null. The value returned then lies above U+10FFFF, so
    // it equals no character and the comparison fails.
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
    // The lowest byte comes first: 0xDB gives 88 25 00 00, which is U+2588. The top byte is
    // widened to unsigned before the shift, as a shifted int could reach the sign bit.
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | std::uint32_t{out[3]} << 24);
}

TEST(Cp437, PrintableBytesMatchIconv)
{
    // The counter is an int because an unsigned char could never pass 0xFF and end the loop.
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        // iconv gives the control character here, the table a picture, which the next test checks.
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
    // The sv suffix takes the length from the literal; built from a bare pointer, the view would
    // end at the leading NUL.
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

std::u16string utf16Of(std::string_view bytes)
{
    // One unit per byte is enough room, since CR LF shrinks to one unit and nothing grows.
    std::u16string units(bytes.size(), u'\0');
    units.resize(toUtf16(bytes, units.data()));
    return units;
}

TEST(Cp437, ToUtf16)
{
    struct Case {
        std::string_view bytes;
        std::u16string_view units;
    };
    const Case cases[] = {
        {"", u""},
        {"plain ASCII ~", u"plain ASCII ~"},
        {"a\tb", u"a\tb"},
        {"a\r\nb\r\n", u"a\nb\n"},
        {"a\rb", u"a\nb"},
        {"a\nb", u"a\nb"},
        {"\n\r", u"\n\n"},
        {"\r\r\n", u"\n\n"},
        {"\r\n\r\n", u"\n\n"},
        {"\xDB\xB2\xB1\xB0", u"█▓▒░"},
        {"\xC9\xCD\xBB", u"╔═╗"},
        {"\x01\x1B\x7F", u"☺←⌂"},
        {"\x9E\xE0\xFF", u"₧α\u00A0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(utf16Of(c.bytes), c.units);
    }
}

TEST(Cp437, ToUtf16CoversEveryByte)
{
    // Every byte other than TAB, CR and LF gives its glyph, one unit each; NUL, an empty cell,
    // gives a blank.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        if (byte != '\t' && byte != '\r' && byte != '\n')
            all += static_cast<char>(byte);
    const std::u16string units = utf16Of(all);
    ASSERT_EQ(units.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(int{static_cast<unsigned char>(all[i])});
        EXPECT_EQ(char32_t{units[i]},
                  all[i] == '\0' ? U' ' : toUnicode(static_cast<unsigned char>(all[i])));
    }
}

} // namespace
} // namespace quellmir::cp437
