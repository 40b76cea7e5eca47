// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform's file chooser on Windows: the common dialogs, GetOpenFileNameW for a file that
// must exist and GetSaveFileNameW for where a file goes. Names come back as UTF-16 and leave as
// the program's bytes (UTF-8, as every name here on Windows). A dialog that fails to open
// (CommDlgExtendedError) is NotOffered.

#include "base/FileNames.h"
#include "base/Win32.h"
#include "shell/FileChooser.h"

#include <QWidget>
#include <algorithm>
#include <commdlg.h>
#include <string>
#include <vector>

namespace quellmir {

namespace {

// The filter string the dialogs take: caption, NUL, wildcards joined by ";", NUL, for each
// filter, and one more NUL at the end.
std::wstring filterString(const QList<FileChooser::Filter>& filters)
{
    std::wstring list;
    for (const FileChooser::Filter& filter : filters) {
        list += filter.caption.toStdWString();
        list += L'\0';
        list += filter.patterns.join(QLatin1Char(';')).toStdWString();
        list += L'\0';
    }
    list += L'\0';
    return list;
}

FileChooser::Answer run(QWidget* parent, const FileChooser::Request& request, bool save)
{
    const std::wstring filters = filterString(request.filters);
    const std::wstring caption = request.caption.toStdWString();
    const std::wstring folder = fileNames::fromNative(request.folder).toStdWString();
    // The name box: the suggested name on saving, the full path of the file chosen last on
    // opening. The buffer's size bounds the name returned, 32,767 characters being the longest
    // path Windows has.
    std::vector<wchar_t> name(32768, L'\0');
    const std::wstring shown = save ? fileNames::displayed(request.name).toStdWString()
                                    : fileNames::fromNative(request.file).toStdWString();
    shown.copy(name.data(), std::min(shown.size(), name.size() - 1));

    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    dialog.lpstrFilter = filters.c_str();
    // 1-based.
    dialog.nFilterIndex = static_cast<DWORD>(request.filter + 1);
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = caption.c_str();
    // No read-only box; resizable (OFN_EXPLORER dialogs are); no default extension. A name typed
    // into Open need not exist: the load then fails with its message, as for any file.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR |
                   (save ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : 0);

    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    FileChooser::Answer answer;
    if (!chosen) {
        // Zero: the user cancelled; anything else: the dialog could not be shown.
        answer.outcome = CommDlgExtendedError() == 0 ? FileChooser::Outcome::Cancelled
                                                     : FileChooser::Outcome::NotOffered;
        return answer;
    }
    answer.outcome = FileChooser::Outcome::Chosen;
    answer.file = fileNames::toNative(QString::fromWCharArray(name.data()));
    answer.filter = static_cast<int>(dialog.nFilterIndex) - 1;
    return answer;
}

} // namespace

FileChooser::Answer FileChooser::open(QWidget* parent, const Request& request)
{
    return run(parent, request, false);
}

FileChooser::Answer FileChooser::save(QWidget* parent, const Request& request)
{
    return run(parent, request, true);
}

} // namespace quellmir
