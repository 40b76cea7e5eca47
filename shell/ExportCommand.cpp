#include "shell/ExportCommand.h"

#include "base/Error.h"
#include "view/ArtExport.h"
#include "view/GlyphPainter.h"
#include "view/TextBuffer.h"
#include "view/TextLoader.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
        throw UsageError(
            "usage: quellmir --export OUT [--format png|svg|html|txt|pdf] [--size POINTS] "
            "[--text COLOR] [--background COLOR] [--columns N] [--wrap N] [--scale N] FILE");
    request.output = names[0];
    request.input = names[1];
    if (!request.format) {
        request.format = ArtExport::formatOfName(QFile::decodeName(request.output.c_str()));
        if (!request.format)
            throw UsageError("cannot tell the format from \"" + request.output +
                             "\": name it with --format png, svg, html, txt or pdf");
    }
    return request;
}

Request parseThumbnail(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 4)
        throw UsageError("usage: quellmir --thumbnail SIZE FILE OUT.png");
    Request request;
    request.thumbnail = number(kThumbnail, arguments[1], 1, 4096);
    request.input = arguments[2];
    request.output = arguments[3];
    request.format = ExportFormat::Png;
    return request;
}

LoadedText loadInput(const std::string& name)
{
    if (name != kStandard)
        return loadText(name);
    // Standard input is a stream the loader will not wait on: its bytes go to a file first.
    QFile input;
    QTemporaryFile copy;
    if (!input.open(stdin, QIODevice::ReadOnly) || !copy.open())
        throw Error("Cannot open file -");
    char piece[1 << 16];
    for (;;) {
        const qint64 read = input.read(piece, sizeof piece);
        if (read < 0)
            throw Error("Cannot open file -");
        if (read == 0)
            break;
        if (copy.write(piece, read) != read)
            throw Error("Unable to write to " + copy.fileName().toStdString());
    }
    copy.close();
    return loadText(QFile::encodeName(copy.fileName()).toStdString());
}

void run(const Request& request)
{
    LoadedText loaded = loadInput(request.input);
    TextBuffer buffer;
    buffer.setDecodedText(std::move(loaded.text), std::move(loaded.lineStarts),
                          std::move(loaded.wide), loaded.encoding);
    const ArtExport art(buffer, GlyphPainter(), request.style);
    const QString title =
        request.input == kStandard ? QString() : QFile::decodeName(request.input.c_str());
    const auto writeTo = [&](QIODevice& device) {
        if (request.thumbnail > 0) {
            if (!art.thumbnail(request.thumbnail).save(&device, "png"))
                throw Error("Unable to write to " + request.output);
        } else {
            art.write(*request.format, device, title.section(QLatin1Char('/'), -1));
        }
    };
    if (request.output == kStandard) {
        QFile output;
        if (!output.open(stdout, QIODevice::WriteOnly))
            throw Error("Unable to write to standard output");
        writeTo(output);
        if (!output.flush())
            throw Error("Unable to write to standard output");
        return;
    }
    // All or nothing: the file appears whole or not at all.
    QSaveFile output(QFile::decodeName(request.output.c_str()));
    if (!output.open(QIODevice::WriteOnly))
        throw Error("Unable to write to " + request.output + ": " +
                    output.errorString().toStdString());
    writeTo(output);
    if (!output.commit())
        throw Error("Unable to write to " + request.output + ": " +
                    output.errorString().toStdString());
}

} // namespace

std::optional<int> runExportCommand(int argc, char** argv)
{
    if (argc < 2 || (std::strcmp(argv[1], kExport) != 0 && std::strcmp(argv[1], kThumbnail) != 0))
        return std::nullopt;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        const Request request =
            arguments[0] == kExport ? parseExport(arguments) : parseThumbnail(arguments);
#ifndef Q_OS_WIN
        // Fonts and painting, no display: the command runs where there is no X server.
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        // Qt's own remarks (no runtime folder, ...) would break the one line a failure says.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // Only the program's name: the file names are never read as Qt's options.
        int count = 1;
        char* name[] = {argv[0], nullptr};
        QGuiApplication app(count, name);
        run(request);
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "quellmir: %s\n", error.what());
        return 2;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "quellmir: Not enough memory\n");
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmir: %s\n", error.what());
        return 1;
    }
}

} // namespace quellmir
