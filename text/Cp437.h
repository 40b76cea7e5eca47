// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace quellmir::cp437 {

// The glyph a byte shows as: 0x20-0x7E ASCII, 0x80-0xFF code page 437, 0x01-0x1F and 0x7F the
// DOS pictures (smiley, heart, ..., house). 0x00 maps to U+0000.
char32_t toUnicode(unsigned char byte);

// What the user sees, for the clipboard: every byte as its glyph, except that TAB stays a TAB, NUL
// becomes a blank and each CR LF becomes one LF (a lone CR or LF also becomes LF). In UTF-16,
// written to `out`, which has room for bytes.size() units (every glyph is one unit); returns the
// units written.
std::size_t toUtf16(std::string_view bytes, char16_t* out);

} // namespace quellmir::cp437
