#include "shell/Application.h"

#include "base/Icons.h"
#include "shell/Style.h"

#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <exception>
#include <new>

namespace quellmir {

namespace {

QList<QByteArray> g_nativeArguments;

// The fonts in fonts/ beside the program, which a copy for a system without them carries (the
// Windows zip: DejaVu Sans Mono). An installed Linux program has no such folder and uses the
// system's.
void addFontsBesideProgram()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList outlineFonts{QStringLiteral("*.ttf"), QStringLiteral("*.otf")};
    for (const QString& name : folder.entryList(outlineFonts, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // QApplication has taken its own options out of argv by now.
    g_nativeArguments.clear();
    for (int i = 0; i < argc; ++i)
        g_nativeArguments.append(QByteArray(argv[i]));
    addFontsBesideProgram();
    // The desktop's style, with the toolbar's overflow picture made only when it shows.
    setStyle(new Style(style()));
    // Every window of the program shows the program's icon, and desktops that match windows to
    // their desktop entry by name (Wayland's) find quellmir.desktop.
    Icons::installApplicationIcon();
    setDesktopFileName(QStringLiteral("quellmir"));
}

const QList<QByteArray>& Application::nativeArguments()
{
    return g_nativeArguments;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

QString Application::title()
{
    return applicationName();
}

void Application::setTitle(const QString& title)
{
    // The application name, not the display name: Qt appends a display name to every window
    // title, and the caption must read exactly "Quellmir - file".
    setApplicationName(title);
}

QString Application::errorText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void Application::showError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, title(), errorText(message), QMessageBox::Ok);
    box.exec();
}

void Application::reportCurrentException()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        showError(QStringLiteral("Not enough memory"));
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
}

} // namespace quellmir
