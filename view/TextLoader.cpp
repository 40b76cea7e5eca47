#include "view/TextLoader.h"

#include "shell/Error.h"
#include "view/HugePages.h"
#include "view/TextBuffer.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quellmir {

namespace {

// Bytes read per call: small enough to stay in the processor's cache on their way from the file
// into the text, large enough that the calls cost nothing next to the copying.
constexpr std::size_t kChunk = std::size_t{128} << 10;
// The normaliser works on stretches of this many bytes and may read and write up to this many
// bytes past the end of what it was given; buffers carry that much slack.
constexpr std::size_t kStretch = 64;

// Masks over a stretch of kStretch bytes: bit i stands for the byte at offset i.
struct StretchMasks {
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    std::uint64_t nul = 0;
};

#if defined(__SSE2__)
StretchMasks masksAt(const char* stretch)
{
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    StretchMasks masks;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(stretch + 16 * part));
        const auto bits = [&](__m128i of) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(of)))
                   << (16 * part);
        };
        masks.cr |= bits(_mm_cmpeq_epi8(bytes, cr));
        masks.lf |= bits(_mm_cmpeq_epi8(bytes, lf));
        masks.nul |= bits(_mm_cmpeq_epi8(bytes, zero));
    }
    return masks;
}
#else
StretchMasks masksAt(const char* stretch)
{
    StretchMasks masks;
    for (std::size_t i = 0; i < kStretch; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        masks.cr |= stretch[i] == '\r' ? bit : 0;
        masks.lf |= stretch[i] == '\n' ? bit : 0;
        masks.nul |= stretch[i] == '\0' ? bit : 0;
    }
    return masks;
}
#endif

// Copies kStretch bytes whatever the length that matters: a fixed-size copy is a few moves, where
// a copy of the exact length would be a call for every line.
inline void copyStretch(char* to, const char* from)
{
    std::memcpy(to, from, kStretch);
}

// Normalises line breaks as the bytes of a file arrive, so that a file goes into the view's text
// in one pass however it is cut into pieces: CR LF stays, a lone CR and a lone LF each become
// CR LF. With stopAtNul the text ends at the first NUL.
//
// Whether a CR is lone depends on the byte after it, so a piece that ends in CR keeps that CR
// back and puts it in front of the next piece.
class LineBreakNormaliser {
public:
    // With lineStarts, every piece's lines are indexed right after the piece is written, while it
    // is still in the processor's cache.
    LineBreakNormaliser(std::string& text, bool stopAtNul,
                        TextBuffer::LineStarts* lineStarts = nullptr)
        : m_text(text), m_stopAtNul(stopAtNul), m_lineStarts(lineStarts),
          m_buffer(std::make_unique_for_overwrite<char[]>(1 + kChunk + kStretch))
    {}

    // Where the next piece goes: room for kChunk bytes.
    char* piece() { return m_buffer.get() + 1; }

    // Normalises the `size` bytes just put at piece() onto the end of the text.
    void take(std::size_t size)
    {
        if (m_ended)
            return;
        char* begin = m_heldCr ? m_buffer.get() : piece();
        std::size_t length = size + (m_heldCr ? 1 : 0);
        if (m_heldCr)
            begin[0] = '\r';
        m_heldCr = length > 0 && begin[length - 1] == '\r';
        if (m_heldCr)
            --length;
        const std::size_t from = m_written;
        write(begin, length);
        index(from);
    }

    // After the last piece: a CR held back ends the file, so it was lone. Cuts the text to what
    // was written.
    void finish()
    {
        if (m_heldCr && !m_ended) {
            reserve(2);
            m_text[m_written++] = '\r';
            m_text[m_written++] = '\n';
            index(m_written - 2);
        }
        m_heldCr = false;
        m_text.resize(m_written);
    }

    // Bytes of text written so far.
    std::size_t size() const { return m_written; }
    // Whether a NUL has ended the text.
    bool ended() const { return m_ended; }

private:
    void index(std::size_t from)
    {
        if (m_lineStarts)
            TextBuffer::appendLineStarts(std::string_view(m_text.data(), m_written), from,
                                         *m_lineStarts);
    }

    // Lengthens the text so that `more` bytes and a stretch of slack fit after what is written.
    // The string zero-fills what it adds; the writes that follow are cache hits.
    void reserve(std::size_t more)
    {
        const std::size_t needed = m_written + more + kStretch;
        if (m_text.size() < needed)
            m_text.resize(needed);
    }

    // Writes begin[0, length). At least kStretch readable bytes follow it; the first of them is
    // looked at only as the byte after a CR, and a CR is last only when the CR held back
    // follows it.
    void write(const char* begin, std::size_t length)
    {
        // At most two bytes for each, unless that outgrows the room reserved for the text; then
        // the exact count is worth a pass over bytes that are in the cache anyway.
        std::size_t most = 2 * length;
        if (m_written + most + kStretch > m_text.capacity())
            most = normalisedLength(begin, length);
        reserve(most);
        char* out = m_text.data() + m_written;
        std::size_t at = 0;
        for (; at + kStretch <= length; at += kStretch) {
            const char* stretch = begin + at;
            const StretchMasks masks = masksAt(stretch);
            // A NUL ends the text: the byte-by-byte loop below takes it from here.
            if (m_stopAtNul && masks.nul != 0)
                break;
            const std::uint64_t nextIsLf = masks.lf >> 1 | std::uint64_t{stretch[kStretch] == '\n'}
                                                               << (kStretch - 1);
            const std::uint64_t prevIsCr = masks.cr << 1 | std::uint64_t{m_prevCr};
            std::uint64_t lone = (masks.cr & ~nextIsLf) | (masks.lf & ~prevIsCr);
            m_prevCr = (masks.cr >> (kStretch - 1)) != 0;
            // Each lone break is copied with the bytes before it and gets its partner byte: an
            // LF after a lone CR, a CR before a lone LF. A stretch without one, the whole of a
            // CR LF text, is a single copy.
            std::size_t copied = 0;
            for (; lone != 0; lone &= lone - 1) {
                const auto breakAt = static_cast<std::size_t>(std::countr_zero(lone));
                copyStretch(out, stretch + copied);
                out += breakAt - copied;
                out[0] = '\r';
                out[1] = '\n';
                out += 2;
                copied = breakAt + 1;
            }
            copyStretch(out, stretch + copied);
            out += kStretch - copied;
        }
        for (; at < length; ++at) {
            const char c = begin[at];
            if (m_stopAtNul && c == '\0') {
                m_ended = true;
                break;
            }
            const bool lone = (c == '\r' && (at + 1 >= length || begin[at + 1] != '\n')) ||
                              (c == '\n' && !m_prevCr);
            if (lone) {
                *out++ = '\r';
                *out++ = '\n';
            } else {
                *out++ = c;
            }
            m_prevCr = c == '\r';
        }
        m_written = static_cast<std::size_t>(out - m_text.data());
    }

    // What begin[0, length) grows to: one more byte for every lone CR and lone LF.
    std::size_t normalisedLength(const char* begin, std::size_t length) const
    {
        std::size_t size = length;
        bool prevCr = m_prevCr;
        for (std::size_t at = 0; at < length; ++at) {
            const char c = begin[at];
            size += (c == '\r' && (at + 1 >= length || begin[at + 1] != '\n')) ||
                    (c == '\n' && !prevCr);
            prevCr = c == '\r';
        }
        return size;
    }

    std::string& m_text;
    bool m_stopAtNul;
    TextBuffer::LineStarts* m_lineStarts;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_written = 0;
    // Whether the byte before the next one to write is a CR.
    bool m_prevCr = false;
    bool m_heldCr = false;
    bool m_ended = false;
};

// The text of bytes already in memory, through the same normaliser as a file's, piece by piece.
std::string normalise(std::string_view bytes, bool stopAtNul, std::size_t reserved)
{
    std::string text;
    text.reserve(reserved);
    adviseHugePages(text.data(), text.capacity());
    LineBreakNormaliser normaliser(text, stopAtNul);
    while (!bytes.empty() && !normaliser.ended()) {
        const std::size_t size = std::min(bytes.size(), kChunk);
        std::memcpy(normaliser.piece(), bytes.data(), size);
        normaliser.take(size);
        bytes.remove_prefix(size);
    }
    normaliser.finish();
    return text;
}

// The size of bytes after normalisation: the bytes and one more for every lone CR and lone LF.
std::size_t normalisedSize(std::string_view bytes)
{
    const char* const begin = bytes.data();
    std::size_t size = bytes.size();
    std::size_t at = 0;
    bool prevCr = false;
    // A stretch is counted only while the byte after it is there to look at.
    for (; at + kStretch < bytes.size(); at += kStretch) {
        const StretchMasks masks = masksAt(begin + at);
        const std::uint64_t nextIsLf = masks.lf >> 1 | std::uint64_t{begin[at + kStretch] == '\n'}
                                                           << (kStretch - 1);
        const std::uint64_t prevIsCr = masks.cr << 1 | std::uint64_t{prevCr};
        if (const std::uint64_t lone = (masks.cr & ~nextIsLf) | (masks.lf & ~prevIsCr))
            size += static_cast<std::size_t>(std::popcount(lone));
        prevCr = (masks.cr >> (kStretch - 1)) != 0;
    }
    for (; at < bytes.size(); ++at) {
        const char c = begin[at];
        size += (c == '\r' && (at + 1 == bytes.size() || begin[at + 1] != '\n')) ||
                (c == '\n' && !prevCr);
        prevCr = c == '\r';
    }
    return size;
}

std::string_view beforeNul(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    return nul == std::string_view::npos ? bytes : bytes.substr(0, nul);
}

[[noreturn]] void throwCapacity()
{
    throw Error("Text exceeds memo capacity");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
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
#ifdef _WIN32
    // Others may read the file while it is open, but not write it.
    return ::_sopen(name.c_str(), flags, _SH_DENYWR);
#else
    return ::open(name.c_str(), flags);
#endif
}

std::string load(const std::string& name, std::size_t capacity, TextBuffer::LineStarts* lineStarts)
{
    const FileDescriptor file(openForReading(name));
    if (file.get() < 0)
        throw Error("Cannot open file " + name);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || S_ISDIR(info.st_mode))
        throw Error("Cannot open file " + name);

    // The bytes go straight from a small piece into the text, normalised on the way, so the file
    // is never held twice. A regular file's text is reserved up front: its size, and room for a
    // lone break every sixteen bytes, more than prose and pictures have; a text that needs more
    // grows like any string. Reserved room that is never written is never given memory.
    std::string text;
    std::size_t expected = 0;
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto size = static_cast<std::uint64_t>(info.st_size);
        const std::uint64_t most = std::min<std::uint64_t>(capacity, kTextCapacity);
        expected = static_cast<std::size_t>(std::min(size, most));
        text.reserve(static_cast<std::size_t>(std::min(size + size / 16, most) + 3 * kChunk));
        adviseHugePages(text.data(), text.capacity());
    }
    if (lineStarts) {
        lineStarts->clear();
        TextBuffer::reserveLineStarts(*lineStarts, expected);
        lineStarts->push_back(0);
    }
    LineBreakNormaliser normaliser(text, true, lineStarts);
    while (!normaliser.ended()) {
#ifdef _WIN32
        const int got = ::_read(file.get(), normaliser.piece(), static_cast<unsigned>(kChunk));
#else
        const ssize_t got = ::read(file.get(), normaliser.piece(), kChunk);
#endif
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw Error("Cannot open file " + name);
        }
        if (got == 0)
            break;
        normaliser.take(static_cast<std::size_t>(got));
        // Line-break normalisation only ever adds bytes: a text past the capacity stays past it,
        // and a huge or endless file costs no more than the capacity and a piece.
        if (normaliser.size() > capacity)
            throwCapacity();
    }
    normaliser.finish();
    if (text.size() > capacity)
        throwCapacity();
    return text;
}

} // namespace

std::string normaliseLineBreaks(std::string_view bytes)
{
    return normalise(bytes, false, normalisedSize(bytes) + kStretch);
}

std::string prepareText(std::string_view bytes)
{
    return prepareText(bytes, kTextCapacity);
}

std::string prepareText(std::string_view bytes, std::size_t capacity)
{
    bytes = beforeNul(bytes);
    const std::size_t size = normalisedSize(bytes);
    if (size > capacity)
        throwCapacity();
    return normalise(bytes, true, size + kStretch);
}

std::string loadTextFile(const std::string& name)
{
    return loadTextFile(name, kTextCapacity);
}

std::string loadTextFile(const std::string& name, std::size_t capacity)
{
    return load(name, capacity, nullptr);
}

std::string loadTextFile(const std::string& name, std::size_t capacity,
                         std::vector<std::uint32_t>& lineStarts)
{
    return load(name, capacity, &lineStarts);
}

} // namespace quellmir
