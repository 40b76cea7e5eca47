// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/AtomicFile.h"

#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace quellmir {
namespace {

namespace fs = std::filesystem;
using test::errorOf;
using test::readBytes;
using test::TestFolder;
using test::writeBytes;

#ifndef _WIN32

struct stat statusOf(const fs::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

// What the writers may find under the name they are given: each is written (through a link, to
// the file at its end, which keeps its owner and mode) or refused with "Unable to write to" and
// left as it was. Both writers, the replacing one (exports, settings) and the one that writes in
// place (thumbnails), treat them alike. Root runs every row; others skip the device nodes and
// the other user's file, which only root may make.
TEST(AtomicFileTest, WritesRegularFilesOnlyAndKeepsOwnerAndMode)
{
    const TestFolder folder("atomic");
    const fs::path& dir = folder.path();
    const bool root = ::geteuid() == 0;
    const passwd* nobody = ::getpwnam("nobody");
    enum class Kind { Missing, File, ReadOnly, Folder, Fifo, Device, OthersFile };
    struct Row {
        const char* name;
        Kind kind;
        bool link;
        bool written;
    };
    const Row rows[] = {
        {"no file", Kind::Missing, false, true},
        {"a regular file", Kind::File, false, true},
        {"a link to a regular file", Kind::File, true, true},
        {"a link to another user's file", Kind::OthersFile, true, true},
        {"a read-only file", Kind::ReadOnly, false, false},
        {"a folder", Kind::Folder, false, false},
        {"a FIFO", Kind::Fifo, false, false},
        {"a link to a FIFO", Kind::Fifo, true, false},
        {"a device", Kind::Device, false, false},
        {"a link to a device", Kind::Device, true, false},
    };
    using Writer = void (*)(const std::string&, std::string_view);
    const std::pair<const char*, Writer> writers[] = {
        {"write",
         [](const std::string& path, std::string_view bytes) { AtomicFile::write(path, bytes); }},
        {"overwrite", &AtomicFile::overwrite},
    };
    for (const auto& entry : writers) {
        // Named apart: clang 14 cannot capture a structured binding in a lambda.
        const char* writerName = entry.first;
        const Writer writer = entry.second;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(writerName) + ", " + row.name);
            if ((row.kind == Kind::Device || row.kind == Kind::OthersFile) && !root) {
                std::cout << "[ SKIPPED  ] " << row.name << ": only root may make it\n";
                continue;
            }
            const fs::path target = dir / "target";
            const fs::path path = row.link ? dir / "link" : target;
            switch (row.kind) {
            case Kind::Missing:
                break;
            case Kind::File:
            case Kind::OthersFile:
            case Kind::ReadOnly:
                writeBytes(target, "old");
                ::chmod(target.c_str(), row.kind == Kind::ReadOnly ? 0444 : 0640);
                if (row.kind == Kind::OthersFile) {
                    ASSERT_EQ(::chown(target.c_str(), nobody ? nobody->pw_uid : 65534,
                                      nobody ? nobody->pw_gid : 65534),
                              0);
                }
                break;
            case Kind::Folder:
                fs::create_directory(target);
                break;
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(target.c_str(), 0666), 0);
                break;
            case Kind::Device:
                ASSERT_EQ(::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
                break;
            }
            if (row.link)
                fs::create_symlink(target.filename(), path);
            const struct stat before = statusOf(target);

            const std::string message = errorOf([&] { writer(path.string(), "new"); });

            const struct stat after = statusOf(target);
            EXPECT_EQ(fs::is_symlink(path), row.link);
            if (row.written) {
                EXPECT_EQ(message, "");
                EXPECT_EQ(readBytes(target), "new");
                if (row.kind != Kind::Missing) {
                    EXPECT_EQ(after.st_mode, before.st_mode);
                    EXPECT_EQ(after.st_uid, before.st_uid);
                    EXPECT_EQ(after.st_gid, before.st_gid);
                }
            } else {
                EXPECT_EQ(message, "Unable to write to " + path.string());
                EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
                EXPECT_EQ(after.st_rdev, before.st_rdev);
                if (row.kind == Kind::ReadOnly) {
                    EXPECT_EQ(readBytes(target), "old");
                }
            }
            // Nothing beside the file: no temporary file stays behind.
            const auto entries =
                std::distance(fs::directory_iterator(dir), fs::directory_iterator());
            EXPECT_EQ(entries, (row.kind == Kind::Missing && !row.written ? 0 : 1) + row.link);
            fs::remove_all(path);
            fs::remove_all(target);
        }
    }
}

// A thumbnail service makes the output file, keeps it open and reads the picture back through
// that descriptor: the bytes go into that very file, however many were there before.
TEST(AtomicFileTest, OverwriteWritesIntoTheFileItIsGiven)
{
    const TestFolder folder("atomic");
    const fs::path path = folder.path() / "thumbnail.png";
    writeBytes(path, std::string(1000, 'x'));
    const int held = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    const ino_t inode = statusOf(path).st_ino;

    AtomicFile::overwrite(path.string(), "picture");

    EXPECT_EQ(statusOf(path).st_ino, inode);
    char seen[16] = {};
    EXPECT_EQ(::pread(held, seen, sizeof seen, 0), 7);
    EXPECT_EQ(std::string(seen), "picture");
    ::close(held);
}

// A write that fails part way (a full disk) leaves no half a file: the file that was there is
// left empty, and one made for the write is gone.
TEST(AtomicFileTest, OverwriteLeavesNoPartOnFailure)
{
    const TestFolder folder("atomic");
    const fs::path there = folder.path() / "there.png";
    const fs::path made = folder.path() / "made.png";
    writeBytes(there, "old");
    {
        const test::FileSizeLimit limit(100);
        EXPECT_EQ(errorOf([&] { AtomicFile::overwrite(there.string(), std::string(1000, 'p')); }),
                  "Unable to write to " + there.string());
        EXPECT_EQ(errorOf([&] { AtomicFile::overwrite(made.string(), std::string(1000, 'p')); }),
                  "Unable to write to " + made.string());
    }
    EXPECT_TRUE(fs::exists(there));
    EXPECT_EQ(fs::file_size(there), 0u);
    EXPECT_FALSE(fs::exists(made));
}

#endif

} // namespace
} // namespace quellmir
