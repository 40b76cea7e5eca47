// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/TextView.h"

#include <QImage>
#include <memory>
#include <string>

namespace quellmir::bench {

// The screen the paint figures use: 200 columns by 60 rows of cells.
inline constexpr int kScreenColumns = 200;
inline constexpr int kScreenRows = 60;

// A text view laid out as if on screen but never shown (so it draws no caret), its viewport
// exactly columns x rows cells at the font size and a device pixel ratio of 1. Returns null when
// the platform would not give the viewport that size.
std::unique_ptr<TextView> makeScreenView(std::string text, int fontSize,
                                         int columns = kScreenColumns, int rows = kScreenRows);

// Puts the caret at the end of the text and scrolls it into view: the last line on the bottom row.
void scrollToEnd(TextView& view);

// An image the size of the view's viewport, for render() to paint into.
QImage screenImage(const TextView& view);

// One full paint of the view's viewport into the image.
void paintInto(TextView& view, QImage& image);

} // namespace quellmir::bench
