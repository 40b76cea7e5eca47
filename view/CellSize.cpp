// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/CellSize.h"

#include <algorithm>
#include <cmath>

namespace quellmir {

QSize deviceCellSize(int fontSize, int zoom, qreal ratio, QSize font, Aspect aspect)
{
    // A point is 4/3 pixel at 96 pixels per inch, so sizes 12 and 14 give the 16-pixel-high VGA
    // font cells 16 and 19 pixels high, and other fonts in proportion; the width keeps the font's
    // proportion, rounded up (8 and 10 pixels for the VGA's 8x16).
    font = font.expandedTo(QSize(1, 1));
    const int height =
        std::max(1, static_cast<int>(std::lround(font.height() * std::lround(fontSize * 4.0 / 3.0) *
                                                 zoom / (16 * 100.0))));
    const int width = (height * font.width() + font.height() - 1) / font.height();
    // The DOS screen's 720x400 text mode filled a 4:3 monitor, so its pixels were 1.35 times as
    // tall as wide.
    const double tall = aspect == Aspect::Dos ? 1.35 : 1.0;
    return QSize(std::max(1, static_cast<int>(std::lround(width * ratio))),
                 std::max(1, static_cast<int>(std::lround(height * tall * ratio))));
}

} // namespace quellmir
