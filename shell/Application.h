// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace quellmir {

// The application object. An exception that escapes an event handler ends up here: it is shown in
// the one error box and the event loop goes on, the rest of the handler skipped.
class Application : public QApplication {
    Q_OBJECT

public:
    // parameters: the pieces of the file's name from the command line, as the file system's
    // bytes. Qt reads its own options from argv; the program gives it none (see main).
    Application(int& argc, char** argv, std::vector<std::string> parameters = {});

    bool notify(QObject* receiver, QEvent* event) override;

    // The command line without the program, as the file system's bytes (on Windows, where it is
    // wide text, in UTF-8): what parseCommandLine reads.
    static std::vector<std::string> commandLineArguments(int argc, char** argv);
    // The parameters given to the constructor, as text that gives their bytes back (fileNames), so
    // that a file name in another encoding (Latin-1 "caf\xE9.nfo") still names its file.
    static QStringList parameters();

    // The name shown on the taskbar button and as the error box's caption.
    static QString title();
    static void setTitle(const QString& title);

    // The error box: the message with a closing full stop where it ends in a character that sorts
    // after "." (a letter or digit, not a quote), the title as caption, the stop icon, one OK.
    static void showError(const QString& message);
    static QString errorText(const QString& message);
    // Shows the error box for whatever exception is in flight; call from a catch block.
    static void reportCurrentException();
};

} // namespace quellmir
