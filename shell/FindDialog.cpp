// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FindDialog.h"

#include "base/WindowPlacement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace quellmir {

FindDialog::FindDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFind"));
    setWindowTitle(tr("Find"));
    setModal(false);
    createLayout();
    connectLayout();
    updateFindNext();
}

void FindDialog::createLayout()
{
    lblFindWhat = new QLabel(tr("Fi&nd what:"), this);
    edtFindWhat = new QLineEdit(this);
    edtFindWhat->setObjectName(QStringLiteral("edtFindWhat"));
    edtFindWhat->setMaxLength(kMaxTextLength);
    edtFindWhat->setMinimumWidth(edtFindWhat->fontMetrics().averageCharWidth() * 28);
    lblFindWhat->setBuddy(edtFindWhat);

    chbMatchCase = new QCheckBox(tr("Match &case"), this);
    chbMatchCase->setObjectName(QStringLiteral("chbMatchCase"));
    chbMatchCase->setChecked(false);

    btnFindNext = new QPushButton(tr("&Find Next"), this);
    btnFindNext->setObjectName(QStringLiteral("btnFindNext"));
    btnFindNext->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    // Search text and check box on the left, the two buttons stacked on the right.
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFindWhat, 0, 0);
    layout->addWidget(edtFindWhat, 0, 1);
    layout->addWidget(btnFindNext, 0, 2);
    layout->addWidget(chbMatchCase, 1, 0, 1, 2);
    layout->addWidget(btnCancel, 1, 2);
    // A fixed size, like the platform's own find dialogs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FindDialog::connectLayout()
{
    connect(edtFindWhat, &QLineEdit::textChanged, this, &FindDialog::updateFindNext);
    connect(btnFindNext, &QPushButton::clicked, this, &FindDialog::findNext);
    // Cancel, ESC and the close button all hide the dialog through reject().
    connect(btnCancel, &QPushButton::clicked, this, &FindDialog::reject);
}

QString FindDialog::findText() const
{
    return edtFindWhat->text();
}

bool FindDialog::matchCase() const
{
    return chbMatchCase->isChecked();
}

void FindDialog::updateFindNext()
{
    btnFindNext->setEnabled(!edtFindWhat->text().isEmpty());
}

void FindDialog::showOrRaise()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    const bool firstTime = !m_shownBefore;
    if (firstTime)
        placeThirdDown();
    else
        // Placed explicitly, so that a window manager does not choose a new place.
        move(m_lastPosition);
    m_shownBefore = true;
    edtFindWhat->selectAll();
    edtFindWhat->setFocus();
    show();
    // The window frame is known only once the window is shown, where the platform tells it at once.
    if (firstTime)
        placeThirdDown();
    raise();
    activateWindow();
}

void FindDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    m_lastPosition = pos();
}

void FindDialog::placeThirdDown()
{
    // The size it will show with: polished (the style may change the buttons' size), laid out.
    ensurePolished();
    layout()->activate();
    adjustSize();
    quellmir::placeThirdDown(this);
}

} // namespace quellmir
