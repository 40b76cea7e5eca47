// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ColorGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

namespace quellmir {

namespace {

// The colour inside a cell stands this far from the cell's edges; the frame of the picked cell
// lies in the gap.
constexpr int kGap = 3;
constexpr int kFrameWidth = 2;

} // namespace

ColorGrid::ColorGrid(int columns, const QList<QRgb>& colors, QWidget* parent)
    : QWidget(parent), m_columns(columns), m_colors(colors)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

int ColorGrid::indexOf(QRgb color) const
{
    // Alpha aside: the cells hold plain colours.
    for (int i = 0; i < count(); ++i) {
        if ((m_colors[i] & RGB_MASK) == (color & RGB_MASK))
            return i;
    }
    return -1;
}

void ColorGrid::setCurrent(int index)
{
    m_current = index >= 0 && index < count() ? index : -1;
    update();
}

QRect ColorGrid::cellRect(int index) const
{
    return QRect(
        QPoint(index % m_columns * kCellSize.width(), index / m_columns * kCellSize.height()),
        kCellSize);
}

QSize ColorGrid::sizeHint() const
{
    const int rows = (count() + m_columns - 1) / m_columns;
    return {m_columns * kCellSize.width(), rows * kCellSize.height()};
}

int ColorGrid::cellAt(QPoint point) const
{
    for (int i = 0; i < count(); ++i) {
        if (cellRect(i).contains(point))
            return i;
    }
    return -1;
}

void ColorGrid::pick(int index)
{
    setCurrent(index);
    if (m_current >= 0)
        emit picked(m_current);
}

void ColorGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor frame = palette().color(hasFocus() ? QPalette::Highlight : QPalette::WindowText);
    for (int i = 0; i < count(); ++i) {
        const QRect cell = cellRect(i);
        if (i == m_current) {
            painter.fillRect(cell, frame);
            painter.fillRect(cell.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth),
                             palette().color(QPalette::Window));
        }
        // The colour inside a one-pixel outline in the shadow colour.
        const QRect swatch = cell.adjusted(kGap, kGap, -kGap, -kGap);
        painter.fillRect(swatch, palette().color(QPalette::Shadow));
        painter.fillRect(swatch.adjusted(1, 1, -1, -1), QColor(m_colors[i]));
    }
}

void ColorGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int index = cellAt(event->position().toPoint());
    if (index >= 0)
        pick(index);
}

void ColorGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = cellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index < 0)
        return QWidget::mouseDoubleClickEvent(event);
    pick(index);
    emit activated(index);
}

void ColorGrid::keyPressEvent(QKeyEvent* event)
{
    // Other keys go on to the dialog (Enter, ESC).
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -m_columns;
        break;
    case Qt::Key_Down:
        step = m_columns;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    if (m_current < 0)
        return pick(0);
    // Left and right stop at the ends of the row, up and down at the edges of the grid.
    const int index = m_current + step;
    const bool sameRow = index / m_columns == m_current / m_columns;
    if (index >= 0 && index < count() && (std::abs(step) != 1 || sameRow))
        pick(index);
}

void ColorGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ColorGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace quellmir
