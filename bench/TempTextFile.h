// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bench/BenchText.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace quellmir::bench {

// A file holding makeText(size) (or another kind of text) in the temporary folder, removed again
// with this object.
class TempTextFile {
public:
    explicit TempTextFile(std::size_t size, TextKind kind = TextKind::Mixed)
        : m_path((std::filesystem::temp_directory_path() /
                  ("quellmir-bench-" + std::to_string(::getpid()) + "-" + std::to_string(size) +
                   "-" + std::to_string(static_cast<int>(kind)) + ".nfo"))
                     .string())
    {
        writeTextFile(m_path, size, kind);
    }
    ~TempTextFile()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    TempTextFile(const TempTextFile&) = delete;
    TempTextFile& operator=(const TempTextFile&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace quellmir::bench
