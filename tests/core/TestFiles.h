// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the core's tests share for files on disk: bytes in and out, the fixtures, a folder of the
// test's own, the message of an Error, and a disk that is full.

#include "base/Error.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace quellmir::test {

// The small files the tests are written against (tests/fixtures, drawn by make-fixtures.py).
inline const std::filesystem::path kFixtures = QUELLMIR_SOURCE_DIR "/tests/fixtures";

// Real files from public archives beside the checkout: an optional corpus, absent from a clone
// of its own.
inline const std::filesystem::path kSamples = QUELLMIR_SAMPLES_DIR;

// Whether the core reads gzip: it does where the build found zlib.
#ifdef QUELLMIR_HAVE_ZLIB
inline constexpr bool kReadsGzip = true;
#else
inline constexpr bool kReadsGzip = false;
#endif

inline std::string fixture(std::string_view name)
{
    return (kFixtures / name).string();
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the file, and the folders it is in where they are missing.
inline void writeBytes(const std::filesystem::path& path, std::string_view bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bytes of every value, NUL included, the same on every run.
inline std::string noise(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The message of the Error that call throws, or "" when it throws none.
template <typename Call> std::string errorOf(Call call)
{
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

// A fresh folder in the system's temporary folder, named after the running test, removed with all
// it holds when the test ends, whatever permissions the test took away inside it.
class TestFolder {
public:
    explicit TestFolder(std::string_view prefix)
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name(prefix);
        name += '-';
        name += info ? info->name() : "test";
        name += '-' + std::to_string(std::random_device{}());
        // A parameterised test's name holds a slash.
        std::replace(name.begin(), name.end(), '/', '-');
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TestFolder()
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(m_path, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

#ifndef _WIN32
// While it lives, a write that would make any file larger than limit bytes fails, as on a full
// disk (the process's file-size limit; root is bound by it too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{limit, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
#endif

} // namespace quellmir::test
