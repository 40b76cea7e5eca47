// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/FileChooser.h"

namespace quellmir {

// Windows' common dialogs: GetOpenFileNameW for a file that must exist, GetSaveFileNameW for where
// a file goes. Names come back as UTF-16 and leave as the program's bytes (UTF-8, as every name
// here on Windows). A dialog that fails to open (CommDlgExtendedError) is NotOffered.
class WindowsFileChooser {
public:
    static FileChooser::Answer run(QWidget* parent, const FileChooser::Request& request, bool save);
};

} // namespace quellmir
