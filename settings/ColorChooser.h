// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QDialog>

class QPushButton;

namespace quellmir {

class ColorGrid;

// A small modal colour chooser: 48 basic colours and 16 custom ones, nothing to define new
// colours with. It gives a plain colour. The custom colours start white and stay with the
// chooser for as long as it lives; nothing saves them.
class ColorChooser : public QDialog {
    Q_OBJECT

public:
    static constexpr int kBasicColorCount = 48;
    static constexpr int kCustomColorCount = 16;

    explicit ColorChooser(QWidget* parent = nullptr);

    // Picks the colour's cell, a basic one before a custom one. A colour that has no cell picks
    // none, and is what the chooser gives back unless the user picks a cell.
    void setCurrentColor(const QColor& color);
    QColor currentColor() const { return m_color; }

    ColorGrid* basicGrid = nullptr;
    ColorGrid* customGrid = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void createLayout();
    void connectLayout();
    void pick(ColorGrid* grid, int index);

    QColor m_color{Qt::black};
};

} // namespace quellmir
