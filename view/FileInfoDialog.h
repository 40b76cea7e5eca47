// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Sauce.h"
#include "view/TextDecoding.h"

#include <QDialog>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quellmir {

// What the box tells of the file shown (TextView::fileInformation()).
struct FileInformation {
    std::string fileName; // the name's bytes, as the view opened it
    std::uint64_t size = 0;
    std::size_t lines = 0;      // as a user counts them: a final line break starts none
    std::size_t widestLine = 0; // in columns
    Encoding encoding = Encoding::Cp437;
    bool encodingChosen = false; // by the user, from the Encoding menu
    std::optional<SauceRecord> sauce;
    QString font; // the font the view draws the text in
};

// "File Information", from the view's context menu: the file shown, its size, lines and widest
// line, the encoding it is shown in, and its SAUCE record when it has one. It is modal, so the
// view cannot change under it.
class FileInfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit FileInfoDialog(const FileInformation& file, QWidget* parent = nullptr);
};

} // namespace quellmir
