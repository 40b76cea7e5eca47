// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quellmir::unicode {

// UTF-8 and UTF-16 for every part of the program: the loader's decoded files, the clipboard, and
// the settings file that the Windows private-profile functions may have written in UTF-16.

// The UTF-8 bytes of a code point, written to out (room for 4); returns how many. A surrogate
// code point gets the three bytes of its own value (the generalised form), which no UTF-8
// decoder of the loader takes: only the settings file writes one, to give back a unit it read.
std::size_t encodeUtf8(char32_t code, char* out);
void appendUtf8(std::string& out, char32_t code);

// The UTF-16 units of a code point (a pair above U+FFFF), in the byte order given.
void appendUtf16(std::string& out, char32_t code, bool bigEndian);

// What a surrogate without its partner becomes in UTF-16 decoded to UTF-8: U+FFFD, for text that
// is shown and copied (no clipboard or font takes a lone surrogate); or kept as its own
// generalised three bytes, for a file written back as it was read.
enum class LoneSurrogate { Replace, Keep };

// The whole UTF-16 units of bytes as UTF-8; an odd last byte is no unit and is left out (the
// caller decides what it is).
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian, LoneSurrogate lone);

// UTF-8 text back to UTF-16, leniently: a byte that starts no sequence, or one the text cuts
// short, stands for itself (as in Latin-1), and the generalised form of a surrogate is that unit
// again, so that utf16ToUtf8(..., Keep) and this give back the units read.
std::string utf8ToUtf16(std::string_view text, bool bigEndian);

} // namespace quellmir::unicode
