// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <string>
#include <vector>

namespace quellmir {

// The application object, and the one way a failure reaches the user: every handler that can
// fail catches and calls report(). An exception that escapes an event handler all the same ends
// up in notify(), the last resort: it is shown in the same error box and the event loop goes on,
// the rest of the handler skipped.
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
    // How a failure is told: in the error box, or, for what the program did unasked (reading a
    // file again because it changed on disk), as a warning line "quellmir: <message>" on
    // standard error, so that no box interrupts the user for a change nobody asked for.
    enum class Report { ErrorBox, Quietly };
    // Reports a failure: an exception carrying its message (running out of memory says "Not
    // enough memory").
    static void report(const std::exception_ptr& error, Report how = Report::ErrorBox);
    // Reports the exception in flight; call from a catch block.
    static void reportCurrentException(Report how = Report::ErrorBox);
};

} // namespace quellmir
