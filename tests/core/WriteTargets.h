// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every writer of the user's files must do with whatever it finds under the name it writes:
// a regular file is replaced, through a link too, keeping its owner and mode; anything else (a
// device, a FIFO, a folder, a file made read-only) is left as it is and the write refused with the
// file's name. Each writer's tests run the same table of targets against it.

#ifndef _WIN32

#include "TestFiles.h"
#include "Unprivileged.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quellmir::test {

// One writer, set up afresh in a folder of its own for each target.
struct WriterCase {
    std::filesystem::path path; // the name it writes
    std::string existing;       // a file of that name it rewrites (one it wrote before)
    std::function<void()> write;
    // The message for a name it cannot even read, as most writers read their file first:
    // "Cannot open file <path>" or "Unable to write to <path>".
    std::string unreadable;
};

inline void expectSafeWrites(const std::filesystem::path& scratch,
                             const std::function<WriterCase(const std::filesystem::path&)>& make)
{
    namespace fs = std::filesystem;
    enum class Kind {
        Device,
        LinkToDevice,
        Fifo,
        Folder,
        ReadOnly,
        LinkToFile,
        OtherUsers,
        OthersWritable,
    };
    const struct {
        const char* name;
        Kind kind;
    } rows[] = {
        {"a device node", Kind::Device},
        {"a link to a device node", Kind::LinkToDevice},
        {"a FIFO", Kind::Fifo},
        {"a folder", Kind::Folder},
        {"a read-only file", Kind::ReadOnly},
        {"a link to a regular file", Kind::LinkToFile},
        {"a link to another user's file", Kind::OtherUsers},
        // Written by a user who may write the file and its folder but may not give a file away:
        // a new file put in its place would be theirs.
        {"another user's file it may write, in a folder open to all", Kind::OthersWritable},
    };
    const passwd* nobody = ::getpwnam("nobody");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path root = scratch / row.name;
        fs::create_directories(root);
        const WriterCase writer = make(root);
        fs::create_directories(writer.path.parent_path());
        const fs::path elsewhere = root / "elsewhere";
        fs::create_directories(elsewhere);
        const fs::path linked = elsewhere / "file";
        // The node is one of the test's own: /dev/null itself is never put at risk.
        const bool privileged = ::geteuid() == 0;
        const bool needsRoot = row.kind == Kind::Device || row.kind == Kind::LinkToDevice ||
                               row.kind == Kind::OtherUsers || row.kind == Kind::OthersWritable;
        if (needsRoot && (!privileged || !nobody)) {
            std::cout << "[ SKIPPED  ] " << row.name << ": only root may make it\n";
            continue;
        }
        fs::path node = writer.path; // what must stay as it was, or be written
        switch (row.kind) {
        case Kind::Device:
            ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
            break;
        case Kind::LinkToDevice:
            node = elsewhere / "null";
            ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
            fs::create_symlink(node, writer.path);
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(node.c_str(), 0600), 0);
            break;
        case Kind::Folder:
            fs::create_directory(node);
            break;
        case Kind::ReadOnly:
            writeBytes(node, writer.existing);
            fs::permissions(node, fs::perms::owner_read | fs::perms::group_read);
            break;
        case Kind::LinkToFile:
        case Kind::OtherUsers:
            node = linked;
            writeBytes(node, writer.existing);
            fs::permissions(node, fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::group_read | fs::perms::others_read);
            if (row.kind == Kind::OtherUsers) {
                ASSERT_EQ(::chown(node.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            }
            fs::create_symlink(node, writer.path);
            break;
        case Kind::OthersWritable:
            writeBytes(node, writer.existing);
            fs::permissions(node, fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::group_read | fs::perms::group_write |
                                      fs::perms::others_read | fs::perms::others_write);
            // The user nobody reaches the scratch folder and may write every folder in it.
            for (fs::path folder = scratch;
                 folder != folder.root_path() && folder != fs::temp_directory_path();
                 folder = folder.parent_path())
                fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
            fs::permissions(root, fs::perms::all);
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                if (entry.is_directory())
                    fs::permissions(entry.path(), fs::perms::all);
            }
            break;
        }
        struct stat before {};
        ASSERT_EQ(::stat(node.c_str(), &before), 0);
        const bool replaces = row.kind == Kind::LinkToFile || row.kind == Kind::OtherUsers ||
                              row.kind == Kind::OthersWritable;
        std::string message;
        if (row.kind == Kind::OthersWritable) {
            const Unprivileged unprivileged;
            if (!Unprivileged::permissionsBind()) {
                std::cout << "[ SKIPPED  ] " << row.name << ": the user nobody is not available\n";
                continue;
            }
            message = errorOf(writer.write);
        } else {
            message = errorOf(writer.write);
        }

        struct stat after {};
        ASSERT_EQ(::stat(node.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(fs::is_symlink(writer.path), node != writer.path);
        if (replaces) {
            EXPECT_EQ(message, "");
            EXPECT_NE(readBytes(node), writer.existing);
        } else if (row.kind == Kind::ReadOnly) {
            EXPECT_EQ(message, "Unable to write to " + writer.path.string());
            EXPECT_EQ(readBytes(node), writer.existing);
        } else {
            EXPECT_EQ(message, writer.unreadable + writer.path.string());
            EXPECT_EQ(after.st_rdev, before.st_rdev);
        }
        // Nothing else is left beside it: no temporary file.
        for (const fs::path& folder : {writer.path.parent_path(), elsewhere}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                    << entry.path();
            }
        }
    }
}

} // namespace quellmir::test

#endif
