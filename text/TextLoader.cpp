// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextLoader.h"

#include "base/Error.h"
#include "base/HugePages.h"
#include "text/AnsiRecognition.h"
#include "text/AnsiText.h"
#include "text/StretchScan.h"
#include "text/TextDecoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <utility>
#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace quellmir {

namespace {

// Bytes read per call: small enough to stay in the processor's cache on their way from the file
// into the text, large enough that the calls cost nothing next to the copying.
constexpr std::size_t kChunk = std::size_t{128} << 10;

// A piece starts on a cache line: the kernel copies a file's bytes faster to an aligned address.
constexpr std::size_t kPieceAlignment = 64;

// The first aligned address in a buffer after its first byte, which is kept for the CR held back.
char* alignedPiece(char* buffer)
{
    const auto address = reinterpret_cast<std::uintptr_t>(buffer) + 1;
    return buffer + (kPieceAlignment - address % kPieceAlignment) % kPieceAlignment + 1;
}

// Normalises line breaks as the bytes of a file arrive, so that a file goes into the view's text
// in one pass however it is cut into pieces: CR LF stays, a lone CR and a lone LF each become
// CR LF. A NUL is a byte like any other.
//
// Whether a CR is lone depends on the byte after it, so a piece that ends in CR keeps that CR
// back and puts it in front of the next piece.
//
// A piece is normalised into a small buffer of its own, which stays in the processor's cache
// under the stretch loop's short, overlapping stores, and goes onto the end of the text in one
// exact append: the text never carries slack that would have to be zero-filled and cut off.
class LineBreakNormaliser {
public:
    // The text grows from empty, and a text past the capacity throws "Text exceeds memo
    // capacity": normalisation only ever adds bytes, so a huge or endless source costs no more
    // than the capacity and a piece. About `expected` bytes are coming; the text is reserved for
    // them and a lone break every sixteen bytes, more than prose and pictures have (reserved room
    // that is never written is never given memory). Pieces are at most pieceSize bytes; the
    // buffers carry kStretch bytes of slack for the stretch loop. With lineStarts, lines are
    // indexed as they are written: the masks that find the line breaks to normalise also say
    // where the next lines start.
    LineBreakNormaliser(std::string& text, std::size_t capacity, std::size_t expected,
                        std::size_t pieceSize, LineStarts* lineStarts = nullptr)
        : m_text(text), m_capacity(capacity), m_lineStarts(lineStarts),
          m_buffer(std::make_unique_for_overwrite<char[]>(kPieceAlignment + pieceSize + kStretch)),
          m_piece(alignedPiece(m_buffer.get())),
          m_normalised(std::make_unique_for_overwrite<char[]>(2 * (1 + pieceSize) + kStretch)),
          m_batch(std::make_unique_for_overwrite<std::uint32_t[]>(pieceSize + 2))
    {
        expected = std::min(expected, capacity);
        m_sizeUnknown = expected == 0;
        m_text.clear();
        m_text.reserve(std::min(expected + expected / 16, capacity));
        adviseHugePages(m_text.data(), m_text.capacity());
        if (m_lineStarts) {
            m_lineStarts->clear();
            reserveLineStarts(*m_lineStarts, expected);
            m_lineStarts->push_back(0);
        }
    }

    // Where the next piece goes: room for pieceSize bytes.
    char* piece() { return m_piece; }

    // Normalises the `size` bytes just put at piece() onto the end of the text.
    void take(std::size_t size)
    {
        char* begin = m_heldCr ? piece() - 1 : piece();
        std::size_t length = size + (m_heldCr ? 1 : 0);
        if (m_heldCr)
            begin[0] = '\r';
        m_heldCr = length > 0 && begin[length - 1] == '\r';
        if (m_heldCr)
            --length;
        append(m_normalised.get(), write(begin, length));
        flushLineStarts();
    }

    // After the last piece: a CR held back ends the file, so it was lone.
    void finish()
    {
        if (m_heldCr) {
            append("\r\n", 2);
            addLineStart(m_text.size());
            flushLineStarts();
        }
        m_heldCr = false;
        // A stream's room for the whole capacity, never written, costs no memory; given back
        // where the copy is smaller than what stays reserved.
        if (m_sizeUnknown && m_text.capacity() - m_text.size() > m_text.size() + kChunk)
            m_text.shrink_to_fit();
    }

private:
    // Line starts gather in a batch that goes into the index after every piece.
    void addLineStart(std::size_t offset)
    {
        m_batch[m_batched++] = static_cast<std::uint32_t>(offset);
    }

    void flushLineStarts()
    {
        if (m_lineStarts)
            m_lineStarts->insert(m_lineStarts->end(), m_batch.get(), m_batch.get() + m_batched);
        m_batched = 0;
    }

    void append(const char* bytes, std::size_t size)
    {
        if (size > m_capacity - m_text.size())
            throw Error("Text exceeds memo capacity");
        if (size > m_text.capacity() - m_text.size()) {
            // A text of unknown size takes room for the whole capacity at once, which memory
            // gives it page by page as it is written: growing would copy the text, and hold it
            // twice. Where that much cannot be had (an address space limit), it grows by half,
            // never past the capacity.
            std::string grown;
            if (m_sizeUnknown && !m_triedCapacity) {
                m_triedCapacity = true;
                try {
                    grown.reserve(m_capacity);
                    adviseHugePages(grown.data(), grown.capacity());
                } catch (const std::bad_alloc&) {
                }
            }
            if (grown.capacity() < m_text.size() + size)
                grown.reserve(
                    std::min(m_capacity, std::max(m_text.size() + size,
                                                  m_text.capacity() + m_text.capacity() / 2)));
            grown.append(m_text);
            m_text.swap(grown);
        }
        m_text.append(bytes, size);
    }

    // Normalises begin[0, length) into m_normalised and returns the bytes it became. At least
    // kStretch readable bytes follow begin[length); the first of them is looked at only as the
    // byte after a CR, and a CR is last only when the CR held back follows it.
    std::size_t write(const char* begin, std::size_t length)
    {
        char* const normalised = m_normalised.get();
        std::uint32_t* const starts = m_batch.get() + m_batched;
        StretchRun run{.begin = begin,
                       .length = length,
                       .at = 0,
                       .out = normalised,
                       .starts = starts,
                       .startBias = m_text.size() - reinterpret_cast<std::uintptr_t>(normalised),
                       .prevCr = m_prevCr};
        normaliseStretches(run);
        m_prevCr = run.prevCr;
        m_batched += static_cast<std::size_t>(run.starts - starts);
        char* out = run.out;
        std::size_t at = run.at;
        for (; at < length; ++at) {
            const char c = begin[at];
            const bool lone = (c == '\r' && (at + 1 >= length || begin[at + 1] != '\n')) ||
                              (c == '\n' && !m_prevCr);
            if (lone) {
                *out++ = '\r';
                *out++ = '\n';
            } else {
                *out++ = c;
            }
            if (lone || c == '\n')
                addLineStart(m_text.size() + static_cast<std::size_t>(out - normalised));
            m_prevCr = c == '\r';
        }
        return static_cast<std::size_t>(out - normalised);
    }

    std::string& m_text;
    std::size_t m_capacity;
    LineStarts* m_lineStarts;
    // The piece, behind at least a byte for the CR held back.
    std::unique_ptr<char[]> m_buffer;
    char* m_piece;
    // The piece normalised: at most two bytes for each, and room for a stretch copied whole.
    std::unique_ptr<char[]> m_normalised;
    // Line starts found since the index last took them: at most one for each byte of a piece and
    // one after the CR held back at the end.
    std::unique_ptr<std::uint32_t[]> m_batch;
    std::size_t m_batched = 0;
    // Whether the byte before the next one to write is a CR.
    bool m_prevCr = false;
    bool m_heldCr = false;
    // A stream's size is not known before it ends.
    bool m_sizeUnknown = false;
    bool m_triedCapacity = false;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd, bool owned = true) : m_fd(fd), m_owned(owned) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0 && m_owned)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
    bool m_owned;
};

int openForReading(const std::string& name)
{
    int flags = O_RDONLY;
#ifdef O_BINARY
    flags |= O_BINARY; // no CR LF translation on Windows
#endif
#ifdef O_CLOEXEC
    flags |= O_CLOEXEC;
#endif
#ifdef O_NONBLOCK
    // A FIFO would otherwise hold the window in open() until something wrote to it.
    flags |= O_NONBLOCK | O_NOCTTY;
#endif
#ifdef _WIN32
    // Others may read the file while it is open, but not write it.
    return ::_sopen(name.c_str(), flags, _SH_DENYWR);
#else
    return ::open(name.c_str(), flags);
#endif
}

// A file's bytes as the view reads them: a regular file's size is known before reading, so a
// file too large for the view is refused at once, and a SAUCE record at its end is left unread.
class FileReader {
public:
    // The named file, which must be a regular file: a FIFO has no end the window could wait for,
    // and a device (/dev/zero, /dev/urandom) none it would reach.
    FileReader(const std::string& name, std::size_t capacity)
        : m_name(name), m_file(openForReading(name))
    {
        if (m_file.get() < 0)
            fail();
        struct stat info {};
        if (::fstat(m_file.get(), &info) != 0 || !S_ISREG(info.st_mode))
            fail();
        measure(info, capacity);
    }

    // An open file or stream, read from where it stands; it stays open.
    FileReader(int descriptor, const std::string& name, std::size_t capacity)
        : m_name(name), m_file(descriptor, false)
    {
        struct stat info {};
        if (descriptor < 0 || ::fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode))
            fail();
#ifdef _WIN32
        const auto at = ::_lseeki64(descriptor, 0, SEEK_CUR);
#else
        const auto at = ::lseek(descriptor, 0, SEEK_CUR);
#endif
        if (!S_ISREG(info.st_mode) || at < 0 || at > info.st_size)
            return;
        m_start = static_cast<std::uint64_t>(at);
        info.st_size -= static_cast<decltype(info.st_size)>(at);
        measure(info, capacity);
    }

    // A regular file's size; 0 for a stream.
    std::size_t size() const
    {
        return m_size;
    }

    // Reads at most `size` bytes into `into`; 0 at the end.
    std::size_t read(char* into, std::size_t size)
    {
        if (m_size > 0)
            size = std::min(size, m_left);
        if (size == 0)
            return 0;
        for (;;) {
#ifdef _WIN32
            const int got = ::_read(m_file.get(), into, static_cast<unsigned>(size));
#else
            const ssize_t got = ::read(m_file.get(), into, size);
#endif
            if (got >= 0) {
                if (m_size > 0)
                    m_left -= static_cast<std::size_t>(got);
                return static_cast<std::size_t>(got);
            }
            if (errno != EINTR)
                fail();
        }
    }

    // The file's SAUCE record, read with its size; handed over once.
    std::optional<SauceRecord> takeSauce()
    {
        return std::move(m_sauce);
    }

    [[noreturn]] void fail() const
    {
        throw Error("Cannot open file " + m_name);
    }

private:
    // How many bytes at the end of the file are a SAUCE record, with its comments and the
    // end-of-file mark before them; read from the end before anything else.
    std::size_t sauceLength()
    {
        const std::size_t tailSize = std::min(m_size, kSauceTail);
        std::string tail(tailSize, '\0');
        const auto from = static_cast<off_t>(m_start + m_size - tailSize);
        std::size_t got = 0;
        while (got < tailSize) {
#ifdef _WIN32
            if (::_lseek(m_file.get(), static_cast<long>(from + got), SEEK_SET) < 0)
                fail();
            const int n =
                ::_read(m_file.get(), tail.data() + got, static_cast<unsigned>(tailSize - got));
#else
            const ssize_t n = ::pread(m_file.get(), tail.data() + got, tailSize - got,
                                      from + static_cast<off_t>(got));
#endif
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                fail();
            got += static_cast<std::size_t>(n);
        }
#ifdef _WIN32
        if (::_lseeki64(m_file.get(), static_cast<__int64>(m_start), SEEK_SET) < 0)
            fail();
#endif
        m_sauce = readSauce(tail);
        return sauceRecordLength(tail);
    }

    void measure(const struct stat& info, std::size_t capacity)
    {
        if (info.st_size <= 0)
            return;
        // Normalisation only ever adds bytes, so a file larger than the capacity cannot fit.
        if (static_cast<std::uint64_t>(info.st_size) > capacity)
            throw Error("Text exceeds memo capacity");
        m_size = static_cast<std::size_t>(info.st_size);
        m_left = m_size - sauceLength();
    }

    std::string m_name;
    FileDescriptor m_file;
    // Where a regular file's bytes start; a descriptor may stand past its start.
    std::uint64_t m_start = 0;
    std::size_t m_size = 0;
    std::size_t m_left = 0;
    std::optional<SauceRecord> m_sauce;
};

// Decodes UTF-8 pieces on their way into the text, so that a UTF-8 file's bytes pass once from
// the file into the text and its line index. Bytes that are taken for UTF-8 only because they
// have been UTF-8 so far are decoded with a tally of their stray bytes: at a stray byte too many,
// decoding stops, the rest goes in as it is, and the loader puts the text back together and looks
// at it anew.
class PieceDecoder {
public:
    PieceDecoder(LineBreakNormaliser& normaliser, const std::string& text, WideChars& wide)
        : m_normaliser(normaliser), m_text(text), m_wide(wide)
    {}

    // Decodes from the next piece on; with a tally, counting into it. The text so far is ASCII
    // but for stray bytes, which are marked as such.
    void start(Utf8Tally* tally)
    {
        m_decoding = true;
        m_tally = tally;
        for (std::size_t at = 0; at < m_text.size(); ++at) {
            at = firstHighByte(at);
            if (at == m_text.size())
                break;
            addRawByte(m_wide, at);
            if (m_tally)
                ++m_tally->strays;
        }
    }
    bool decoding() const { return m_decoding; }
    // Whether decoding stopped at a stray byte too many: the text before decodedEnd() is
    // decoded, the rest is not.
    bool failed() const { return m_failed; }
    std::size_t decodedEnd() const { return m_decodedEnd; }
    // Decoding is given up after the last piece: the whole text is to be looked at anew.
    void fail()
    {
        m_decoding = false;
        m_failed = true;
        m_decodedEnd = m_text.size();
    }

    // Where the next bytes go, after those of a sequence the last piece cut, and how many fit.
    char* piece() { return m_normaliser.piece() + m_carried; }
    std::size_t room() const { return kChunk - m_carried; }

    // Decodes the `got` bytes put at piece(), with those carried before them, into the text.
    void take(std::size_t got, bool last)
    {
        char* const begin = m_normaliser.piece();
        const std::size_t size = m_carried + got;
        m_carried = 0;
        if (!m_decoding) {
            m_normaliser.take(size);
            return;
        }
        m_pieceWide.clear();
        const Utf8Decoded decoded = decodeUtf8(begin, size, m_tally, last, m_pieceWide);
        if (decoded.invalid) {
            // The piece as it was read: what was decoded encodes back to the very bytes it came
            // from, its stray bytes included.
            const std::string read = encodeShown(std::string_view(begin, decoded.written),
                                                 m_pieceWide, Encoding::Utf8, 0, decoded.written);
            std::memcpy(begin, read.data(), read.size());
            m_decoding = false;
            m_failed = true;
            m_decodedEnd = m_text.size();
            m_normaliser.take(size);
            return;
        }
        const std::size_t before = m_text.size();
        m_normaliser.take(decoded.written);
        placeWide(begin, decoded.written, before);
        m_carried = size - decoded.read;
        std::memmove(begin, begin + decoded.read, m_carried);
    }

private:
    std::size_t firstHighByte(std::size_t from) const
    {
        const auto* data = reinterpret_cast<const unsigned char*>(m_text.data());
        std::uint64_t block;
        while (from + 8 <= m_text.size() &&
               (std::memcpy(&block, data + from, 8), block & 0x8080808080808080u) == 0)
            from += 8;
        while (from < m_text.size() && data[from] < 0x80)
            ++from;
        return from;
    }

    // Adds the piece's wide characters and stray bytes to the text's. Normalising adds line
    // breaks but keeps every other byte in its order, so the n-th NUL of the decoded piece is
    // the n-th of what the text took from it, and a stray byte is where the bytes other than
    // CR and LF before it in the piece lead in the text.
    void placeWide(const char* piece, std::size_t size, std::size_t before)
    {
        const char* inPiece = piece;
        const char* inText = m_text.data() + before;
        const char* const pieceEnd = piece + size;
        const char* const textEnd = m_text.data() + m_text.size();
        const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
        for (const WideChar& wide : m_pieceWide) {
            if ((wide.character & kRawBytes) != 0) {
                // Both walk to the same byte, past the breaks normalising changed.
                const char* const target = piece + wide.offset;
                for (;;) {
                    while (inPiece < target && isBreak(*inPiece))
                        ++inPiece;
                    while (inText < textEnd && isBreak(*inText))
                        ++inText;
                    if (inPiece == target)
                        break;
                    ++inPiece;
                    ++inText;
                }
                const std::size_t offset = static_cast<std::size_t>(inText - m_text.data());
                const std::size_t length = wide.character & ~kRawBytes;
                for (std::size_t n = 0; n < length; ++n)
                    addRawByte(m_wide, offset + n);
                inPiece += length;
                inText += length;
                continue;
            }
            for (;;) {
                const auto* nul = static_cast<const char*>(
                    std::memchr(inPiece, 0, static_cast<std::size_t>(pieceEnd - inPiece)));
                const auto* textNul = static_cast<const char*>(
                    std::memchr(inText, 0, static_cast<std::size_t>(textEnd - inText)));
                inPiece = nul + 1;
                inText = textNul + 1;
                if (static_cast<std::size_t>(nul - piece) == wide.offset) {
                    m_wide.push_back(
                        {static_cast<std::uint32_t>(textNul - m_text.data()), wide.character});
                    break;
                }
            }
        }
    }

    LineBreakNormaliser& m_normaliser;
    const std::string& m_text;
    WideChars& m_wide;
    WideChars m_pieceWide;
    Utf8Tally* m_tally = nullptr;
    std::size_t m_carried = 0;
    std::size_t m_decodedEnd = 0;
    bool m_decoding = false;
    bool m_failed = false;
};

// The text of bytes already in memory, through the same normaliser as a file's, piece by piece.
std::string normalise(std::string_view bytes, std::size_t capacity)
{
    std::string text;
    LineBreakNormaliser normaliser(text, capacity, bytes.size(), std::min(bytes.size(), kChunk));
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), kChunk);
        std::memcpy(normaliser.piece(), bytes.data(), size);
        normaliser.take(size);
        bytes.remove_prefix(size);
    }
    normaliser.finish();
    return text;
}

// A UTF-16 file's bytes as UTF-8, piece by piece, for the UTF-8 decoder: a unit or a surrogate
// pair that the end of a piece cuts waits for the next. A last odd byte follows as it is (a stray
// byte for the decoder), an unpaired surrogate becomes U+FFFD.
class Utf16Reader {
public:
    Utf16Reader(FileReader& reader, std::string_view head, bool bigEndian)
        : m_reader(reader), m_bytes(head), m_bigEndian(bigEndian)
    {}

    // Writes at most `room` bytes of UTF-8 at into and returns how many; 0 at the end.
    std::size_t read(char* into, std::size_t room)
    {
        // Two bytes of UTF-16 give at most three of UTF-8.
        const std::size_t want = room / 3 * 2;
        while (m_bytes.size() < want && !m_ended) {
            const std::size_t size = m_bytes.size();
            m_bytes.resize(want);
            const std::size_t got = m_reader.read(m_bytes.data() + size, want - size);
            m_bytes.resize(size + got);
            m_ended = got == 0;
        }
        std::size_t take = m_bytes.size();
        if (!m_ended || take > want) {
            take = std::min(take, want) & ~std::size_t{1};
            if (take >= 2 && isHighSurrogate(take - 2))
                take -= 2;
        }
        const std::string utf8 =
            utf16ToUtf8(std::string_view(m_bytes).substr(0, take), m_bigEndian);
        if (take % 2 != 0)
            m_oddByte = static_cast<unsigned char>(m_bytes[take - 1]);
        std::memcpy(into, utf8.data(), utf8.size());
        m_bytes.erase(0, take);
        return utf8.size();
    }

private:
    bool isHighSurrogate(std::size_t at) const
    {
        const auto high = static_cast<unsigned char>(m_bytes[m_bigEndian ? at : at + 1]);
        return high >= 0xD8 && high <= 0xDB;
    }

public:
    // The odd last byte, once read; 0 when there was none (or it was a NUL).
    unsigned char oddByte() const { return m_oddByte; }

private:
    FileReader& m_reader;
    std::string m_bytes;
    bool m_bigEndian;
    bool m_ended = false;
    unsigned char m_oddByte = 0;
};

Encoding chosenEncoding(EncodingChoice choice)
{
    switch (choice) {
    case EncodingChoice::Utf8:
        return Encoding::Utf8;
    case EncodingChoice::Windows1252:
        return Encoding::Windows1252;
    default:
        return Encoding::Cp437;
    }
}

// The rest of the file after head, all of it, drawn as ANSI art. A stream's SAUCE record is
// found at its end here; a file's was left unread.
LoadedText loadAnsi(FileReader& reader, std::string bytes, LoadedText loaded, std::size_t capacity)
{
    const bool stream = reader.size() == 0;
    std::size_t got = bytes.size();
    // A file's size is known, and what is left of it after head fits; a stream's room grows.
    if (!stream)
        bytes.resize(std::max(got, reader.size()));
    for (;;) {
        if (stream && bytes.size() - got < kChunk)
            bytes.resize(got + std::max(kChunk, got / 2));
        const std::size_t more = reader.read(bytes.data() + got, bytes.size() - got);
        if (more == 0)
            break;
        got += more;
        if (got > capacity)
            throw Error("Text exceeds memo capacity");
    }
    bytes.resize(got);
    if (stream) {
        const std::string_view tail =
            std::string_view(bytes).substr(bytes.size() - std::min(bytes.size(), kSauceTail));
        loaded.sauce = readSauce(tail);
        bytes.resize(bytes.size() - sauceRecordLength(tail));
    }
    AnsiText art = interpretAnsiText(bytes, loaded.sauce);
    std::string().swap(bytes);
    loaded.text = std::move(art.text);
    loaded.lineStarts = std::move(art.lineStarts);
    loaded.encoding = Encoding::Cp437;
    loaded.ansi = art.form;
    loaded.cells = std::move(art.cells);
    return loaded;
}

LoadedText loadDecoded(FileReader& reader, EncodingChoice choice, std::size_t capacity,
                       AnsiChoice ansi)
{
    LoadedText loaded;
    loaded.sauce = reader.takeSauce();
    loaded.fileSize = reader.size();
    // The first piece shows a byte-order mark, or without one which order UTF-16 is in.
    std::string head(kChunk, '\0');
    head.resize(reader.read(head.data(), head.size()));
    // Recognising art weighs its first bytes, which a pipe may hand over a piece at a time.
    if (ansi != AnsiChoice::Off) {
        while (head.size() < kAnsiRecognitionPrefix) {
            const std::size_t size = head.size();
            head.resize(kChunk);
            const std::size_t more = reader.read(head.data() + size, kChunk - size);
            head.resize(size + more);
            if (more == 0)
                break;
        }
    }
    Encoding marked = Encoding::Cp437;
    const std::size_t markLength = byteOrderMark(head, marked);
    const bool detect = choice == EncodingChoice::Automatic;
    if (ansi == AnsiChoice::On ||
        (ansi == AnsiChoice::Automatic && markLength == 0 &&
         (detect || choice == EncodingChoice::Cp437) && isAnsiArt(head, loaded.sauce)))
        return loadAnsi(reader, std::move(head), std::move(loaded), capacity);
    LineBreakNormaliser normaliser(loaded.text, capacity, reader.size(), kChunk,
                                   &loaded.lineStarts);
    PieceDecoder decoder(normaliser, loaded.text, loaded.wide);

    if (choice == EncodingChoice::Utf16 ||
        (detect && (marked == Encoding::Utf16Le || marked == Encoding::Utf16Be))) {
        const bool bigEndian = markLength == 2 ? marked == Encoding::Utf16Be : looksBigEndian(head);
        Utf16Reader utf16(reader, std::string_view(head).substr(markLength == 2 ? 2 : 0),
                          bigEndian);
        std::string().swap(head);
        decoder.start(nullptr);
        while (const std::size_t got = utf16.read(decoder.piece(), decoder.room()))
            decoder.take(got, false);
        decoder.take(0, true);
        normaliser.finish();
        // An odd last byte below 0x80 is a stray byte too, unless it became a line break; one
        // above is one already.
        const unsigned char odd = utf16.oddByte();
        if (odd != 0 && odd < 0x80 && odd != '\r' && odd != '\n')
            addRawByte(loaded.wide, loaded.text.size() - 1);
        loaded.encoding = bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le;
        loaded.reason = detect ? EncodingReason::ByteOrderMark : EncodingReason::Chosen;
        return loaded;
    }

    EncodingDetector detector;
    Utf8Tally tally;
    bool looking = detect;
    std::size_t mark = 0;
    if (choice == EncodingChoice::Utf8 || (detect && marked == Encoding::Utf8)) {
        decoder.start(nullptr);
        looking = false;
        mark = marked == Encoding::Utf8 ? markLength : 0;
    }
    std::size_t got = head.size() - mark;
    std::memcpy(decoder.piece(), head.data() + mark, got);
    std::string().swap(head);
    do {
        if (looking) {
            detector.feed(decoder.piece(), got);
            // From the first multi-byte sequence on, the bytes are decoded as they come.
            if (detector.looksUtf8())
                decoder.start(&tally);
            looking = !detector.looksUtf8() && !detector.decided();
        }
        decoder.take(got, false);
    } while ((got = reader.read(decoder.piece(), decoder.room())) > 0);
    decoder.take(0, true);
    normaliser.finish();

    if (decoder.decoding()) {
        if (!detect || marked == Encoding::Utf8 || tally.isUtf8()) {
            loaded.encoding = Encoding::Utf8;
            loaded.reason = !detect                    ? EncodingReason::Chosen
                            : marked == Encoding::Utf8 ? EncodingReason::ByteOrderMark
                                                       : EncodingReason::Utf8Sequences;
            return loaded;
        }
        // More stray bytes than its sequences bear, counted at the end.
        decoder.fail();
    }
    if (decoder.failed()) {
        // Not UTF-8 after all: the bytes as they were, decided anew as a whole.
        // The decoded start goes back in place: the rest moves up within the room reserved,
        // where a new text would hold the file twice.
        const std::size_t end = decoder.decodedEnd();
        const std::string start = encodeShown(loaded.text, loaded.wide, Encoding::Utf8, 0, end);
        if (start.size() + (loaded.text.size() - end) > capacity)
            throw Error("Text exceeds memo capacity");
        loaded.text.replace(0, end, start);
        detector = EncodingDetector();
        detector.feed(loaded.text.data(), loaded.text.size());
        WideChars().swap(loaded.wide);
        LineStarts().swap(loaded.lineStarts);
    }
    loaded.encoding = detect ? detector.result() : chosenEncoding(choice);
    loaded.reason = detect ? detector.reason() : EncodingReason::Chosen;
    // Windows-1252 keeps a byte for every byte, and with it the line index.
    if (loaded.encoding != Encoding::Cp437)
        decodeInPlace(loaded.text, loaded.encoding, loaded.wide);
    return loaded;
}

} // namespace

void reserveLineStarts(LineStarts& starts, std::size_t textSize)
{
    // Room for a line every 32 bytes, more than prose and pictures have, so that the index is
    // filled without growing; a text of shorter lines grows it like any vector. Room that is
    // never filled is never given memory.
    starts.reserve(textSize / 32 + 1);
    adviseHugePages(starts.data(), starts.capacity() * sizeof(std::uint32_t));
}

std::string prepareText(std::string_view bytes, std::size_t capacity)
{
    if (bytes.size() > capacity)
        throw Error("Text exceeds memo capacity");
    bytes.remove_suffix(
        sauceRecordLength(bytes.substr(bytes.size() - std::min(bytes.size(), kSauceTail))));
    return normalise(bytes, capacity);
}

LoadedText loadText(const std::string& name, EncodingChoice choice, std::size_t capacity,
                    AnsiChoice ansi)
{
    try {
        FileReader reader(name, capacity);
        return loadDecoded(reader, choice, capacity, ansi);
    } catch (const std::bad_alloc&) {
        throw Error("Not enough memory to open " + name);
    }
}

LoadedText loadText(int descriptor, const std::string& name, EncodingChoice choice,
                    std::size_t capacity, AnsiChoice ansi)
{
    try {
        FileReader reader(descriptor, name, capacity);
        return loadDecoded(reader, choice, capacity, ansi);
    } catch (const std::bad_alloc&) {
        throw Error("Not enough memory to open " + name);
    }
}

} // namespace quellmir
