// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the widget tests share to see a text view as the user does: a view of their own, drawn
// into an image, and its cells and pixels counted there.

#include "shell/ArtCommands.h"
#include "shell/ColourPresets.h"
#include "shell/ViewMenus.h"
#include "view/TextView.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>

namespace quellmir::test {

// A view laid out as if on screen but never shown, so that it has no focus and draws no caret;
// with the window's commands in its context menu, as the program has it.
inline std::unique_ptr<TextView> makeView(const std::string& text, int fontSize = 12,
                                          QSize size = QSize(420, 300))
{
    auto view = std::make_unique<TextView>();
    new ViewMenus(view.get());
    view->addMenuSection(TextView::MenuPlace::Drawing,
                         [shown = view.get()](QMenu& menu) { ColourPresets::addTo(menu, *shown); });
    new ArtCommands(view.get());
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(size);
    view->setFontSize(fontSize);
    view->setText(text);
    view->show();
    return view;
}

// The viewport at a device pixel ratio, magenta wherever the view draws nothing.
inline QImage renderViewport(TextView& view, qreal ratio = 1.0)
{
    QImage image((QSizeF(view.viewport()->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    view.viewport()->render(&image);
    return image;
}

inline QRect cellRect(QSize cell, int line, int column)
{
    return QRect(column * cell.width(), line * cell.height(), cell.width(), cell.height());
}

inline int pixelsOf(const QImage& image, const QRect& area, QRgb color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

} // namespace quellmir::test
