// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

class QWidget;

namespace quellmir {

// The widths of a top-level window's frame, as far as the window system has told them: none
// before the window manager has framed the window.
QMargins frameMargins(const QWidget* window);

// Moves a window so that its frame is centred horizontally on its screen with its top a third of
// the way down, where the program's dialogs open. The explicit move also keeps QDialog from
// centring it over its parent when it is shown. The window should have its final size.
void placeThirdDown(QWidget* window);

// Moves a window so that its frame is centred on its screen, where the information boxes open.
// The window should have its final size.
void placeCentred(QWidget* window);

} // namespace quellmir
