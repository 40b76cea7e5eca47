// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quellmir {

// How the view draws the glyphs of text: from the bitmap console font on whole pixels (Raster),
// or from the fixed-pitch outline font, smoothed (Outline). Blocks, shades and frame lines are
// drawn from the cell either way.
enum class TextLook { Raster, Outline };

// How the shade glyphs 176 to 178 fill their cells: a flat mix of the text and background
// colours, or the bitmap font's dither patterns.
enum class Shades { Flat, Dither };

} // namespace quellmir
