// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ExportInput.h"

#include "base/Error.h"
#include "text/AnsiRecognition.h"
#include "text/AnsiText.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#ifdef _WIN32
#include <QDir>
#include <QTemporaryFile>
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quellmir {

namespace {

constexpr const char* kStandard = "-";

#ifdef _WIN32
constexpr int kStandardInput = 0;
#else
constexpr int kStandardInput = STDIN_FILENO;
#endif

[[noreturn]] void cannotOpen(const std::string& name)
{
    throw Error("Cannot open file " + name);
}

// Reads from the descriptor into `into` (at most size bytes); 0 at the end.
std::size_t readSome(int fd, char* into, std::size_t size, const std::string& name)
{
    for (;;) {
#ifdef _WIN32
        const int got =
            ::_read(fd, into, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 30)));
#else
        const ssize_t got = ::read(fd, into, size);
#endif
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            cannotOpen(name);
    }
}

// Bytes that come from no file are handed to the loader as a file in memory, a memfd, which no
// folder holds and which goes with the process: as a file, its end (a SAUCE record) is read
// before its text, as a stream's cannot be. (Windows has none: a
// temporary file of our own there, removed as it closes.)
class MemoryFile {
public:
    explicit MemoryFile(const std::string& name) : m_name(name)
    {
#ifdef _WIN32
        if (!m_copy.open())
            cannotOpen(name);
#else
        m_fd = ::memfd_create("quellmir-input", MFD_CLOEXEC);
        if (m_fd < 0)
            cannotOpen(name);
#endif
    }
    ~MemoryFile()
    {
#ifndef _WIN32
        ::close(m_fd);
#endif
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::size_t size() const
    {
        return m_size;
    }

    void append(std::string_view bytes)
    {
#ifdef _WIN32
        if (m_copy.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
            throw Error("Not enough memory to open " + m_name);
#else
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t written = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            // A memfd is memory: it is full when memory (or the process's limit of it) is.
            if (written <= 0)
                throw Error("Not enough memory to open " + m_name);
            done += static_cast<std::size_t>(written);
        }
#endif
        m_size += bytes.size();
    }

    // The bytes as the loader reads a file, its messages naming what the bytes came from.
    LoadedText load()
    {
#ifdef _WIN32
        // Closed, so that the loader may open it; it is removed with the object.
        if (!m_copy.flush())
            cannotOpen(m_name);
        m_copy.close();
        const std::string path = QDir::toNativeSeparators(m_copy.fileName()).toStdString();
#else
        const std::string path = "/proc/self/fd/" + std::to_string(m_fd);
#endif
        try {
            return loadText(path);
        } catch (const Error& error) {
            std::string message = error.what();
            if (const std::size_t at = message.find(path); at != std::string::npos)
                message.replace(at, path.size(), m_name);
            throw Error(message);
        }
    }

private:
    std::string m_name;
    std::size_t m_size = 0;
#ifdef _WIN32
    QTemporaryFile m_copy{QDir::tempPath() + QStringLiteral("/quellmir-XXXXXX")};
#else
    int m_fd = -1;
#endif
};

// Where a thumbnail's prefix of bytes ends: after its last line break, so that no line is cut
// and no character either (a multi-byte one cut short would make the whole prefix look like no
// UTF-8); the LF of UTF-16LE takes its second byte along. Without a line break, before the last
// character that starts within its last four bytes (the longest UTF-8 sequence), and for UTF-16
// at a whole unit.
std::size_t prefixEnd(std::string_view bytes)
{
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (const std::size_t lf = bytes.rfind('\n'); lf != std::string_view::npos)
        return lf + 1 + (utf16 && lf % 2 == 0 && lf + 1 < bytes.size() ? 1 : 0);
    std::size_t end = bytes.size();
    for (std::size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        // An ASCII byte ends a character; a lead byte starts one that may be cut short.
        if (byte < 0x80 || byte >= 0xC0) {
            end = bytes.size() - back + (byte < 0x80 ? 1 : 0);
            break;
        }
    }
    return utf16 ? end - end % 2 : end;
}

// The first bytes of ANSI art (as the viewer recognises it, with the file's SAUCE record) drawn
// for a thumbnail: the top of its screen, which is all a thumbnail shows, from bytes that no art
// can make a screen of more than some 20 MiB of; none for bytes that are no art.
std::optional<LoadedText> thumbnailArt(std::string_view art, std::optional<SauceRecord> sauce,
                                       std::uint64_t fileSize)
{
    art = art.substr(0, kThumbnailArtBytes);
    if (!isAnsiArt(art, sauce))
        return std::nullopt;
    AnsiText drawn = interpretAnsiText(art, sauce);
    LoadedText loaded;
    loaded.text = std::move(drawn.text);
    loaded.lineStarts = std::move(drawn.lineStarts);
    loaded.ansi = drawn.form;
    loaded.cells = std::move(drawn.cells);
    loaded.sauce = std::move(sauce);
    loaded.fileSize = fileSize;
    return loaded;
}

#ifndef _WIN32
// The same for a regular file, its SAUCE record read from its end; the file is read with pread,
// so its descriptor stays where it stands.
std::optional<LoadedText> thumbnailArt(int fd, const struct stat& status, const std::string& name)
{
    const auto readAt = [&](std::size_t from, std::size_t size) {
        std::string bytes(size, '\0');
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n =
                ::pread(fd, bytes.data() + got, size - got, static_cast<off_t>(from + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                cannotOpen(name);
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    };
    const auto size = static_cast<std::size_t>(std::max<off_t>(0, status.st_size));
    const std::size_t tailSize = std::min(size, kSauceTail);
    const std::string tail = readAt(size - tailSize, tailSize);
    const std::optional<SauceRecord> sauce = readSauce(tail);
    const std::size_t artSize = size - sauceRecordLength(tail);
    return thumbnailArt(readAt(0, std::min(artSize, kThumbnailArtBytes)), sauce, size);
}
#endif

} // namespace

LoadedText loadExportInput(const std::string& name)
{
    if (name != kStandard)
        return loadText(name);
    // Copied a piece at a time, so that the bytes are held once; one byte past the capacity is
    // enough to refuse the text as too large, however much more comes.
    MemoryFile copy(name);
    std::string piece(1 << 16, '\0');
    while (const std::size_t got = readSome(kStandardInput, piece.data(), piece.size(), name)) {
        copy.append(std::string_view(piece.data(), got));
        if (copy.size() > kTextCapacity)
            throw Error("Text exceeds memo capacity");
    }
    return copy.load();
}

LoadedText loadThumbnailInput(const std::string& name)
{
    int fd = kStandardInput;
    struct Closer {
        int fd;
        ~Closer()
        {
            if (fd >= 0)
#ifdef _WIN32
                ::_close(fd);
#else
                ::close(fd);
#endif
        }
    } closer{-1};
    if (name != kStandard) {
#ifdef _WIN32
        fd = ::_open(name.c_str(), _O_RDONLY | _O_BINARY);
#else
        // Without waiting: a FIFO under the name would otherwise hold the thumbnailer.
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
#endif
        if (fd < 0)
            cannotOpen(name);
        closer.fd = fd;
#ifndef _WIN32
        // A device such as /dev/zero never ends; a file manager asks for thumbnails of files.
        struct stat status;
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
            cannotOpen(name);
        if (std::optional<LoadedText> art = thumbnailArt(fd, status, name))
            return std::move(*art);
        // A file the prefix holds whole is loaded as the viewer loads it, SAUCE record and all.
        if (static_cast<std::uint64_t>(status.st_size) <= kThumbnailBytes)
            return loadText(name);
#endif
    }
    std::string bytes(kThumbnailBytes + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const std::size_t got = readSome(fd, bytes.data() + size, bytes.size() - size, name);
        if (got == 0)
            break;
        size += got;
    }
    if (size <= kThumbnailBytes) {
        // The whole of a stream: its SAUCE record at its end.
        const std::string_view whole = std::string_view(bytes).substr(0, size);
        const std::string_view tail = whole.substr(size - std::min(size, kSauceTail));
        if (std::optional<LoadedText> art =
                thumbnailArt(whole.substr(0, size - sauceRecordLength(tail)), readSauce(tail), 0))
            return std::move(*art);
    } else if (std::optional<LoadedText> art = thumbnailArt(bytes, std::nullopt, 0)) {
        return std::move(*art);
    }
    bytes.resize(size > kThumbnailBytes
                     ? prefixEnd(std::string_view(bytes).substr(0, kThumbnailBytes))
                     : size);
    MemoryFile copy(name);
    copy.append(bytes);
    return copy.load();
}

} // namespace quellmir
