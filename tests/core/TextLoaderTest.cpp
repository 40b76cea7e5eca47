// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextLoader.h"

#include "ReferenceText.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "base/Error.h"
#include "text/TextDocument.h"
#include "view/TextBuffer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#ifdef __linux__
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quellmir {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using namespace test;

class TextLoaderTest : public testing::Test {
protected:
    fs::path file(const std::string& name, std::string_view bytes)
    {
        const fs::path path = m_dir / name;
        writeBytes(path, bytes);
        return path;
    }

    std::string writeFile(const std::string& name, std::string_view bytes)
    {
        return file(name, bytes).string();
    }

    // A file of size bytes that holds text at its start and a hole after it, which reads as NULs
    // and takes no room on disk.
    fs::path sparseFile(const std::string& name, std::string_view text, std::uintmax_t size)
    {
        const fs::path path = file(name, text);
        fs::resize_file(path, size);
        return path;
    }

    TestFolder m_folder{"quellmir-loader"};
    const fs::path m_dir = m_folder.path();
};

// A file's text in code page 437: its bytes with their line breaks made CR LF, nothing decoded
// and no escape sequence drawn.
std::string loadedText(const std::string& name, std::size_t capacity = kTextCapacity)
{
    return loadText(name, EncodingChoice::Cp437, capacity, AnsiChoice::Off).text;
}

// The text and its line index as the reference says, for bytes loaded from a file.
void expectLoadedAsReference(const std::string& name, std::string_view bytes)
{
    const LoadedText loaded = loadText(name, EncodingChoice::Cp437);
    ASSERT_EQ(loaded.text, referenceText(bytes)) << testing::PrintToString(std::string(bytes));
    ASSERT_EQ(loaded.lineStarts, referenceLineStarts(loaded.text))
        << testing::PrintToString(std::string(bytes));
}

TEST_F(TextLoaderTest, LoadsFilesAsTheViewShowsThem)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        std::size_t lines;
    };
    const Case cases[] = {
        {"empty file", "", "", 1},
        {"CR LF stays", "a\r\nb", "a\r\nb", 2},
        {"lone LF", "a\nb\n", "a\r\nb\r\n", 3},
        {"lone CR", "a\rb\r", "a\r\nb\r\n", 3},
        {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb", 3},
        {"CR CR LF is two breaks", "a\r\r\nb", "a\r\n\r\nb", 3},
        {"LF CR LF", "a\n\r\nb", "a\r\n\r\nb", 3},
        {"mixed", "1\r\n2\n3\r4\n\r5\r\r\n6", "1\r\n2\r\n3\r\n4\r\n\r\n5\r\n\r\n6", 8},
        {"only breaks", "\n\r\r\n\r", "\r\n\r\n\r\n\r\n", 5},
        {"trailing break gives an empty last line", "line\r\n", "line\r\n", 2},
        {"no line breaks", "one long line", "one long line", 1},
        {"NUL does not end the text", "ab\ncd\0ef\n\0g"s, "ab\r\ncd\0ef\r\n\0g"s, 3},
        {"NUL at the start", "\0abc\r\n"s, "\0abc\r\n"s, 2},
        {"CR before a NUL is lone", "ab\r\0\ncd"s, "ab\r\n\0\r\ncd"s, 3},
        {"TAB and control bytes unchanged", "\t\x01\x1A\x1B\x7F", "\t\x01\x1A\x1B\x7F", 1},
        {"bytes 128 to 255 unchanged", "\x80\xB0\xB1\xB2\xDB\xC9\xCD\xFF",
         "\x80\xB0\xB1\xB2\xDB\xC9\xCD\xFF", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prepareText(c.bytes), c.text);
        const std::string loaded = loadedText(writeFile("case.nfo", c.bytes));
        EXPECT_EQ(loaded, c.text);

        TextDocument buffer;
        buffer.setText(loaded);
        EXPECT_EQ(buffer.lineCount(), c.lines);
        if (!c.text.empty() && c.text.back() == '\n') {
            EXPECT_EQ(buffer.line(buffer.lineCount() - 1), "");
        }
    }
}

TEST(TextLoader, NormalisesEveryShortMixOfBreaks)
{
    // Every string of up to 8 bytes over 'a', CR and LF: the break scan has to get each pairing
    // right wherever it falls, at the start and at the end included.
    const char alphabet[] = {'a', '\r', '\n'};
    std::string bytes;
    for (std::size_t length = 0; length <= 8; ++length) {
        std::size_t combinations = 1;
        for (std::size_t i = 0; i < length; ++i)
            combinations *= 3;
        for (std::size_t n = 0; n < combinations; ++n) {
            bytes.clear();
            for (std::size_t i = 0, k = n; i < length; ++i, k /= 3)
                bytes += alphabet[k % 3];
            ASSERT_EQ(prepareText(bytes), referenceText(bytes)) << testing::PrintToString(bytes);
        }
    }
}

// Files larger than the loader's read pieces and the line index's 64-byte stretches: random
// breaks, with a CR forced at the end of every 128 KiB piece so that a CR LF falls across two
// reads, and the text and its line index checked against the byte-at-a-time statement.
TEST_F(TextLoaderTest, LargeFilesMatchTheReferenceAcrossReadPieces)
{
    std::mt19937 random(20261215);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string bytes(300 * 1024 + round * 977, 'a');
        for (char& byte : bytes) {
            const unsigned roll = random() % 64;
            byte = roll == 0 ? '\r' : roll == 1 ? '\n' : static_cast<char>('a' + roll % 26);
        }
        for (std::size_t piece = 128 * 1024; piece < bytes.size(); piece += 128 * 1024) {
            bytes[piece - 1] = '\r';
            bytes[piece] = round % 2 ? '\n' : 'x';
        }
        if (round == 3)
            bytes[bytes.size() - 5] = '\0';

        const std::string name = writeFile("large.nfo", bytes);
        expectLoadedAsReference(name, bytes);
        ASSERT_EQ(loadedText(name), referenceText(bytes));
    }
}

// Breaks packed densely over stretches of 64 bytes, where the loop handles many per stretch: CR
// LF split across two stretches, runs of lone CRs and LFs, LF CR, CR CR LF, a stretch of nothing
// but breaks, and a NUL in the middle of a stretch.
TEST_F(TextLoaderTest, DenseBreaksInEveryStretchMatchTheReference)
{
    std::mt19937 random(1215);
    const char alphabet[] = {'a', '\r', '\n', '\r', '\n', '\xDB'};
    for (int round = 0; round < 300; ++round) {
        std::string bytes(64 + random() % 400, 'a');
        for (char& byte : bytes)
            byte = alphabet[random() % std::size(alphabet)];
        if (round % 10 == 0)
            bytes[random() % bytes.size()] = '\0';
        EXPECT_EQ(prepareText(bytes), referenceText(bytes));
        expectLoadedAsReference(writeFile("dense.nfo", bytes), bytes);
        if (testing::Test::HasFatalFailure())
            return;
    }
    const std::string allBreaks = std::string(64, '\n') + std::string(64, '\r') + "\r\n";
    expectLoadedAsReference(writeFile("breaks.nfo", allBreaks), allBreaks);
}

TEST(TextLoader, NormalisingIsIdempotent)
{
    const std::string once = prepareText("a\rb\nc\n\rd\r\r\n");
    EXPECT_EQ(prepareText(once), once);
}

TEST_F(TextLoaderTest, TextBeyondCapacityIsRefused)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool fits;
    };
    // A capacity of 6 bytes.
    const Case cases[] = {
        {"exactly full", "abc\r\nd", true},
        {"one byte over", "abcdefg", false},
        {"lone breaks grow past it", "abc\nd\n", false},
        {"grown to exactly full", "abc\nd", true},
        {"a NUL counts like any byte", "abc\0defg"s, false},
        {"NULs fill it exactly", "\0\0\0\0\0\0"s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = writeFile("big.nfo", c.bytes);
        const std::string expected = c.fits ? "" : "Text exceeds memo capacity";
        EXPECT_EQ(errorOf([&] { prepareText(c.bytes, 6); }), expected);
        EXPECT_EQ(errorOf([&] { loadedText(name, 6); }), expected);
        if (c.fits) {
            EXPECT_EQ(loadedText(name, 6), referenceText(c.bytes));
        }
    }
}

#ifdef __linux__
// A device is refused by name at once, as a FIFO is: /dev/zero and /dev/urandom never end, and
// /dev/null is no file either. An open stream is read to its end, and an endless one stops once
// the capacity is passed.
TEST(TextLoader, StreamsAndDevices)
{
    for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(errorOf([&] { loadText(device); }), "Cannot open file "s + device);
    }

    const int zero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(zero, 0);
    for (const auto choice : {EncodingChoice::Cp437, EncodingChoice::Automatic}) {
        EXPECT_EQ(errorOf([&] { loadText(zero, "-", choice, 1 << 20); }),
                  "Text exceeds memo capacity");
    }
    ::close(zero);

    // A pipe, as standard input is, written by another process and read until the writer ends.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string bytes = "line\nart \xdb\xdb\r" + std::string(300000, 'x') + "\xe2\x96\x88";
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::close(ends[0]);
        const bool whole =
            ::write(ends[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::_exit(whole ? 0 : 1);
    }
    ::close(ends[1]);
    const LoadedText piped = loadText(ends[0], "-", EncodingChoice::Cp437);
    ::close(ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(piped.text == referenceText(bytes));
    EXPECT_TRUE(piped.lineStarts == referenceLineStarts(piped.text));
    // The room taken for a stream's capacity is given back for a text far smaller.
    EXPECT_LT(piped.text.capacity(), 2 * piped.text.size());

    // A file as standard input, read from where it stands.
    TestFolder folder("quellmir-loader");
    const fs::path path = folder.path() / "stdin.nfo";
    writeBytes(path, "skip\nkept\n");
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::lseek(file, 5, SEEK_SET), 5);
    EXPECT_EQ(loadText(file, "-").text, "kept\r\n");
    ::close(file);
}
#endif

// AddressSanitizer reserves far more address space than a limit leaves room for.
#if defined(__SANITIZE_ADDRESS__)
#define QUELLMIR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLMIR_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__linux__) && !defined(QUELLMIR_ADDRESS_SANITIZER)
TEST_F(TextLoaderTest, RunningOutOfMemorySaysSo)
{
    // 64 MB to load with 16 MB of address space to spare, in a child process of its own.
    const std::string name = writeFile("big.nfo", std::string(64 << 20, 'x'));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        {
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            std::FILE* status = std::fopen("/proc/self/statm", "r");
            unsigned long pages = 0;
            if (!status || std::fscanf(status, "%lu", &pages) != 1)
                ::_exit(2);
            std::fclose(status);
            limit.rlim_cur = pages * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE)) +
                             (std::size_t{16} << 20);
            ::setrlimit(RLIMIT_AS, &limit);
            error = errorOf([&] { loadText(name); });
        }
        ::_exit(error == "Not enough memory to open " + name ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

TEST_F(TextLoaderTest, UnreadableFileNamesItExactlyAsPassed)
{
    const std::string missing = (m_dir / "no such dir" / "missing file.nfo").string();
    EXPECT_EQ(errorOf([&] { loadedText(missing); }), "Cannot open file " + missing);

    // Named as spelled, not as resolved.
    const std::string indirect = (m_dir / "sub" / ".." / "missing.nfo").string();
    EXPECT_EQ(errorOf([&] { loadedText(indirect); }), "Cannot open file " + indirect);

    const std::string directory = m_dir.string();
    EXPECT_EQ(errorOf([&] { loadedText(directory); }), "Cannot open file " + directory);

    EXPECT_EQ(errorOf([] { loadedText(""); }), "Cannot open file ");
}

TEST_F(TextLoaderTest, UnchangedReloadKeepsCaretSelectionAndScroll)
{
    std::string bytes;
    for (int i = 0; i < 100; ++i)
        bytes += "line " + std::to_string(i) + "\n";
    const std::string name = writeFile("reload.nfo", bytes);

    TextDocument document;
    TextBuffer buffer(document);
    buffer.setViewport(10, 20);
    ASSERT_TRUE(document.replaceText(loadedText(name)));
    buffer.select(document.offsetOf(60, 2), document.offsetOf(55, 1));
    buffer.setTopLine(50);
    buffer.setLeftColumn(3);

    EXPECT_FALSE(document.replaceText(loadedText(name)));
    EXPECT_EQ(buffer.anchor(), document.offsetOf(60, 2));
    EXPECT_EQ(buffer.caret(), document.offsetOf(55, 1));
    EXPECT_EQ(buffer.topLine(), 50u);
    EXPECT_EQ(buffer.leftColumn(), 3u);

    // The same lines with CR LF line ends are the same text once loaded.
    std::string crlf;
    for (int i = 0; i < 100; ++i)
        crlf += "line " + std::to_string(i) + "\r\n";
    EXPECT_FALSE(document.replaceText(loadedText(writeFile("crlf.nfo", crlf))));
    EXPECT_EQ(buffer.topLine(), 50u);

    // A changed file puts the caret at the start and shows the first line.
    writeFile("reload.nfo", bytes + "one more\n");
    EXPECT_TRUE(document.replaceText(loadedText(name)));
    EXPECT_EQ(buffer.anchor(), 0u);
    EXPECT_EQ(buffer.caret(), 0u);
    EXPECT_EQ(buffer.topLine(), 0u);
    EXPECT_EQ(buffer.leftColumn(), 0u);
}

TEST(TextLoader, SauceRecordsAtTheEndOnly)
{
    const std::string record = "SAUCE00" + std::string(121, ' ');
    std::string withComments = record;
    withComments[104] = 2;
    const std::string comments = "COMNT" + std::string(128, 'c');
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t hidden;
    };
    const Case cases[] = {
        {"no record", "text\x1a", 0},
        {"record after the end-of-file mark", "text\x1a" + record, 129},
        {"record without the mark", "text" + record, 128},
        {"record with two comment lines", "text\x1a" + comments + withComments, 1 + 133 + 128},
        {"comment lines promised but missing", "text\x1a" + withComments, 129},
        {"record not at the very end", "text\x1a" + record + "x", 0},
        {"just the record", record, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sauceRecordLength(c.bytes), c.hidden);
    }
}

// The loader hands the record it cut over with the text; a damaged one is cut all the same, and
// no record is made of it.
TEST_F(TextLoaderTest, LoadedTextKeepsTheSauceRecord)
{
    const LoadedText art = loadText((kFixtures / "sauce.nfo").string());
    ASSERT_TRUE(art.sauce);
    EXPECT_EQ(art.sauce->title, "Quellmir fixture");
    EXPECT_EQ(art.sauce->group, "Night Owls");
    EXPECT_EQ(art.sauce->tInfo1, 80u);
    EXPECT_EQ(art.sauce->fontName, "IBM VGA");
    EXPECT_EQ(art.sauce->length, 129u);

    std::string damaged = "SAUCE00" + std::string(121, ' ');
    damaged[5] = '9'; // a version the format does not have
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"no record", "text\r\n"},
        {"damaged record", "text\r\n\x1a" + damaged},
        {"record shorter than 128 bytes", "text\r\n" + damaged.substr(0, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = writeFile("plain.nfo", c.bytes);
        const LoadedText loaded = loadText(name, EncodingChoice::Cp437);
        EXPECT_FALSE(loaded.sauce);
        EXPECT_EQ(loaded.text, prepareText(c.bytes));
    }
    EXPECT_EQ(loadedText(writeFile("damaged.nfo", "text\r\n\x1a" + damaged)), "text\r\n");
}

// Loads every file of a folder, each as its bytes say; how many there were.
std::size_t expectEveryFileLoadsAsItsBytesSay(const fs::path& folder)
{
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The corpus keeps its ANSI art in a folder of its own.
        if (!entry.is_regular_file())
            continue;
        const std::string extension = entry.path().extension().string();
        if (extension == ".md" || extension == ".py")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string bytes = readBytes(entry.path());
        bytes.resize(bytes.size() - sauceRecordLength(bytes));
        EXPECT_EQ(loadedText(entry.path().string()), referenceText(bytes));
        ++files;
    }
    return files;
}

// Files the view cannot show or shows only in part: each ends in a clear message or a clear
// result, never a crash, and a refused file leaves the view's text and selection as they were.
constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;

// The view as the window keeps it: the text before a load, with a selection in it.
const std::string kPreviousText = "previous\r\ntext";

struct ViewAfterLoad {
    std::string error; // "" when the file loaded
    bool keptPreviousState = false;
    std::string text;
};

ViewAfterLoad load(const std::string& name, std::size_t capacity)
{
    TextDocument document;
    TextBuffer view(document);
    document.setText(kPreviousText);
    view.select(3, 12);
    ViewAfterLoad after;
    try {
        document.replaceText(loadedText(name, capacity));
    } catch (const Error& error) {
        after.error = error.what();
    }
    after.keptPreviousState =
        document.text() == kPreviousText && view.anchor() == 3 && view.caret() == 12;
    after.text = document.text();
    return after;
}

TEST_F(TextLoaderTest, FilesTheViewMeets)
{
    const std::string binary = noise(64 << 10, 437).replace(0, 1, "B");

    struct Row {
        const char* name;
        fs::path path;
        std::size_t capacity;
        std::string error; // "%s" stands for the file's name; "" when the file loads
        std::string text;  // what the view then shows
    };
    const fs::path missing = m_dir / "missing.nfo";
    const fs::path folder = m_dir / "folder.nfo";
    fs::create_directory(folder);
#ifndef _WIN32
    // Nothing ever writes to it: a read that waited would never end.
    const fs::path fifo = m_dir / "fifo.nfo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
#endif
#ifdef _WIN32
    // Windows writes out a file's new length as zeros rather than leaving a hole, so there the
    // files too large to open are measured against a smaller capacity.
    constexpr std::uintmax_t kLarge = 1 << 20;
    constexpr std::size_t largeCapacity = 1 << 20;
#else
    constexpr std::uintmax_t kLarge = kGiB;
    constexpr std::size_t largeCapacity = kTextCapacity;
#endif
    const Row rows[] = {
        {"missing file", missing, kTextCapacity, "Cannot open file %s", ""},
        {"a directory", folder, kTextCapacity, "Cannot open file %s", ""},
#ifndef _WIN32
        {"a FIFO", fifo, kTextCapacity, "Cannot open file %s", ""},
#endif
        {"empty file", file("empty.nfo", ""), kTextCapacity, "", ""},
        // Sparse: 3 GiB on paper, nothing on disk, refused from its size without a byte read
        // (reading the hole's NULs would take seconds and gigabytes).
        {"larger than the capacity", sparseFile("huge.nfo", std::string(64, 'A'), 3 * kLarge),
         largeCapacity, "Text exceeds memo capacity", ""},
        {"a little larger than the capacity",
         sparseFile("sparse.nfo", "SPARSE\nfile", largeCapacity + (largeCapacity >> 4)),
         largeCapacity, "Text exceeds memo capacity", ""},
        {"binary data", file("binary.nfo", binary), kTextCapacity, "", referenceText(binary)},
        // Not "nul.nfo": on Windows that names the null device, whatever the folder.
        {"NUL as first byte", file("nul-first.nfo", "\0text\r\n"s), kTextCapacity, "",
         "\0text\r\n"s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ViewAfterLoad after = load(row.path.string(), row.capacity);
        std::string error = row.error;
        if (const std::size_t at = error.find("%s"); at != std::string::npos)
            error.replace(at, 2, row.path.string());
        EXPECT_EQ(after.error, error);
        if (!error.empty()) {
            EXPECT_TRUE(after.keptPreviousState);
        } else {
            EXPECT_EQ(after.text.size(), row.text.size());
            EXPECT_TRUE(after.text == row.text);
        }
    }
}

TEST_F(TextLoaderTest, OneHundredMegabyteLine)
{
    std::string bytes(100'000'000, '\xDB');
    for (std::size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>('A' + i % 26);
    TextDocument document;
    TextBuffer view(document);
    view.setViewport(25, 80);
    document.setText(loadedText(file("line.nfo", bytes).string()));
    EXPECT_TRUE(document.text() == bytes);
    ASSERT_EQ(document.lineCount(), 1u);
    EXPECT_EQ(document.maxDisplayWidth(), bytes.size());
    view.moveCaret(TextBuffer::Move::DocumentEnd, true);
    EXPECT_EQ(view.selLength(), bytes.size());
    // The caret at the far end is shown: the view has scrolled sideways to it.
    EXPECT_GT(view.leftColumn() + view.visibleColumns(), bytes.size());
    EXPECT_LE(view.leftColumn(), bytes.size());
}

#ifndef _WIN32
TEST_F(TextLoaderTest, UnreadableFile)
{
    // The folder lets anyone in; the file lets no one read it.
    fs::permissions(m_dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path locked = file("locked.nfo", "secret\r\n");
    fs::permissions(locked, fs::perms::none);
    const test::Unprivileged unprivileged;
    if (!test::Unprivileged::permissionsBind())
        GTEST_SKIP() << "running as root, and the user nobody is not available";
    const ViewAfterLoad after = load(locked.string(), kTextCapacity);
    EXPECT_EQ(after.error, "Cannot open file " + locked.string());
    EXPECT_TRUE(after.keptPreviousState);
}
#endif

TEST(TextLoaderFixtures, EveryFixtureLoadsAsItsBytesSay)
{
    EXPECT_GT(expectEveryFileLoadsAsItsBytesSay(kFixtures), 0u) << "no files in " << kFixtures;
}

// Real files from public archives, where a checkout has them beside it; a clone of its own has
// not, and this says so.
TEST(TextLoaderFixtures, EverySampleLoadsAsItsBytesSay)
{
    if (!fs::is_directory(kSamples))
        GTEST_SKIP() << "no sample corpus at " << kSamples;
    EXPECT_GT(expectEveryFileLoadsAsItsBytesSay(kSamples), 0u) << "no files in " << kSamples;
}

} // namespace
} // namespace quellmir
