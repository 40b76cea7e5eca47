// Bad input, row by row: files the view cannot show or shows only in part, settings files that are
// damaged, and settings that cannot be written. Each row ends in a clear message or a clear
// result, never a crash, and loses nothing: a refused file leaves the view's text and selection
// as they were, a damaged settings file reads as defaults where it is damaged and keeps every
// line the program does not own, a failed write leaves the old file whole.

#include "ReferenceText.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "settings/FreedesktopAssociations.h"
#include "settings/XdgFolders.h"
#include "shell/SettingsFile.h"
#include "view/TextBuffer.h"
#include "view/TextLoader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quellmir {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;

using namespace test;

// Bytes of every value, NUL included, the same on every run.
std::string noise(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

class BadInputTest : public testing::Test {
protected:
    fs::path file(const std::string& name, std::string_view bytes)
    {
        const fs::path path = m_dir / name;
        writeBytes(path, bytes);
        return path;
    }

    // A file of size bytes that holds text at its start and a hole after it, which reads as NULs
    // and takes no room on disk.
    fs::path sparseFile(const std::string& name, std::string_view text, std::uintmax_t size)
    {
        const fs::path path = file(name, text);
        fs::resize_file(path, size);
        return path;
    }

    TestFolder m_folder{"quellmir-bad"};
    const fs::path m_dir = m_folder.path();
};

// The view as the window keeps it: the text before a load, with a selection in it.
const std::string kPreviousText = "previous\r\ntext";

struct ViewAfterLoad {
    std::string error; // "" when the file loaded
    bool keptPreviousState = false;
    std::string text;
};

ViewAfterLoad load(const std::string& name, std::size_t capacity)
{
    TextBuffer view;
    view.setText(kPreviousText);
    view.select(3, 12);
    ViewAfterLoad after;
    try {
        view.replaceText(loadTextFile(name, capacity));
    } catch (const Error& error) {
        after.error = error.what();
    }
    after.keptPreviousState =
        view.text() == kPreviousText && view.anchor() == 3 && view.caret() == 12;
    after.text = view.text();
    return after;
}

TEST_F(BadInputTest, FilesTheViewMeets)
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

TEST_F(BadInputTest, OneHundredMegabyteLine)
{
    std::string bytes(100'000'000, '\xDB');
    for (std::size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>('A' + i % 26);
    TextBuffer view;
    view.setViewport(25, 80);
    view.setText(loadTextFile(file("line.nfo", bytes).string()));
    EXPECT_TRUE(view.text() == bytes);
    ASSERT_EQ(view.lineCount(), 1u);
    EXPECT_EQ(view.maxDisplayWidth(), bytes.size());
    view.moveCaret(TextBuffer::Move::DocumentEnd, true);
    EXPECT_EQ(view.selLength(), bytes.size());
    // The caret at the far end is shown: the view has scrolled sideways to it.
    EXPECT_GT(view.leftColumn() + view.visibleColumns(), bytes.size());
    EXPECT_LE(view.leftColumn(), bytes.size());
}

#ifndef _WIN32
TEST_F(BadInputTest, UnreadableFile)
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

// Keeps what reading the settings file applies, as the main window would save it again.
class SettingsRecord : public SettingsTarget {
public:
    void setSaveWindow(bool on) override { settings.saveWindow = on; }
    void setCopy(bool on) override { settings.copy = on; }
    void setWindowLeft(int left) override { settings.left = left; }
    void setWindowTop(int top) override { settings.top = top; }
    void setWindowWidth(int width) override { settings.width = width; }
    void setWindowHeight(int height) override { settings.height = height; }
    void setTextColor(Colour colour) override { settings.textColor = colour; }
    void setBackgroundColor(Colour colour) override { settings.backgroundColor = colour; }
    void setWindowState(WindowState state) override
    {
        settings.state = state;
        stateApplied = true;
    }
    void setTextSize(int size) override { settings.largeText = size == kLargeTextSize; }
    void applySmallIconSet() override { settings.largeIcons = false; }
    void setEsc(bool on) override { settings.esc = on; }

    // Starts as the window's design state: small text until the file says large.
    SettingsSnapshot settings{.largeText = false};
    bool stateApplied = false;
};

bool ownedByTheProgram(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    std::string key(line.substr(0, equals));
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* own : {"savewindow", "large", "icons", "copy", "esc", "text", "bkgrnd",
                            "state", "left", "top", "width", "height"}) {
        if (key == own)
            return true;
    }
    return false;
}

// The first line of before that after no longer holds, leaving aside the program's own entries,
// which a write rewrites; "" when every line is still there.
std::string firstLostLine(std::string_view before, std::string_view after)
{
    std::size_t from = 0;
    while (from < before.size()) {
        const std::size_t lf = std::min(before.find('\n', from), before.size());
        const std::string_view line = before.substr(from, lf - from);
        if (!ownedByTheProgram(line) && after.find(line) == std::string_view::npos)
            return std::string(line.substr(0, 40));
        from = lf + 1;
    }
    return {};
}

TEST_F(BadInputTest, DamagedSettingsFiles)
{
    struct Row {
        const char* name;
        std::string contents;
        SettingsSnapshot read; // what the window gets
        bool stateApplied = true;
    };
    const SettingsSnapshot defaults;
    const Row rows[] = {
        {"garbage", noise(4096, 1252), defaults},
        // The line is a number of ten million digits, far outside the 32-bit range.
        {"a 10 MB line",
         "[Main]\r\nCopy=0\r\n[Window]\r\nWidth=" + std::string(10'000'000, '9') +
             "\r\nHeight=300\r\n",
         {.copy = false, .height = 300}},
        {"NUL bytes",
         "[Main]\0\r\nCopy=0\r\nLarge=0\0\r\nEs\0c=0\r\n[Window]\r\nLeft=\0"
         "12\r\nTop=40\r\n"s,
         {.copy = false, .top = 40}},
        {"invalid UTF-8",
         "[Main]\r\nCopy=\xC3\x28\r\nEsc=0\r\n[\xFF\xFEWindow]\r\nLeft=1\r\n[Window]\r\n"
         "Top=\xE2\x82\r\nWidth=700\xC0\r\nHeight=555\r\n",
         {.esc = false, .height = 555}},
        {"negative and enormous numbers",
         "[Main]\r\nSaveWindow=-1\r\nCopy=99999999999\r\nLarge=-0\r\n[Window]\r\n"
         "Left=-2147483648\r\nTop=2147483648\r\nWidth=-2147483648\r\nHeight=2147483647\r\n"
         "Text=-12632256\r\nBkGrnd=$FFFFFFFFF\r\nState=-1\r\n",
         {.largeText = false, .left = INT_MIN, .width = 490, .height = INT_MAX},
         false},
    };
    const fs::path path = m_dir / "Quellmir.ini";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes(path, row.contents);
        IniFile file(path.string());
        SettingsRecord record;
        readSettings(file, record);
        const SettingsSnapshot& got = record.settings;
        const SettingsSnapshot& want = row.read;
        EXPECT_EQ(got.saveWindow, want.saveWindow);
        EXPECT_EQ(got.copy, want.copy);
        EXPECT_EQ(got.esc, want.esc);
        EXPECT_EQ(got.largeText, want.largeText);
        EXPECT_EQ(got.largeIcons, want.largeIcons);
        EXPECT_EQ(got.textColor, want.textColor);
        EXPECT_EQ(got.backgroundColor, want.backgroundColor);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(record.stateApplied, row.stateApplied);

        // Saving at exit rewrites the program's entries and keeps everything else.
        writeSettings(file, got);
        const std::string after = readBytes(path);
        EXPECT_EQ(firstLostLine(row.contents, after), "");
        SettingsRecord again;
        readSettings(IniFile(path.string()), again);
        EXPECT_EQ(again.settings.width, got.width);
        EXPECT_EQ(again.settings.left, got.left);
        EXPECT_EQ(again.settings.copy, got.copy);
    }
}

#ifndef _WIN32
TEST_F(BadInputTest, SettingsThatCannotBeWritten)
{
    const std::string stored = "; mine\r\n[Main]\r\nCopy=0\r\n[Window]\r\nLeft=300\r\n";
    struct Row {
        const char* name;
        fs::perms folder;
        fs::perms file;
        bool readable;
    };
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    const Row rows[] = {
        {"read-only settings folder", readOnly,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
        // The user has made the file read-only so that no program changes it.
        {"read-only settings file", open,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
        // A file that cannot be read is not replaced by one that holds only the program's
        // entries.
        {"settings file nobody may read", open, fs::perms::none, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = m_dir / "settings";
        const fs::path path = folder / "Quellmir.ini";
        fs::create_directories(folder);
        fs::permissions(m_dir, open);
        fs::permissions(folder, fs::perms::owner_all);
        writeBytes(path, stored);
        fs::permissions(path, row.file);
        fs::permissions(folder, row.folder);

        SettingsRecord record;
        std::string message;
        {
            const test::Unprivileged unprivileged;
            if (!test::Unprivileged::permissionsBind())
                GTEST_SKIP() << "running as root, and the user nobody is not available";
            IniFile file(path.string());
            readSettings(file, record);
            try {
                writeSettings(file, record.settings);
            } catch (const Error& error) {
                message = error.what();
            }
        }
        EXPECT_EQ(record.settings.copy, !row.readable);
        EXPECT_EQ(record.settings.left, row.readable ? 300 : 5);
        EXPECT_EQ(message, "Unable to write to " + path.string());
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(path, fs::perms::owner_all);
        EXPECT_EQ(readBytes(path), stored);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        fs::remove_all(folder);
    }
}
#endif

// Files from other systems: old Macintosh line ends, and UTF-16, which the Windows
// private-profile functions read and write as such. Each reads as its entries say and is written
// back in its own format, its entries rewritten where they stand.
TEST_F(BadInputTest, SettingsFilesInOtherFormats)
{
    const auto utf16 = [](std::string_view text, bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : text)
            bytes += bigEndian ? "\0"s + c : c + "\0"s;
        return bytes;
    };
    const std::string crLf = "; mine\r\n[Main]\r\nCopy=0\r\n[Window]\r\nLeft=300\r\n";
    std::string crOnly = crLf;
    std::erase(crOnly, '\n');
    // ";é😀;" and a surrogate without its partner, CR LF, little-endian: kept as they were.
    const std::string beyond = "\x3B\x00\xE9\x00\x3D\xD8\x00\xDE\x3B\x00\x00\xD8\x0D\x00\x0A\x00"s;
    struct Row {
        const char* name;
        std::string stored;
        std::function<std::string(std::string_view)> encode;
    };
    const Row rows[] = {
        {"CR line ends", crOnly,
         [](std::string_view text) {
             std::string bytes(text);
             std::erase(bytes, '\n');
             return bytes;
         }},
        {"UTF-16 little-endian, with a comment beyond ASCII", utf16(crLf, false).insert(2, beyond),
         [&](std::string_view text) { return utf16(text, false).insert(2, beyond); }},
        {"UTF-16 big-endian", utf16(crLf, true),
         [&](std::string_view text) { return utf16(text, true); }},
    };
    const fs::path path = m_dir / "Quellmir.ini";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes(path, row.stored);
        IniFile file(path.string());
        SettingsRecord record;
        readSettings(file, record);
        EXPECT_FALSE(record.settings.copy);
        EXPECT_EQ(record.settings.left, 300);

        record.settings.left = 40;
        writeSettings(file, record.settings);
        EXPECT_EQ(readBytes(path),
                  row.encode("; mine\r\n[Main]\r\nCopy=0\r\nSaveWindow=1\r\nLarge=1\r\n"
                             "Icons=1\r\nEsc=1\r\n[Window]\r\nLeft=40\r\nText=12632256\r\n"
                             "BkGrnd=0\r\nState=0\r\nTop=5\r\nWidth=600\r\nHeight=400\r\n"));
    }
}

#ifndef _WIN32
// A settings file that is no regular file, or a link to one: reading gives the defaults at once,
// and writing is refused without replacing it. Run by root, a write that replaced a device node
// would make /dev/null a regular file; the node here is one of the test's own.
TEST_F(BadInputTest, SettingsFileThatIsNoRegularFile)
{
    const fs::path fifo = m_dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path device = m_dir / "null";
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const fs::path folder = m_dir / "folder";
    fs::create_directory(folder);
    struct Row {
        const char* name;
        fs::path target;
        bool link;
    };
    const Row rows[] = {
        {"a FIFO", fifo, false},
        {"a link to a FIFO", fifo, true},
        {"a link to a device node", device, true},
        {"a link to a folder", folder, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.target == device && !haveDevice) {
            std::cout << "[ SKIPPED  ] " << row.name << ": only root may make a device node\n";
            continue;
        }
        const fs::path path = row.link ? m_dir / "Quellmir.ini" : row.target;
        if (row.link) {
            fs::remove(path);
            fs::create_symlink(row.target, path);
        }
        const auto kind = fs::status(row.target).type();
        IniFile file(path.string());
        SettingsRecord record;
        readSettings(file, record);
        EXPECT_TRUE(record.settings.copy);
        EXPECT_EQ(record.settings.left, 5);
        EXPECT_EQ(errorOf([&] { writeSettings(file, record.settings); }),
                  "Unable to write to " + path.string());
        EXPECT_EQ(fs::status(row.target).type(), kind);
        EXPECT_EQ(fs::is_symlink(path), row.link);
    }
}

// A settings file the user may write in a folder they may not (the administrator's portable
// copy): there is no room for a temporary file beside it, so it is rewritten in place.
TEST_F(BadInputTest, WritableSettingsFileInReadOnlyFolder)
{
    const fs::path folder = m_dir / "settings";
    const fs::path path = folder / "Quellmir.ini";
    writeBytes(path, "; mine\n[Main]\nCopy=0\n[Window]\nLeft=300\nWidth=6000000\n");
    fs::permissions(m_dir, fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_write);
    const auto permissions = fs::status(path).permissions();
    SettingsRecord record;
    {
        const test::Unprivileged unprivileged;
        if (!test::Unprivileged::permissionsBind())
            GTEST_SKIP() << "running as root, and the user nobody is not available";
        IniFile file(path.string());
        readSettings(file, record);
        // Shorter and then longer than it was: both leave a whole file.
        for (const int width : {700, 123456789}) {
            record.settings.width = width;
            EXPECT_EQ(errorOf([&] { writeSettings(file, record.settings); }), "");
            SettingsRecord again;
            readSettings(file, again);
            EXPECT_EQ(again.settings.width, width);
            EXPECT_EQ(again.settings.left, 300);
            EXPECT_FALSE(again.settings.copy);
        }
    }
    EXPECT_TRUE(readBytes(path).starts_with("; mine\n[Main]\nCopy=0\n"));
    EXPECT_EQ(fs::status(path).permissions(), permissions);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Two copies of the program closing at the same moment (at logout), as two real processes: one
// saves its window, the other does not. Each writes while the other waits, so the file always
// holds every entry once, the geometry the first one saved among them; a copy that wrote over
// the other's file unread would drop it.
TEST_F(BadInputTest, TwoCopiesClosingTogether)
{
    const fs::path path = m_dir / "Quellmir.ini";
    const SettingsSnapshot copies[] = {
        {.saveWindow = true, .left = 11, .top = 12, .width = 613, .height = 414},
        {.saveWindow = false, .copy = false},
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Half the rounds start with no file, half with one that lacks the geometry.
        if (round % 2 == 0)
            fs::remove(path);
        else
            writeBytes(path, "[Main]\r\nCopy=1\r\n");
        // Both wait until the pipe closes, which lets them go at the same moment.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (const SettingsSnapshot& copy : copies) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(go[1]);
                char byte;
                const bool started = ::read(go[0], &byte, 1) == 0;
                IniFile file(path.string());
                ::_exit(started && errorOf([&] { writeSettings(file, copy); }).empty() ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(go[0]);
        ::close(go[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        const std::string after = readBytes(path);
        for (const char* key : {"SaveWindow=", "Large=", "Icons=", "Copy=", "Esc=", "Text=",
                                "BkGrnd=", "State=", "Left=", "Top=", "Width=", "Height="}) {
            const std::size_t at = after.find("\n"s + key);
            EXPECT_NE(at, std::string::npos) << key << " in\n" << after;
            EXPECT_EQ(after.find("\n"s + key, at + 1), std::string::npos) << key;
        }
        SettingsRecord record;
        readSettings(IniFile(path.string()), record);
        EXPECT_EQ(record.settings.left, 11);
        EXPECT_EQ(record.settings.height, 414);
    }
}
#endif

#ifndef _WIN32
// The lines of a key file as its readers see them: split at LF, a CR before it dropped.
std::vector<std::string> lineTexts(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

// Whether every line of before is in after, in the same order.
bool keepsEveryLine(std::string_view before, std::string_view after)
{
    const std::vector<std::string> old = lineTexts(before);
    const std::vector<std::string> now = lineTexts(after);
    std::size_t at = 0;
    for (const std::string& line : now) {
        if (at < old.size() && line == old[at])
            ++at;
    }
    return at == old.size();
}

TEST_F(BadInputTest, DamagedOrLockedMimeAppsList)
{
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::perms readOnlyFile =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms readOnlyFolder = open & ~fs::perms::owner_write;
    const std::string typical = "[Default Applications]\ntext/html=browser.desktop;\n";
    struct Row {
        const char* name;
        std::string contents;
        fs::perms file;
        fs::perms configFolder;
        bool unprivileged;
        bool refused; // the association is refused with "Unable to write to" the file
    };
    const Row rows[] = {
        {"garbage", noise(4096, 37), fs::perms::owner_read | fs::perms::owner_write, open, false,
         false},
        // A last line that ends in a CR alone: the line after it must not join it.
        {"garbage, last line ends in CR", typical + "text/plain=editor.desktop;\r",
         fs::perms::owner_read | fs::perms::owner_write, open, false, false},
        // The user has made the file read-only so that no program changes it.
        {"read-only file", typical, readOnlyFile, open, false, true},
        {"read-only folder", typical,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read,
         readOnlyFolder, true, true},
    };
    fs::permissions(m_dir, open);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path config = m_dir / row.name / "config";
        const fs::path data = m_dir / row.name / "data";
        fs::create_directories(config);
        fs::create_directories(data);
        fs::permissions(m_dir / row.name, open);
        // Anyone may write the data folder: the desktop entry goes there before the list.
        fs::permissions(data, fs::perms::all);
        const fs::path list = config / "mimeapps.list";
        writeBytes(list, row.contents);
        fs::permissions(list, row.file);
        fs::permissions(config, row.configFolder);

        FreedesktopAssociations associations({config.string(), data.string()}, "/usr/bin/quellmir");
        std::string message;
        bool associated = false;
        {
            std::optional<test::Unprivileged> unprivileged;
            if (row.unprivileged) {
                unprivileged.emplace();
                if (!test::Unprivileged::permissionsBind()) {
                    std::cout << "[ SKIPPED  ] " << row.name
                              << ": running as root, and the user nobody is not available\n";
                    continue;
                }
            }
            try {
                associations.makeAssociation(".nfo");
            } catch (const Error& error) {
                message = error.what();
            }
            associated = associations.isAssociated(".nfo");
        }
        fs::permissions(config, open);
        fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write);
        if (row.refused) {
            EXPECT_EQ(message, "Unable to write to " + list.string());
            EXPECT_FALSE(associated);
            EXPECT_EQ(readBytes(list), row.contents);
            // The entry written before the list is taken back: the desktop would otherwise
            // offer the program as the default with the box clear.
            EXPECT_FALSE(fs::exists(data / "applications" / "quellmir.desktop"));
            continue;
        }
        EXPECT_EQ(message, "");
        EXPECT_TRUE(associated);
        EXPECT_TRUE(keepsEveryLine(row.contents, readBytes(list)));
        associations.removeAssociation(".nfo");
        EXPECT_FALSE(associations.isAssociated(".nfo"));
        EXPECT_EQ(lineTexts(readBytes(list)), lineTexts(row.contents));
    }
}
#endif

} // namespace
} // namespace quellmir
