// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quellmir::cp437 {

// The highest character that a byte's glyph is (U+266B, the eighth notes).
inline constexpr char32_t kLastGlyph = 0x266B;

// The one table from characters to bytes, indexed by character: the byte whose glyph it is, or 0
// when none is (U+0000, NUL's own glyph, included). Direct, since the loader looks up every
// character it decodes.
const std::array<unsigned char, kLastGlyph + 1>& glyphBytes();

// The byte whose DOS glyph is the character, the reverse of toUnicode(): what the user types or
// pastes is what the view shows. TAB is its own byte, since the view shows it as a TAB and
// copies it as one. A character that no byte shows (a control character other than TAB, or a
// letter outside code page 437) has none.
std::optional<unsigned char> fromUnicode(char32_t character);

// Every character as its byte; none when any character has no byte.
std::optional<std::string> fromUnicode(std::u32string_view text);

} // namespace quellmir::cp437
