// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/GlyphStyle.h"

#include <QSize>

namespace quellmir {

// The cell in device pixels for a font size (points) and zoom (percent) at a device pixel ratio,
// for a bitmap font of the given glyph size and an aspect: what the view draws with, and every
// export and printout in its size.
QSize deviceCellSize(int fontSize, int zoom, qreal ratio, QSize font = QSize(8, 16),
                     Aspect aspect = Aspect::Square);

} // namespace quellmir
