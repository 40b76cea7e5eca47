#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the welcome banner, resources/banner.nfo, as code page 437 bytes.

The name, version and addresses come from shell/Product.h, where they are defined once; the
letters are drawn from the small bitmap fonts below. Run it again after changing either and
commit the bytes it writes: the program embeds banner.nfo as it is.

The picture is 31 lines of at most 53 columns, lines ending with CR LF:
  lines 1-31, columns 1-8    the name without its first letter, turned a quarter left, read upward
  lines 1-30, column 9       a full-block bar
  lines 1-7, from column 11  the name in large letters and, after them on line 7, the version
  line 10                    "Programmer :"
  lines 12-15                the author's name in half-block letters
  lines 20-26, columns 11-46 a double-line box with the home page and the mail address
  line 31, from column 10    the credit naming this script
"""

import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
PRODUCT_H = HERE.parent / "shell" / "Product.h"
BANNER = HERE / "banner.nfo"

# Code page 437 bytes.
LIGHT, MEDIUM, DARK, FULL, UPPER_HALF = 176, 177, 178, 219, 223
VERTICAL, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_LEFT, HORIZONTAL = 186, 187, 188, 200, 201, 205

LINES = 31
MAX_COLUMNS = 53

# Both large lettering and the upward lettering fade from full blocks at the tops of the letters
# to light shade at their feet: one shade per font row, which is a line of the large name and a
# column of the upward one.
SHADE_BY_ROW = [FULL, FULL, FULL, DARK, DARK, MEDIUM, LIGHT]

# Seven rows, one pixel per character cell: "#" is lit, "^" is lit in its upper half only (only in
# the rows drawn with full blocks, since a half block has no shaded form). Capitals stand seven
# rows tall and lower case five, the l a plain stem told from the i by the i's dot, which sits
# on the top row, a row clear of its stem, so that it stays a dot when the letters are turned.
TALL_FONT = {
    "Q": [" #### ",
          "#    #",
          "#    #",
          "#    #",
          "#  # #",
          "#   # ",
          " ### #"],
    "u": ["     ",
          "     ",
          "#   #",
          "#   #",
          "#   #",
          "#  ##",
          " ## #"],
    "e": ["     ",
          "     ",
          " ### ",
          "#   #",
          "#####",
          "#    ",
          " ####"],
    "l": [" ",
          " ",
          "#",
          "#",
          "#",
          "#",
          "#"],
    "m": ["     ",
          "     ",
          "#### ",
          "# # #",
          "# # #",
          "# # #",
          "# # #"],
    "i": ["^",
          " ",
          "#",
          "#",
          "#",
          "#",
          "#"],
    "r": ["    ",
          "    ",
          "# ##",
          "##  ",
          "#   ",
          "#   ",
          "#   "],
}

# The upward name has no capital to stand beside, so its l keeps the ascender of real type and
# the lettering fills the shaded columns from the first to the seventh.
UPWARD_FONT = dict(TALL_FONT, l=["#"] * 7)

# Four rows of full ("#") and upper half ("^") blocks, which gives seven half rows: capitals and
# ascenders use all seven, lower case the last five; every letter ends in the upper half of the
# last row.
SMALL_FONT = {
    "I": ["^#^",
          " # ",
          " # ",
          "^^^"],
    "v": ["     ",
          "#   #",
          " # # ",
          "  ^  "],
    "o": ["    ",
          "#^^#",
          "#  #",
          "^^^^"],
    " ": ["  ",
          "  ",
          "  ",
          "  "],
    "L": ["#   ",
          "#   ",
          "#   ",
          "^^^^"],
    "i": ["^",
          "#",
          "#",
          "^"],
    "n": ["    ",
          "#^^#",
          "#  #",
          "^  ^"],
    "d": ["   #",
          "#^^#",
          "#  #",
          "^^^^"],
}

LETTER_GAP = 1


def product_constants():
    """The string constants of Product.h, by name (kName, kVersion, kAuthor, ...)."""
    text = PRODUCT_H.read_text(encoding="utf-8")
    return dict(re.findall(r'constexpr\s+const\s+char\s*\*\s*(k\w+)\s*=\s*"([^"]*)"', text))


def set_word(word, font):
    """The word as rows of pixel characters, its letters one blank column apart."""
    glyphs = [font[letter] for letter in word]
    gap = " " * LETTER_GAP
    return [gap.join(glyph[row] for glyph in glyphs) for row in range(len(glyphs[0]))]


def draw(pixel_rows, shade_of_row):
    """Pixel rows as CP437 characters; a half pixel takes the upper half block."""
    drawn = []
    for row, pixels in enumerate(pixel_rows):
        shade = chr(shade_of_row(row))
        if "^" in pixels:
            assert shade == chr(FULL), "a half block only fits a row of full blocks"
        drawn.append(pixels.replace("#", shade).replace("^", chr(UPPER_HALF)))
    return drawn


def upward(word):
    """The word turned a quarter left: the tops of the letters face column 1 and the word reads
    from line 31 up. One string of eight columns per line, line 1 first."""
    rows = set_word(word, UPWARD_FONT)
    width = len(rows[0])
    assert width <= LINES, "the upward name is longer than the picture"
    columns = []
    for line in range(LINES):
        x = LINES - 1 - line
        pixels = "".join(row[x] if x < width else " " for row in rows)
        cells = [chr(SHADE_BY_ROW[y]) if pixel != " " else " " for y, pixel in enumerate(pixels)]
        columns.append("".join(cells).ljust(8))
    return columns


def box(width, rows):
    """A double-line frame around the given inner rows, each padded to the inner width."""
    inner = width - 2
    for row in rows:
        assert len(row) <= inner, "a row does not fit into the box"
    return ([chr(TOP_LEFT) + chr(HORIZONTAL) * inner + chr(TOP_RIGHT)] +
            [chr(VERTICAL) + row.ljust(inner) + chr(VERTICAL) for row in rows] +
            [chr(BOTTOM_LEFT) + chr(HORIZONTAL) * inner + chr(BOTTOM_RIGHT)])


def banner():
    product = product_constants()
    name, version = product["kName"], product["kVersion"]

    # Right-hand side, indexed by line number; each entry starts at column 11.
    right = {}
    title = draw(set_word(name, TALL_FONT), lambda row: SHADE_BY_ROW[row])
    title[-1] = title[-1].ljust(len(title[0])) + "  " + version
    for line, text in enumerate(title, start=1):
        right[line] = text
    right[10] = "Programmer :"
    for line, text in enumerate(draw(set_word(product["kAuthor"], SMALL_FONT), lambda row: FULL),
                                start=12):
        right[line] = text
    labels = [("Home page", product["kHomePage"]), ("E-mail", product["kEmail"])]
    label_width = max(len(label) for label, _ in labels)
    fields = [f" {label.ljust(label_width)} : {value}" for label, value in labels]
    for line, text in enumerate(box(36, ["", fields[0], "", fields[1], ""]), start=20):
        right[line] = text

    lettering = upward(name[1:])
    lines = []
    for line in range(1, LINES + 1):
        if line < LINES:
            text = lettering[line - 1] + chr(FULL) + " " + right.get(line, "")
        else:
            text = lettering[line - 1] + ' (NFO created with "' + pathlib.Path(__file__).name + '")'
        text = text.rstrip(" ")
        assert len(text) <= MAX_COLUMNS, f"line {line} is {len(text)} columns wide"
        lines.append(text)
    return "".join(text + "\r\n" for text in lines).encode("latin-1")


if __name__ == "__main__":
    BANNER.write_bytes(banner())
