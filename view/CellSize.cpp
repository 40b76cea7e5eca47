// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/CellSize.h"

#include <algorithm>
#include <cmath>

namespace quellmir {

QSize deviceCellSize(int fontSize, int zoom, qreal ratio)
{
    // A point is 4/3 pixel at 96 pixels per inch, so sizes 12 and 14 give cells 16 and 19 pixels
    // high; the cell is half as wide as high, rounded up (8 and 10 pixels), the proportion of the
    // 8x16 VGA text font.
    const int height = std::max(
        1, static_cast<int>(std::lround(std::lround(fontSize * 4.0 / 3.0) * zoom / 100.0)));
    const int width = (height + 1) / 2;
    return QSize(std::max(1, static_cast<int>(std::lround(width * ratio))),
                 std::max(1, static_cast<int>(std::lround(height * ratio))));
}

} // namespace quellmir
