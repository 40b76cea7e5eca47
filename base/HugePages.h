// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace quellmir {

// Asks the kernel to back a large, not yet written block of memory with huge pages (2 MiB on
// x86-64): writing 100 MB then costs some fifty page faults instead of some 25,000. Blocks below
// 8 MiB are left alone, as is memory on systems without transparent huge pages; either way this
// only changes how fast the memory comes, never what it holds.
inline void adviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kWorthIt = std::size_t{8} << 20;
    if (bytes < kWorthIt)
        return;
    // madvise() takes whole pages; the partial pages at either end keep small ones.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + bytes) / page * page;
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace quellmir
