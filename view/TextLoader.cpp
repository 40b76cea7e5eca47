#include "view/TextLoader.h"

#include "base/Error.h"
#include "view/HugePages.h"
#include "view/StretchScan.h"
#include "view/TextBuffer.h"

#include <algorithm>
#include <atomic>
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

std::atomic<bool> g_wideScanningAllowed{true};

bool processorHasAvx2()
{
#if defined(QUELLMIR_AVX2_SCAN)
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

bool wideScanning()
{
    return g_wideScanningAllowed.load(std::memory_order_relaxed) && processorHasAvx2();
}

void scanStretches(StretchRun& run)
{
#if defined(QUELLMIR_AVX2_SCAN)
    if (wideScanning()) {
        normaliseStretchesAvx2(run);
        return;
    }
#endif
    normaliseStretches(run);
}

// Normalises line breaks as the bytes of a file arrive, so that a file goes into the view's text
// in one pass however it is cut into pieces: CR LF stays, a lone CR and a lone LF each become
// CR LF. The text ends at the first NUL.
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
                        std::size_t pieceSize, TextBuffer::LineStarts* lineStarts = nullptr)
        : m_text(text), m_capacity(capacity), m_lineStarts(lineStarts),
          m_buffer(std::make_unique_for_overwrite<char[]>(kPieceAlignment + pieceSize + kStretch)),
          m_piece(alignedPiece(m_buffer.get())),
          m_normalised(std::make_unique_for_overwrite<char[]>(2 * (1 + pieceSize) + kStretch)),
          m_batch(std::make_unique_for_overwrite<std::uint32_t[]>(pieceSize + 2))
    {
        expected = std::min(expected, capacity);
        m_text.clear();
        m_text.reserve(std::min(expected + expected / 16, capacity));
        adviseHugePages(m_text.data(), m_text.capacity());
        if (m_lineStarts) {
            m_lineStarts->clear();
            TextBuffer::reserveLineStarts(*m_lineStarts, expected);
            m_lineStarts->push_back(0);
        }
    }

    // Where the next piece goes: room for pieceSize bytes.
    char* piece() { return m_piece; }

    // Normalises the `size` bytes just put at piece() onto the end of the text.
    void take(std::size_t size)
    {
        if (m_ended)
            return;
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
        if (m_heldCr && !m_ended) {
            append("\r\n", 2);
            addLineStart(m_text.size());
            flushLineStarts();
        }
        m_heldCr = false;
    }

    // Whether a NUL has ended the text.
    bool ended() const { return m_ended; }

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
        scanStretches(run);
        m_prevCr = run.prevCr;
        m_batched += static_cast<std::size_t>(run.starts - starts);
        char* out = run.out;
        std::size_t at = run.at;
        for (; at < length; ++at) {
            const char c = begin[at];
            if (c == '\0') {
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
            if (lone || c == '\n')
                addLineStart(m_text.size() + static_cast<std::size_t>(out - normalised));
            m_prevCr = c == '\r';
        }
        return static_cast<std::size_t>(out - normalised);
    }

    std::string& m_text;
    std::size_t m_capacity;
    TextBuffer::LineStarts* m_lineStarts;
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
    bool m_ended = false;
};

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

} // namespace

bool allowWideScanning(bool allowed)
{
    g_wideScanningAllowed.store(allowed, std::memory_order_relaxed);
    return wideScanning();
}

// The text of bytes already in memory, through the same normaliser as a file's, piece by piece.
std::string prepareText(std::string_view bytes, std::size_t capacity)
{
    std::string text;
    LineBreakNormaliser normaliser(text, capacity, bytes.size(), std::min(bytes.size(), kChunk));
    while (!bytes.empty() && !normaliser.ended()) {
        const std::size_t size = std::min(bytes.size(), kChunk);
        std::memcpy(normaliser.piece(), bytes.data(), size);
        normaliser.take(size);
        bytes.remove_prefix(size);
    }
    normaliser.finish();
    return text;
}

std::string loadTextFile(const std::string& name, std::size_t capacity,
                         std::vector<std::uint32_t>* lineStarts)
{
    const FileDescriptor file(openForReading(name));
    if (file.get() < 0)
        throw Error("Cannot open file " + name);
    struct stat info {};
    // A FIFO has no end the window could wait for. A device is read as far as it gives bytes
    // without waiting.
    if (::fstat(file.get(), &info) != 0 || S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode))
        throw Error("Cannot open file " + name);

    // The bytes go straight from a small piece into the text, normalised on the way, so the file
    // is never held twice. A regular file's size says how much text is coming.
    std::string text;
    const std::size_t expected = S_ISREG(info.st_mode) && info.st_size > 0
                                     ? static_cast<std::size_t>(std::min<std::uint64_t>(
                                           static_cast<std::uint64_t>(info.st_size), capacity))
                                     : 0;
    LineBreakNormaliser normaliser(text, capacity, expected, kChunk, lineStarts);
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
    }
    normaliser.finish();
    return text;
}

} // namespace quellmir
