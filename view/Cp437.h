#pragma once

#include <string>
#include <string_view>

namespace quellmir::cp437 {

// The glyph a byte shows as: 0x20-0x7E ASCII, 0x80-0xFF code page 437, 0x01-0x1F and 0x7F the
// DOS pictures (smiley, heart, ..., house). 0x00 maps to U+0000.
char32_t toUnicode(unsigned char byte);

// UTF-8 of what the user sees, for the clipboard: every byte as its glyph, except that TAB stays
// a TAB and each CR LF becomes one LF (a lone CR or LF also becomes LF).
std::string toUtf8(std::string_view bytes);

} // namespace quellmir::cp437
