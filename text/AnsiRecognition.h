// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Sauce.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace quellmir {

// How far into a file recognition looks.
inline constexpr std::size_t kAnsiRecognitionPrefix = 64 * 1024;

// Whether a file is ANSI art, from its bytes and its SAUCE record.
//
// A SAUCE record that says ANSi (data type 1, character; file type 1) decides: it is. Otherwise the
// first kAnsiRecognitionPrefix bytes are weighed. An art sequence is a well-formed ESC [ control
// sequence (parameter bytes 0-9 ; : < = > ?, intermediate bytes, a final byte) with no marker or
// intermediates and one of the finals art is made of: m (colours), A B C D (cursor moves), H f
// (position), J K (erase), s u (save, restore). Other well-formed sequences (modes such as ?7h,
// ESC 7, ESC 8, scrolling and the like) count for neither side. A stray escape is an ESC that
// starts no well-formed sequence. The bytes are ANSI art when they hold at least two art
// sequences and at least twice as many as stray escapes: one sequence among junk or binary bytes
// (where stray escapes come with it) is an accident, not art.
bool isAnsiArt(std::string_view bytes, const std::optional<SauceRecord>& sauce);

} // namespace quellmir
