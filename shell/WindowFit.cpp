// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WindowFit.h"

#include <algorithm>

namespace quellmir {

QRect fittedWindow(QSize text, QSize chrome, QRect frame, QRect available, QSize minimum)
{
    const QSize wanted = (text + chrome).expandedTo(minimum);
    const QSize size = wanted.boundedTo(available.size());
    QPoint corner = frame.topLeft();
    corner.setX(std::clamp(corner.x(), available.left(), available.right() + 1 - size.width()));
    corner.setY(std::clamp(corner.y(), available.top(), available.bottom() + 1 - size.height()));
    return QRect(corner, size);
}

} // namespace quellmir
