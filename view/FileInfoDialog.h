// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace quellmir {

class TextView;

// "File Information", from the view's context menu: the file shown, its size, lines and widest
// line, the encoding it is shown in, and its SAUCE record when it has one. What it shows is taken
// when it opens; it is modal, so the view cannot change under it.
class FileInfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit FileInfoDialog(const TextView& view, QWidget* parent = nullptr);
};

} // namespace quellmir
