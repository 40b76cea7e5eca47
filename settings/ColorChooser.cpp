// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ColorChooser.h"

#include "settings/ColorGrid.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quellmir {

namespace {

// The basic colours as 0xRRGGBB, one row of the grid on each line: the palette of the classic
// Windows colour dialog, which holds the sixteen colours of the DOS screen among its own.
const QList<QRgb> kBasicColors{
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};
constexpr int kColumns = 8;

ColorGrid* addGrid(QVBoxLayout* layout, const QString& caption, const QList<QRgb>& colors)
{
    auto* label = new QLabel(caption);
    auto* grid = new ColorGrid(kColumns, colors);
    label->setBuddy(grid);
    layout->addWidget(label);
    layout->addWidget(grid);
    return grid;
}

} // namespace

ColorChooser::ColorChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Color"));
    createLayout();
    connectLayout();
}

void ColorChooser::createLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    basicGrid = addGrid(layout, tr("&Basic colors:"), kBasicColors);
    basicGrid->setObjectName(QStringLiteral("basicGrid"));
    layout->addSpacing(layout->spacing());
    customGrid =
        addGrid(layout, tr("&Custom colors:"), QList<QRgb>(kCustomColorCount, qRgb(255, 255, 255)));
    customGrid->setObjectName(QStringLiteral("customGrid"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setText(tr("OK"));
    // Enter answers OK wherever the focus is but on Cancel.
    btnOK->setDefault(true);
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnCancel->setText(tr("Cancel"));
    // Plain buttons, as the settings dialog has; some styles give a box's buttons pictures.
    btnOK->setIcon(QIcon());
    btnCancel->setIcon(QIcon());
    layout->addWidget(buttons);
}

void ColorChooser::connectLayout()
{
    connect(btnOK, &QPushButton::clicked, this, &ColorChooser::accept);
    connect(btnCancel, &QPushButton::clicked, this, &ColorChooser::reject);
    for (ColorGrid* grid : {basicGrid, customGrid}) {
        connect(grid, &ColorGrid::picked, this, [this, grid](int index) { pick(grid, index); });
        connect(grid, &ColorGrid::activated, this, &ColorChooser::accept);
    }
}

void ColorChooser::setCurrentColor(const QColor& color)
{
    m_color = QColor(color.rgb());
    const int basic = basicGrid->indexOf(m_color.rgb());
    const int custom = basic < 0 ? customGrid->indexOf(m_color.rgb()) : -1;
    basicGrid->setCurrent(basic);
    customGrid->setCurrent(custom);
    // The keyboard starts where the colour is.
    (custom >= 0 ? customGrid : basicGrid)->setFocus();
}

void ColorChooser::pick(ColorGrid* grid, int index)
{
    // One cell is picked in the two grids together.
    (grid == basicGrid ? customGrid : basicGrid)->setCurrent(-1);
    m_color = QColor(grid->color(index));
}

} // namespace quellmir
