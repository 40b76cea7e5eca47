// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRgb>
#include <QWidget>

namespace quellmir {

// A grid of colour cells, row by row, of which the user picks one with the mouse or the arrow
// keys. The picked cell is framed: in the highlight colour while the grid has the focus.
class ColorGrid : public QWidget {
    Q_OBJECT

public:
    // One cell in device-independent pixels: the colour with room around it for the frame.
    static constexpr QSize kCellSize{24, 20};

    ColorGrid(int columns, const QList<QRgb>& colors, QWidget* parent = nullptr);

    int count() const { return int(m_colors.size()); }
    QRgb color(int index) const { return m_colors.at(index); }
    // The first cell of that colour, or -1.
    int indexOf(QRgb color) const;
    // The picked cell, or -1 for none.
    int current() const { return m_current; }
    void setCurrent(int index);
    QRect cellRect(int index) const;

    QSize sizeHint() const override;

signals:
    // The user picked a cell.
    void picked(int index);
    // The user double-clicked a cell, after picking it.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int cellAt(QPoint point) const;
    void pick(int index);

    int m_columns;
    QList<QRgb> m_colors;
    int m_current = -1;
};

} // namespace quellmir
