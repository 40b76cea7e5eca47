// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quellmir {

namespace {

// Centres the window's frame horizontally on its screen, with a part of the height it leaves
// free (1 / divisor) above it.
void placeOnScreen(QWidget* window, int divisor)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window manager tells a window's frame only once it has framed it; until then the frame
    // of the window it belongs to, alike for all of the program's windows, stands in.
    QMargins margins = frameMargins(window);
    const bool known = !margins.isNull();
    if (!known && window->parentWidget())
        margins = frameMargins(window->parentWidget()->window());
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(margins);
    const QPoint frame(area.left() + (area.width() - outer.width()) / 2,
                       area.top() + (area.height() - outer.height()) / divisor);
    // Qt places a window it has not made yet by its frame, and one it has made by its client
    // area as long as it knows no frame.
    const bool byClientArea = !known && window->testAttribute(Qt::WA_WState_Created);
    window->move(byClientArea ? frame + QPoint(margins.left(), margins.top()) : frame);
}

} // namespace

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void placeThirdDown(QWidget* window)
{
    placeOnScreen(window, 3);
}

void placeCentred(QWidget* window)
{
    placeOnScreen(window, 2);
}

} // namespace quellmir
