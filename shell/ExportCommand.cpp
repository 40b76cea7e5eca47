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
#include "view/GlyphStyle.h"
#include "view/RasterFonts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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
    GlyphStyle glyphs;
    // --dots: the font's form that many dots wide, once every option is read.
    std::optional<int> dots;
    // A thumbnail of this many pixels on a side instead of an export.
    int thumbnail = 0;
};

// std::stoi stops at the first character it cannot use, so the count of used characters is
// compared with the length: "12pt" gives 12 with 2 used out of 4 and is refused. Text without a
// number, or one too large for int, makes it throw; used is then 0, which no longer text matches,
// and empty text has its own test.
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

bool sameName(std::string_view a, std::string_view b)
{
    return QString::fromUtf8(a.data(), qsizetype(a.size()))
               .compare(QLatin1String(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

// Reads one of the options that pick the glyphs, which both commands take; false for any other.
bool glyphOption(Request& request, const std::string& option, const std::string& value)
{
    GlyphStyle& glyphs = request.glyphs;
    const auto wrong = [&](const char* takes) {
        return UsageError(option + " takes " + takes + ", not \"" + value + "\"");
    };
    if (option == "--font") {
        if (value.empty())
            throw wrong("a font (vga8, vga9, ega, vga50, mda or console) or a font file");
        // Anything but a font's name is a file, as the system names it.
        if (const std::optional<RasterFont> font = fontFromName(value)) {
            glyphs.font = *font;
        } else {
            glyphs.font = RasterFont::UserFile;
            glyphs.userFile = value;
        }
    } else if (option == "--dots") {
        if (value != "8" && value != "9")
            throw wrong("8 or 9");
        request.dots = value[0] - '0';
    } else if (option == "--aspect") {
        const std::optional<Aspect> aspect = aspectFromName(value);
        if (!aspect)
            throw wrong("square or dos");
        glyphs.aspect = *aspect;
    } else if (option == "--look") {
        if (sameName(value, "raster"))
            glyphs.look = TextLook::Raster;
        else if (sameName(value, "outline"))
            glyphs.look = TextLook::Outline;
        else
            throw wrong("raster or outline");
    } else if (option == "--shades") {
        if (sameName(value, "dither"))
            glyphs.shades = Shades::Dither;
        else if (sameName(value, "flat"))
            glyphs.shades = Shades::Flat;
        else
            throw wrong("dither or flat");
    } else {
        return false;
    }
    return true;
}

// --dots after --font, in whichever order they came.
void applyDots(Request& request)
{
    if (!request.dots)
        return;
    GlyphStyle& glyphs = request.glyphs;
    const std::string dots = std::to_string(*request.dots);
    if (glyphs.font == RasterFont::UserFile)
        throw UsageError("--dots " + dots + ": a font file's cells are as wide as its glyphs");
    const std::optional<RasterFont> font = withDots(glyphs.font, *request.dots);
    if (!font)
        throw UsageError("--dots " + dots + ": the font " + std::string(fontName(glyphs.font)) +
                         " has no form " + dots + " dots wide");
    glyphs.font = *font;
}

// Options, each with its value, and the names between and after them.
std::vector<std::string>
readOptions(const std::vector<std::string>& arguments, std::size_t first,
            const std::function<bool(const std::string&, const std::string&)>& option)
{
    std::vector<std::string> names;
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() <= 2 || !argument.starts_with("--")) {
            names.push_back(argument);
            continue;
        }
        if (i + 1 >= arguments.size())
            throw UsageError(argument + " needs a value");
        if (!option(argument, arguments[++i]))
            throw UsageError("unknown option " + argument);
    }
    return names;
}

Request parseExport(const std::vector<std::string>& arguments)
{
    Request request;
    const auto option = [&request](const std::string& argument, const std::string& value) {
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
            return glyphOption(request, argument, value);
        }
        return true;
    };
    const std::vector<std::string> names = readOptions(arguments, 1, option);
    if (names.size() != 2)
        throw UsageError("usage: " + exportUsage(" "));
    applyDots(request);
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
    Request request;
    const std::vector<std::string> names =
        readOptions(arguments, 1, [&request](const std::string& option, const std::string& value) {
            return glyphOption(request, option, value);
        });
    if (names.size() != 3)
        throw UsageError("usage: " + thumbnailUsage(" "));
    applyDots(request);
    request.thumbnail = number(kThumbnail, names[0], 1, 4096);
    request.input = names[1];
    request.output = names[2];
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

// A font file named on the command line that cannot be read or is no font fails the command,
// where the view would quietly draw with its default font.
void checkFontFile(const GlyphStyle& glyphs)
{
    if (glyphs.font != RasterFont::UserFile)
        return;
    try {
        RasterFonts::readFile(glyphs.userFile);
    } catch (const Error& error) {
        const std::string reason = error.what();
        throw Error(reason.starts_with("Cannot open file") ? reason
                                                           : glyphs.userFile + ": " + reason);
    }
}

void run(const Request& request, ExportApplication& application)
{
    checkFontFile(request.glyphs);
    LoadedText loaded =
        request.thumbnail > 0 ? loadThumbnailInput(request.input) : loadExportInput(request.input);
    QByteArray bytes;
    try {
        TextDocument buffer;
        buffer.setDecodedText(std::move(loaded.text), std::move(loaded.lineStarts),
                              std::move(loaded.wide), loaded.encoding);
        GlyphPainter glyphs;
        glyphs.setStyle(request.glyphs);
        ExportStyle style = request.style;
        style.screen = loaded.ansi.has_value();
        const ArtExport art(buffer, glyphs, style, std::move(loaded.cells));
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

std::string rasterFontLine()
{
    constexpr RasterFont kDefault = RasterFont::Vga8x16;
    const std::string wanted(fontTitle(kDefault));
    const RasterFonts::Loaded loaded = RasterFonts::load(kDefault);
    if (!loaded.glyphs)
        return "Raster font: none found (" + wanted + " comes with fonts-pc, its fallback with " +
               "console-data); the outline font " + GlyphPainter::kFontFamily + " draws the text";
    std::string line =
        "Raster font: " + std::string(fontTitle(loaded.font)) + ", from " + loaded.file;
    if (loaded.font != kDefault)
        line += ", in place of " + wanted + " (fonts-pc is not installed)";
    return line;
}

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
