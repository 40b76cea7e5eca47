// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

namespace quellmir {

// The outer rectangle of a window fitted to its text. text is the size in pixels of the cells to
// show, chrome what the window puts around its view's viewport (frame, toolbar, scroll bars),
// frame the window's outer rectangle now and available the screen's available area. The window
// grows or shrinks to show the text, never beyond the area nor below minimum (an outer size);
// it keeps its top-left corner unless the new size would reach past the area, and then moves in.
QRect fittedWindow(QSize text, QSize chrome, QRect frame, QRect available, QSize minimum);

} // namespace quellmir
