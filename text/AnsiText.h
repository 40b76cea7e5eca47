// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/AnsiScreen.h"
#include "text/Sauce.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// Whether a file is shown as ANSI art: when its bytes say so (Automatic), always (On) or never
// (Off: its bytes as they are, escapes and all).
enum class AnsiChoice { Automatic, On, Off };

// How a file shown as ANSI art was drawn.
struct AnsiForm {
    std::size_t width = AnsiScreen::kDefaultWidth;
    bool iceColours = false;
    // Whether the art set any colour: art of cursor moves alone (a release note that packs its
    // blanks as ESC[nC) is drawn in the view's own colours, as plain text is.
    bool coloured = false;
};

// A screen as the view holds it: its text, the rows one to a line, and the cells behind it.
struct AnsiText {
    std::string text;
    // The offset of each line's first byte.
    std::vector<std::uint32_t> lineStarts;
    AnsiForm form;
    // The screen whose cells give the text's colours, line l being row l and character column c
    // column c; null when the art set no colour, whose text is then the rows' characters with
    // their trailing blanks dropped, a plain text.
    std::shared_ptr<const AnsiScreen> cells;
};

// A cell that copies as nothing at the end of a line: a blank, or an empty cell.
inline bool isBlankByte(std::uint8_t byte)
{
    return byte == ' ' || byte == 0;
}

// Whether any cell of the screen has another colour than the default light grey on black.
bool paintsColours(const AnsiScreen& screen);

// The text of a screen: with colours every row at the full width, so that each cell has its
// character, its trailing blanks too (their background is the art's); without, the rows'
// characters up to their last non-blank. Rows are joined by CR LF, as a loaded text's lines are.
// A cell never holds CR or LF (the interpreter takes them as moves), so lines are rows.
AnsiText ansiText(std::shared_ptr<const AnsiScreen> screen);

// Art (a file's bytes without their SAUCE record) drawn as ANSI art.
AnsiText interpretAnsiText(std::string_view art, const std::optional<SauceRecord>& sauce);

// A selection of a screen's text as the clipboard takes it: the cells' code page 437 bytes of
// offsets [from, from + length) of ansiText()'s text, each line's trailing blanks (and empty
// cells) dropped, lines joined by CR LF.
std::string screenSelectionBytes(const AnsiScreen& screen, std::size_t from, std::size_t length);

// The same selection as an HTML fragment: a <pre> of spans, one for each run of cells of one text
// and background colour, the characters as Unicode in UTF-8, escaped; each line's trailing blanks
// dropped as above.
std::string screenSelectionHtml(const AnsiScreen& screen, std::size_t from, std::size_t length);

// The rows of such a selection in order, each as the cells [first, last) it shows once its
// trailing blanks are dropped; lineBreak is set for every row after the first (the selection
// holds the CR LF before it).
template <typename Visit>
void forEachSelectedRow(const AnsiScreen& screen, std::size_t from, std::size_t length, Visit visit)
{
    if (length == 0 || screen.rows() == 0)
        return;
    // Each line of the text is a row of width() cells and its CR LF.
    const std::size_t width = screen.width();
    const std::size_t stride = width + 2;
    const std::size_t end = from + length;
    const std::size_t firstRow = from / stride;
    const std::size_t lastRow = std::min(end / stride, screen.rows() - 1);
    for (std::size_t row = firstRow; row <= lastRow; ++row) {
        const std::size_t start = row * stride;
        const std::size_t first = std::min(width, from > start ? from - start : 0);
        std::size_t last = std::min(width, end - start);
        while (last > first && isBlankByte(screen.byte(row, last - 1)))
            --last;
        visit(row, first, std::max(first, last), row > firstRow);
    }
}

} // namespace quellmir
