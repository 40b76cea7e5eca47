// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace quellmir {

class TextDocument;

// Tells the lines of a picture from prose, for reading a file aloud: a run of picture lines is
// read as one "Picture, N lines" that a listener steps over instead of hearing every block spelt.
//
// The rule, from the characters as shown:
// - a picture character is a block or shade (U+2580-U+259F), a frame line (U+2500-U+257F), or
//   one of the DOS pictures that fill their cell (■ ▬ ▲ ► ▼ ◄ ◘ ◙);
// - a blank is a space, a TAB, U+00A0 or an empty cell (a NUL);
// - a line is a picture line when it holds at least three characters that are no blanks, at
//   least two thirds of them picture characters, and no web or mail address (an address reads
//   as itself);
// - a picture is a run of picture lines, with the blank lines between two of them; blank lines
//   around a run are left to the prose.
bool isPictureCharacter(char32_t character);

enum class LineKind { Blank, Prose, Picture };
LineKind lineKind(const TextDocument& buffer, std::size_t line);

struct PictureRun {
    std::size_t firstLine = 0;
    std::size_t lineCount = 0;
    bool operator==(const PictureRun&) const = default;
};

// Every picture of the text, in order. One pass over the text.
std::vector<PictureRun> findPictures(const TextDocument& buffer);

} // namespace quellmir
