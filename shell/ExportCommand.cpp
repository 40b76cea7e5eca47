// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ExportCommand.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/FileNames.h"
#include "export/ArtExport.h"
#include "shell/CommandLine.h"
#include "shell/ExportInput.h"
#include "text/TextDocument.h"
#include "view/GlyphPainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace quellmir {

namespace {

constexpr const char* kExport = "--export";
constexpr const char* kThumbnail = "--thumbnail";
constexpr const char* kStandard = "-";

// A mistake in the arguments: exit status 2.
class UsageError : public Error {
public:
    using Error::Error;
};

struct Request {
    std::string output;
    std::string input;
    std::optional<ExportFormat> format;
    ExportStyle style;
    // A thumbnail of this many pixels on a side instead of an export.
    int thumbnail = 0;
};

int number(const std::string& option, const std::string& text, int low, int high)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || value < low || value > high)
        throw UsageError(option + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

QColor color(const std::string& option, const std::string& text)
{
    const QColor parsed = QColor::fromString(QString::fromUtf8(text.c_str()));
    if (!parsed.isValid())
        throw UsageError(option + " takes a colour (#rrggbb or a name), not \"" + text + "\"");
    return parsed;
}

Request parseExport(const std::vector<std::string>& arguments)
{
    Request request;
    std::vector<std::string> names;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool option = argument.size() > 2 && argument.starts_with("--");
        if (!option) {
            names.push_back(argument);
            continue;
        }
        if (i + 1 >= arguments.size())
            throw UsageError(argument + " needs a value");
        const std::string& value = arguments[++i];
        if (argument == "--format") {
            request.format = ArtExport::formatNamed(QString::fromUtf8(value.c_str()));
            if (!request.format)
                throw UsageError("unknown format \"" + value + "\" (png, svg, html, txt or pdf)");
        } else if (argument == "--size") {
            request.style.fontSize = number(argument, value, 4, 96);
        } else if (argument == "--text") {
            request.style.text = color(argument, value);
        } else if (argument == "--background") {
            request.style.background = color(argument, value);
        } else if (argument == "--columns") {
            request.style.columns = static_cast<std::size_t>(number(argument, value, 1, 1 << 20));
        } else if (argument == "--wrap") {
            request.style.wrap = static_cast<std::size_t>(number(argument, value, 1, 1 << 20));
        } else if (argument == "--scale") {
            request.style.scale = number(argument, value, 1, 16);
        } else {
            throw UsageError("unknown option " + argument);
        }
    }
    if (names.size() != 2)
        throw UsageError("usage: " + exportUsage(" "));
    request.output = names[0];
    request.input = names[1];
    if (!request.format) {
        request.format = ArtExport::formatOfName(fileNames::fromNative(request.output));
        if (!request.format)
            throw UsageError("cannot tell the format from \"" + request.output +
                             "\": name it with --format png, svg, html, txt or pdf");
    }
    return request;
}

Request parseThumbnail(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 4)
        throw UsageError("usage: " + thumbnailUsage());
    Request request;
    request.thumbnail = number(kThumbnail, arguments[1], 1, 4096);
    request.input = arguments[2];
    request.output = arguments[3];
    request.format = ExportFormat::Png;
    return request;
}

QByteArray thumbnailPng(const ArtExport& art, int size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage picture = art.thumbnail(size);
    // The PNG says 96 pixels to the inch, as the offscreen platform's screen has it, whether or
    // not a platform drew it (without one Qt takes 100).
    constexpr int kDotsPerMeter = 3780;
    picture.setDotsPerMeterX(kDotsPerMeter);
    picture.setDotsPerMeterY(kDotsPerMeter);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        throw std::bad_alloc();
    return png;
}

void writeStandardOutput(const QByteArray& bytes)
{
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        throw Error("Unable to write to standard output");
}

// The application the command runs in. Painting into a QImage needs no platform, and the bitmap
// font's glyphs and the cells' shapes need no fonts, so it starts as a QCoreApplication; only an
// export that takes fonts (see ArtExport::needsFonts()) makes it a QGuiApplication, with the
// offscreen platform. That spares a plain picture the platform plugin's start and fontconfig's:
// a QGuiApplication that has drawn no text still reads fontconfig's whole configuration as it
// ends, only to let it go (together some 4 ms, a sixth of a picture of 150 lines).
class ExportApplication {
public:
    ExportApplication(int& argc, char** argv)
        : m_argc(argc), m_argv(argv), m_app(std::make_unique<QCoreApplication>(argc, argv))
    {}

    void needFonts()
    {
        if (qobject_cast<QGuiApplication*>(m_app.get()) != nullptr)
            return;
        m_app.reset();
#ifndef Q_OS_WIN
        // Fonts and painting, no display: the command runs where there is no X server.
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }

private:
    int& m_argc;
    char** m_argv;
    std::unique_ptr<QCoreApplication> m_app;
};

void run(const Request& request, ExportApplication& application)
{
    LoadedText loaded =
        request.thumbnail > 0 ? loadThumbnailInput(request.input) : loadExportInput(request.input);
    QByteArray bytes;
    try {
        TextDocument buffer;
        buffer.setDecodedText(std::move(loaded.text), std::move(loaded.lineStarts),
                              std::move(loaded.wide), loaded.encoding);
        ExportStyle style = request.style;
        style.screen = loaded.ansi.has_value();
        const ArtExport art(buffer, GlyphPainter(), style, std::move(loaded.cells));
        // The title is the file's name as a user sees it, its bytes that are no UTF-8 shown as
        // U+FFFD.
        const QString title = request.input == kStandard
                                  ? QString()
                                  : fileNames::displayed(fileNames::fromNative(request.input))
                                        .section(QLatin1Char('/'), -1);
        if (art.needsFonts(*request.format))
            application.needFonts();
        bytes = request.thumbnail > 0 ? thumbnailPng(art, request.thumbnail)
                                      : art.encoded(*request.format, title);
    } catch (const std::bad_alloc&) {
        throw Error((request.thumbnail > 0 ? "Not enough memory to make a thumbnail of "
                                           : "Not enough memory to export ") +
                    request.input);
    }
    if (request.output == kStandard)
        writeStandardOutput(bytes);
    else if (request.thumbnail > 0)
        // A thumbnail service makes the output file and reads it back through the descriptor it
        // holds: the picture goes into that very file.
        AtomicFile::overwrite(request.output, {bytes.constData(), std::size_t(bytes.size())});
    else
        AtomicFile::write(request.output, {bytes.constData(), std::size_t(bytes.size())},
                          AtomicFile::Folders::MustExist);
}

#ifndef Q_OS_WIN
// Qt looks for its runtime folder as it starts, and without XDG_RUNTIME_DIR (a sandboxed
// thumbnailer has none) makes /tmp/runtime-<user> and leaves it there. A folder of our own
// stands in for it while the command runs, and goes with it.
class RuntimeFolder {
public:
    RuntimeFolder()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        const QByteArray temporary =
            qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
        std::string folder = temporary.toStdString() + "/quellmir-runtime-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr)
            return;
        m_folder = folder;
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_folder));
    }
    ~RuntimeFolder()
    {
        if (m_folder.empty())
            return;
        ::rmdir(m_folder.c_str());
        qunsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string m_folder;
};
#endif

} // namespace

std::optional<int> runExportCommand(int argc, char** argv)
{
    if (argc < 2 || (std::strcmp(argv[1], kExport) != 0 && std::strcmp(argv[1], kThumbnail) != 0))
        return std::nullopt;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        const Request request =
            arguments[0] == kExport ? parseExport(arguments) : parseThumbnail(arguments);
        // Qt's own remarks (no runtime folder, ...) would break the one line a failure says.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // Only the program's name: the file names are never read as Qt's options.
        int count = 1;
        char* name[] = {argv[0], nullptr};
#ifndef Q_OS_WIN
        const RuntimeFolder runtime;
#endif
        ExportApplication application(count, name);
        run(request, application);
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "quellmir: %s\n", error.what());
        return 2;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "quellmir: Not enough memory to start\n");
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmir: %s\n", error.what());
        return 1;
    }
}

} // namespace quellmir
