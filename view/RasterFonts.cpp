// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/RasterFonts.h"

#include "base/Error.h"
#include "base/FileNames.h"
#include "view/PixelFont.h"
#include "view/PsfFont.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quellmir {

namespace {

// A pixel font is some tens of kilobytes, a console font a few; this leaves room for fonts of
// every script.
constexpr qint64 kMaxFontFileSize = 16 << 20;

// A font file's bytes, at most kMaxFontFileSize of them; none when there is no regular file under
// the name or it cannot be read. Whatever else has the name (a FIFO, a device) is never waited
// on: the window and the renderer read the font as they start.
std::optional<std::string> readFontFile(const std::string& path)
{
#ifdef Q_OS_WIN
    QFile file(fileNames::fromNative(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxFontFileSize);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace(static_cast<std::size_t>(kMaxFontFileSize), '\0');
        std::size_t size = 0;
        for (;;) {
            const ssize_t got = ::read(fd, bytes->data() + size, bytes->size() - size);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                bytes.reset();
                break;
            }
            if (got == 0)
                break;
            size += static_cast<std::size_t>(got);
        }
        if (bytes)
            bytes->resize(size);
    }
    ::close(fd);
    return bytes;
#endif
}

// The glyphs of a file's bytes: a console font, else a TrueType pixel font. Throws Error.
PixelFont parseFont(std::string_view bytes)
{
    if (const std::optional<PsfFont> psf = PsfFont::parse(bytes))
        return PixelFont::fromPsf(*psf);
    return PixelFont::parse(bytes);
}

struct State {
    std::mutex mutex;
    QStringList pcFolders;
    QStringList consoleFolders;
    // Each bundled font as it was found (with null glyphs when it was not).
    std::map<RasterFont, RasterFonts::Loaded> found;
    // console-data's in 9-dot cells, the fallback of the 9-dot fonts, once made.
    std::optional<RasterFonts::Loaded> consoleNineDots;
};

State& state()
{
    static State s;
    return s;
}

QStringList beside(const char* systemFolder)
{
    QStringList folders;
    // A portable copy carries its fonts along; an installed one uses the system's.
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
    folders << QString::fromLatin1(systemFolder);
    return folders;
}

// The first of the names in the folders that is a font; the state's mutex held.
std::optional<std::pair<PixelFont, std::string>> firstFont(const QStringList& folders,
                                                           const QStringList& names)
{
    for (const QString& folder : folders) {
        for (const QString& name : names) {
            const std::string path = fileNames::toNative(folder + QLatin1Char('/') + name);
            const std::optional<std::string> bytes = readFontFile(path);
            if (!bytes)
                continue;
            try {
                return std::pair(parseFont(*bytes), path);
            } catch (const Error&) {
                // A damaged copy: the next one may do.
            }
        }
    }
    return std::nullopt;
}

// The bundled font as it is found, without falling back; the state's mutex held.
const RasterFonts::Loaded& bundled(State& s, RasterFont font)
{
    const auto known = s.found.find(font);
    if (known != s.found.end())
        return known->second;
    RasterFonts::Loaded loaded;
    loaded.font = font;
    const QString file = QString::fromLatin1(fontFileName(font).data(),
                                             static_cast<qsizetype>(fontFileName(font).size()));
    std::optional<std::pair<PixelFont, std::string>> read;
    if (font == RasterFont::ConsoleData) {
        // A build without zlib reads only the plain copy.
        read = firstFont(s.consoleFolders.isEmpty() ? beside(RasterFonts::kConsoleFontFolder)
                                                    : s.consoleFolders,
                         {file.chopped(3), file});
    } else {
        read = firstFont(s.pcFolders.isEmpty() ? beside(RasterFonts::kPcFontFolder) : s.pcFolders,
                         {file});
    }
    if (read) {
        loaded.glyphs = std::make_shared<const PixelFont>(std::move(read->first));
        loaded.file = std::move(read->second);
    }
    return s.found.emplace(font, std::move(loaded)).first->second;
}

} // namespace

RasterFonts::Loaded RasterFonts::load(RasterFont font, const std::string& userFile)
{
    if (font == RasterFont::UserFile) {
        try {
            return {readFile(userFile), RasterFont::UserFile, userFile};
        } catch (const Error&) {
            font = RasterFont::Vga8x16;
        }
    }
    State& s = state();
    const std::lock_guard lock(s.mutex);
    const Loaded& asked = bundled(s, font);
    if (asked.glyphs || font == RasterFont::ConsoleData)
        return asked;
    const Loaded& fallback = bundled(s, RasterFont::ConsoleData);
    if (!fallback.glyphs || fontDots(font) != 9 || fallback.glyphs->width() != 8)
        return fallback;
    if (!s.consoleNineDots) {
        s.consoleNineDots = fallback;
        s.consoleNineDots->glyphs =
            std::make_shared<const PixelFont>(PixelFont::withNinthDot(*fallback.glyphs));
    }
    return *s.consoleNineDots;
}

std::shared_ptr<const PixelFont> RasterFonts::readFile(const std::string& path)
{
    const std::optional<std::string> bytes = readFontFile(path);
    if (!bytes)
        throw Error("Cannot open file " + path);
    return std::make_shared<const PixelFont>(parseFont(*bytes));
}

void RasterFonts::setFolders(const QStringList& pcFolders, const QStringList& consoleFolders)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.pcFolders = pcFolders;
    s.consoleFolders = consoleFolders;
    s.found.clear();
    s.consoleNineDots.reset();
}

} // namespace quellmir
