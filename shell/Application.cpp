// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Application.h"

#include "base/FileNames.h"
#include "base/Icons.h"
#include "shell/Style.h"
#include "shell/Translations.h"
#include "view/GlyphStyle.h"
#include "view/QueuedPressAccessible.h"
#include "view/TextViewAccessible.h"

#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <QtGlobal>
#include <exception>
#include <new>
#include <utility>

#ifdef Q_OS_WIN
#include "base/Win32.h"

#include <shellapi.h>
#endif

namespace quellmir {

namespace {

std::vector<std::string> g_nativeParameters;

// The fonts in fonts/ beside the program, which a copy for a system without them carries (the
// Windows zip: DejaVu Sans Mono). An installed Linux program has no such folder and uses the
// system's. The raster look's ROM fonts lie there too; the view reads them itself, so Qt is not
// given them, to pick glyphs from.
void addFontsBesideProgram()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList outlineFonts{QStringLiteral("*.ttf"), QStringLiteral("*.otf")};
    QStringList rasterFonts;
    for (const RasterFont font : {RasterFont::Vga8x16, RasterFont::Vga9x16, RasterFont::Ega8x14,
                                  RasterFont::Vga8x8, RasterFont::Mda9x14}) {
        const std::string_view file = fontFileName(font);
        rasterFonts << QString::fromLatin1(file.data(), qsizetype(file.size()));
    }
    for (const QString& name : folder.entryList(outlineFonts, QDir::Files)) {
        if (!rasterFonts.contains(name, Qt::CaseInsensitive))
            QFontDatabase::addApplicationFont(folder.filePath(name));
    }
}

} // namespace

Application::Application(int& argc, char** argv, std::vector<std::string> parameters)
    : QApplication(argc, argv)
{
    g_nativeParameters = std::move(parameters);
    addFontsBesideProgram();
    // The desktop's style, with the toolbar's overflow picture made only when it shows.
    setStyle(new Style(style()));
    // Every window of the program shows the program's icon, and desktops that match windows to
    // their desktop entry by name (Wayland's) find quellmir.desktop.
    Icons::installApplicationIcon();
    setDesktopFileName(QStringLiteral("quellmir"));
    // The language of the system's locale, which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    Translations::install(QLocale::system());
    // The text view reads as text to a screen reader, and the buttons that open a modal window
    // answer its press at once.
    TextViewAccessible::install();
    QueuedPressAccessible::install();
}

std::vector<std::string> Application::commandLineArguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
#ifdef Q_OS_WIN
    // argv holds the command line in the ANSI code page, which loses what it cannot spell.
    (void)argc;
    (void)argv;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
        LocalFree(wide);
    }
#else
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

QStringList Application::parameters()
{
    QStringList names;
    for (const std::string& parameter : g_nativeParameters)
        names.append(fileNames::fromNative(parameter));
    return names;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // The last resort, for an exception that escaped a handler in spite of the rule: Qt leaves
    // unwinding through its own code undefined, so this is no way to report a failure.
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
    // The core's English message in the user's language, then the full stop.
    QMessageBox box(QMessageBox::Critical, title(), errorText(Translations::message(message)),
                    QMessageBox::Ok);
    box.exec();
}

void Application::report(const std::exception_ptr& error, Report how)
{
    if (!error)
        return;
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Not enough memory");
    } catch (const std::exception& thrown) {
        message = QString::fromLocal8Bit(thrown.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    if (how == Report::ErrorBox)
        showError(message);
    else
        qWarning("quellmir: %s", qUtf8Printable(message));
}

void Application::reportCurrentException(Report how)
{
    report(std::current_exception(), how);
}

} // namespace quellmir
