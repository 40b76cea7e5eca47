// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The open dialog driven and read through its own controls, as a user would: the folder it
// shows and the filter it lists through.

#include "shell/OpenDialog.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace quellmir::test {

// The folder shown, with the platform's separators: the first entry of the Look In box.
inline QString shownFolder(const OpenDialog& dialog)
{
    return QDir::toNativeSeparators(dialog.cbLookIn->itemData(0).toString());
}

// Shows a folder, whether or not it can be read, with the name box left empty: where the dialog
// goes when the file it last opened was in that folder.
inline void showFolder(OpenDialog& dialog, const QString& folder)
{
    dialog.selectFile(QDir(folder).filePath(QStringLiteral("x")));
    dialog.edtFileName->clear();
}

inline QString chosenFilter(const OpenDialog& dialog)
{
    return dialog.cbFileType->currentText();
}

// Chooses a filter by its caption from the keyboard: Home, then Down to it.
inline void chooseFilter(OpenDialog& dialog, const QString& caption)
{
    const int index = dialog.cbFileType->findText(caption);
    if (index < 0)
        return;
    QTest::keyClick(dialog.cbFileType, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(dialog.cbFileType, Qt::Key_Down);
}

} // namespace quellmir::test
