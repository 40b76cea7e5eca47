// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quellmir::bench {

// The sizes the figures are named after, in binary units.
inline constexpr std::size_t kKB = std::size_t{1} << 10;
inline constexpr std::size_t kMB = std::size_t{1} << 20;

// What the find figures search for. It stands once, at the very end of every text makeText()
// makes, and nowhere before it in any letter case.
inline constexpr std::string_view kNeedle = "Night Owls";

// The last lines of every text makeText() makes, about 1 KB: a picture of short lines of blocks,
// shades, frame lines and letters, more lines than a screen of 60 rows, so that a view scrolled to
// the end shows only these lines whatever came before. Its last line holds kNeedle. Line ends are
// CR LF.
std::string tailText();

// A text of `size` bytes (at least the tail's size): filler lines like those of .nfo files and
// logs, followed by tailText(). The filler mixes prose lines of up to 150 columns, picture lines
// of DOS blocks, shades and frame glyphs, and empty lines; its line ends are CR LF, lone LF and
// lone CR in a fixed pseudo-random mix. The same size always gives the same bytes.
std::string makeText(std::size_t size);

// The widest line of makeArt(): a DOS screen's 80 columns, less the last, as .nfo files keep.
inline constexpr std::size_t kArtColumns = 79;

// A text of `size` bytes as an .nfo file of pictures is: lines of at most kArtColumns cells, three
// in four of blocks, shades and frame glyphs and the rest prose, each ending in CR LF.
std::string makeArt(std::size_t size);

// A text of `size` bytes of pictures with letters in them, as the headings and logos of .nfo
// files draw them: lines of blocks and shades with words written into them and against them
// ("\xDB\xDBRelease\xDB\xDB"), between lines of prose; line ends CR LF, lone LF and lone CR. Its
// words hold both letters and frame bytes, so no part of it settles the encoding by itself.
std::string makeLetteredArt(std::size_t size);

// A text of `size` bytes of long prose, as release notes written in an editor that wraps for its
// author: paragraphs of one line each, 200 to 2,000 columns of words, and a picture line now and
// then; line ends CR LF. No empty lines, so that a screen of it is as full wrapped as unwrapped.
std::string makeLongProse(std::size_t size);

enum class TextKind { Mixed, Art, LetteredArt, LongProse };

// Writes makeText(size), makeArt(size), makeLetteredArt(size) or makeLongProse(size) to the file;
// throws std::runtime_error when it cannot.
void writeTextFile(const std::string& path, std::size_t size, TextKind kind = TextKind::Mixed);

} // namespace quellmir::bench
