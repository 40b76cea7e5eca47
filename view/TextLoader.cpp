#include "view/TextLoader.h"

#include "shell/Error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace quellmir {

namespace {

// Calls visit(offset) for every lone CR and every lone LF, in order. Two memchr cursors, one per
// byte kind, keep the scan at memchr speed however long the lines are.
template <typename Visit> void forEachLoneBreak(std::string_view bytes, Visit visit)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const auto find = [end](const char* from, char byte) {
        if (from >= end)
            return end;
        const void* hit = std::memchr(from, byte, static_cast<std::size_t>(end - from));
        return hit ? static_cast<const char*>(hit) : end;
    };
    const char* cr = find(begin, '\r');
    const char* lf = find(begin, '\n');
    while (cr != end || lf != end) {
        if (cr < lf) {
            if (cr + 1 == lf && lf != end)
                lf = find(lf + 1, '\n');
            else
                visit(static_cast<std::size_t>(cr - begin));
            cr = find(cr + 1, '\r');
        } else {
            visit(static_cast<std::size_t>(lf - begin));
            lf = find(lf + 1, '\n');
        }
    }
}

std::size_t countLoneBreaks(std::string_view bytes)
{
    std::size_t count = 0;
    forEachLoneBreak(bytes, [&count](std::size_t) { ++count; });
    return count;
}

// Each lone break grows by one byte, so the result's size is known before anything is copied.
std::string normalise(std::string_view bytes, std::size_t loneBreaks)
{
    std::string out;
    out.reserve(bytes.size() + loneBreaks);
    std::size_t copied = 0;
    forEachLoneBreak(bytes, [&](std::size_t at) {
        out.append(bytes.data() + copied, at - copied);
        out.append("\r\n", 2);
        copied = at + 1;
    });
    out.append(bytes.data() + copied, bytes.size() - copied);
    return out;
}

std::string_view beforeNul(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    return nul == std::string_view::npos ? bytes : bytes.substr(0, nul);
}

void checkCapacity(std::size_t size, std::size_t loneBreaks, std::size_t capacity)
{
    if (size > capacity || loneBreaks > capacity - size)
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

// Reads until end of file, the first NUL (the bytes before it are returned), or limit bytes.
// Returns false on any failure to open or read.
bool readUpTo(const std::string& name, std::size_t limit, std::string& data)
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
    const FileDescriptor file(::_sopen(name.c_str(), flags, _SH_DENYWR));
#else
    const FileDescriptor file(::open(name.c_str(), flags));
#endif
    if (file.get() < 0)
        return false;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;

    // Chunks bound the zero-filling of std::string::resize and let a NUL stop the read early;
    // a regular file's size plus one byte is reserved up front, so that the end of the file shows
    // without another allocation.
    constexpr std::size_t kMaxChunk = std::size_t{4} << 20;
    constexpr std::size_t kGrowChunk = std::size_t{64} << 10;
    std::size_t expected = 0;
    if (S_ISREG(info.st_mode) && info.st_size >= 0)
        expected = std::min(static_cast<std::size_t>(info.st_size), limit - 1) + 1;
    data.clear();
    data.reserve(expected);

    std::size_t total = 0;
    while (total < limit) {
        std::size_t chunk = expected > total ? expected - total : kGrowChunk;
        chunk = std::min({chunk, kMaxChunk, limit - total});
        data.resize(total + chunk);
#ifdef _WIN32
        const int got = ::_read(file.get(), data.data() + total, static_cast<unsigned>(chunk));
#else
        const ssize_t got = ::read(file.get(), data.data() + total, chunk);
#endif
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        const auto count = static_cast<std::size_t>(got);
        if (const void* nul = std::memchr(data.data() + total, '\0', count)) {
            total = static_cast<std::size_t>(static_cast<const char*>(nul) - data.data());
            break;
        }
        total += count;
    }
    data.resize(total);
    return true;
}

} // namespace

std::string normaliseLineBreaks(std::string_view bytes)
{
    return normalise(bytes, countLoneBreaks(bytes));
}

std::string prepareText(std::string_view bytes)
{
    return prepareText(bytes, kTextCapacity);
}

std::string prepareText(std::string_view bytes, std::size_t capacity)
{
    bytes = beforeNul(bytes);
    const std::size_t loneBreaks = countLoneBreaks(bytes);
    checkCapacity(bytes.size(), loneBreaks, capacity);
    return normalise(bytes, loneBreaks);
}

std::string loadTextFile(const std::string& name)
{
    return loadTextFile(name, kTextCapacity);
}

std::string loadTextFile(const std::string& name, std::size_t capacity)
{
    // One byte past the capacity is enough to know that the text cannot fit: line-break
    // normalisation only ever adds bytes.
    const std::size_t limit = capacity == static_cast<std::size_t>(-1) ? capacity : capacity + 1;
    std::string data;
    if (!readUpTo(name, limit, data))
        throw Error("Cannot open file " + name);
    const std::size_t loneBreaks = countLoneBreaks(data);
    checkCapacity(data.size(), loneBreaks, capacity);
    // The usual file already ends its lines in CR LF; it is handed on without a second copy.
    if (loneBreaks == 0)
        return data;
    return normalise(data, loneBreaks);
}

} // namespace quellmir
