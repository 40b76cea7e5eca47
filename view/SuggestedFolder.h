// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

namespace quellmir {

// The folder the Export dialog opens in: the shown file's. Qt's file dialog names files as UTF-8
// text, so it can neither show nor give back a folder whose name holds bytes that are no UTF-8
// (a Latin-1 "caf\xE9"). Such a folder is handed to it, on Linux, as the path of a descriptor
// held open on it (/proc/self/fd/N), which names the same folder; a name chosen there is given
// back with the folder's own bytes.
class SuggestedFolder {
public:
    // The file's name as the system names it; empty for text from no file.
    explicit SuggestedFolder(const std::string& file);
    ~SuggestedFolder();
    SuggestedFolder(const SuggestedFolder&) = delete;
    SuggestedFolder& operator=(const SuggestedFolder&) = delete;

    // The folder for the dialog.
    QString shown() const { return m_shown; }
    // The name the dialog gave, as the system names it.
    std::string native(const QString& chosen) const;

private:
    std::string m_folder;
    QString m_shown;
    int m_descriptor = -1;
};

} // namespace quellmir
