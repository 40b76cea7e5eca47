// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ColorSwatch.h"

#include <QPainter>

namespace quellmir {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ColorSwatch::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    // A one-pixel black outline, the colour inside it; filled rather than stroked, so that the
    // outline is one device-independent pixel wide at any pixel ratio.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_color);
}

} // namespace quellmir
