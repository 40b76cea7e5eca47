// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QWidget;

namespace quellmir {

// The platform's own file chooser, where it has one: the common dialogs on Windows; on Linux the
// desktop portal's (org.freedesktop.portal.FileChooser), which a desktop may offer on the session
// bus and which is the only view of the user's files from inside a Flatpak or Snap sandbox. Names
// come back as the file system's bytes, so none is lost on the way. Where the platform offers
// nothing, the caller shows a dialog of its own. open and save are built for one platform each
// (PortalFileChooser.cpp, WindowsFileChooser.cpp).
class FileChooser {
public:
    struct Filter {
        QString caption;
        // Wildcards, matched case aside; "*" is every file.
        QStringList patterns;
    };

    enum class Outcome { Chosen, Cancelled, NotOffered };

    struct Answer {
        Outcome outcome = Outcome::NotOffered;
        // The file chosen, as the system names it.
        std::string file;
        // The filter in use when the file was chosen; -1 where the chooser does not say.
        int filter = -1;
    };

    struct Request {
        QString caption;
        QList<Filter> filters;
        // The filter shown first.
        int filter = 0;
        // The folder to start in, as the system names it; empty for the chooser's own choice.
        std::string folder;
        // Saving: the name suggested in that folder.
        QString name;
        // Opening: the file chosen last, its full path as the system names it, for the name box
        // where the chooser has one (Windows' has; the portal's takes only the folder).
        std::string file;
    };

    // Open: a file that must exist. The chooser is modal to the parent's window; the wait runs a
    // local event loop, so the window is still painted meanwhile.
    static Answer open(QWidget* parent, const Request& request);
    // Save: where a file goes.
    static Answer save(QWidget* parent, const Request& request);

    // Qt's filter strings ("HTML page (*.html *.htm)"): the whole string is the caption, the
    // wildcards are those between the last parentheses.
    static QList<Filter> filtersOf(const QStringList& filters);
};

// Where an export is saved: the platform's chooser, or Qt's save dialog where it offers none.
// file is the shown file's name as the system names it (empty for text from no file), whose
// folder the chooser starts in, with name suggested there. filters are Qt's filter strings;
// selectedFilter names the one shown first and is set to the one chosen. Nothing when cancelled.
std::optional<std::string> chooseSaveFile(QWidget* parent, const QString& caption,
                                          const std::string& file, const QString& name,
                                          const QStringList& filters, QString* selectedFilter);

} // namespace quellmir
