// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/AtomicFile.h"
#include "base/Win32.h"
#include "tests/core/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

// The settings write against other programs that have the file open: a virus scanner, an indexer
// or a backup tool opens it without sharing its deletion, which makes a rename over it fail for as
// long as it holds it.

namespace quellmir {
namespace {

namespace fs = std::filesystem;
using test::errorOf;
using test::readBytes;
using test::writeBytes;

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(WindowsAtomicFileTest, AnotherProgramHoldingTheFile)
{
    const test::TestFolder folder("quellmir");
    const std::string old = "[Main]\r\nCopy=0\r\n[Window]\r\nLeft=300\r\n";
    const std::string replacement = "[Main]\r\nCopy=1\r\n[Window]\r\nLeft=5\r\nTop=5\r\n";
    // How long the other program keeps the file open once the write starts.
    enum class Hold { Nothing, Briefly, UntilTheWriteGivesUp };
    struct Row {
        const char* name;
        Hold hold;
        DWORD share; // what the other program lets others do meanwhile
        bool readOnly;
        bool written;
    };
    const Row rows[] = {
        {"a scanner's glance", Hold::Briefly, FILE_SHARE_READ | FILE_SHARE_WRITE, false, true},
        {"a reader that shares nothing", Hold::Briefly, 0, false, true},
        {"held past every retry", Hold::UntilTheWriteGivesUp, FILE_SHARE_READ | FILE_SHARE_WRITE,
         false, false},
        // Refused for good, as the private-profile functions refuse it.
        {"a read-only file", Hold::Nothing, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path path = folder.path() / "Quellmir.ini";
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        writeBytes(path, old);
        if (row.readOnly) {
            ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        HANDLE held = INVALID_HANDLE_VALUE;
        if (row.hold != Hold::Nothing) {
            held = CreateFileW(path.c_str(), GENERIC_READ, row.share, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        // A few hundred milliseconds: what a scanner takes over a small file.
        std::thread release;
        if (row.hold == Hold::Briefly)
            release = std::thread([held] {
                Sleep(300);
                CloseHandle(held);
            });

        const std::string message = errorOf([&] { AtomicFile::write(path.string(), replacement); });
        if (release.joinable())
            release.join();
        else if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);

        EXPECT_EQ(message, row.written ? "" : "Unable to write to " + path.string());
        EXPECT_EQ(readBytes(path), row.written ? replacement : old);
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Quellmir.ini"});
        if (row.readOnly) {
            EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY);
        }
    }
}

} // namespace
} // namespace quellmir
