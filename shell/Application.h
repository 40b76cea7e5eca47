#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>

namespace quellmir {

// The application object. An exception that escapes an event handler ends up here: it is shown in
// the one error box and the event loop goes on, the rest of the handler skipped.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The command line as the file system's bytes, the program first and Qt's own options taken
    // out. arguments() holds it decoded as UTF-8, with U+FFFD for every byte that is not, so a
    // file name in another encoding (Latin-1 "caf\xE9.nfo") would name no file any more.
    static const QList<QByteArray>& nativeArguments();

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
