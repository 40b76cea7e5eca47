// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSizeF>

namespace quellmir {

// The family of the outline look, and of the text the exports and printouts carry.
inline constexpr const char* kOutlineFontFamily = "DejaVu Sans Mono";

// How an outline font is sized: in whole pixels from its hinted metrics, as the view draws its
// glyphs, or exactly from its design metrics, as a renderer scales the text of an SVG picture or
// an HTML page.
enum class OutlineSizing { WholePixels, Exact };

// The outline font fitted to a cell, in pixels: the largest size at which its advance (that of
// "M"; the font is monospaced) fits the cell's width and its ascent plus descent the cell's
// height, and where a glyph drawn at that size sits centred in the cell.
struct OutlineFit {
    // The font's proportions per pixel of its size.
    qreal advance = 0;
    qreal ascent = 0;
    qreal descent = 0;
    // In whole pixels at least 1; 1 also where the font could not be measured.
    qreal size = 1;

    // From the cell's top to the baseline, and from its left to the glyph's origin.
    qreal baseline(QSizeF cell) const
    {
        return (cell.height() - (ascent + descent) * size) / 2 + ascent * size;
    }
    qreal inset(QSizeF cell) const { return (cell.width() - advance * size) / 2; }
    // The size at which the advance is exactly a cell's width (the HTML page's, whose columns
    // are counted in the font's own character width).
    qreal sizeForWidth(qreal width) const { return advance > 0 ? width / advance : size; }

    // The font as the view draws its outline glyphs: the family, fixed pitch, fully hinted.
    static QFont font();
};

// Measures the font at a large size, where the metrics' rounding counts for little, and fits it
// to the cell.
OutlineFit fitOutlineFont(QSizeF cell, OutlineSizing sizing);

} // namespace quellmir
