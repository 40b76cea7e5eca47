// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inner loop of line-break normalisation, over stretches of 64 bytes, for the baseline
// instruction set (SSE2 on x86-64, byte by byte elsewhere). A second build for AVX2 was measured
// at a few per cent of a load and is not kept.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quellmir {

// One run of the stretch loop over a piece of bytes: what it starts from and what it leaves.
struct StretchRun {
    // The piece. At least 64 readable bytes follow begin[length]; the first of them is looked at
    // only as the byte after a CR, and a CR is last only when the CR held back follows it.
    const char* begin;
    std::size_t length;
    // The first byte not yet taken; the loop leaves fewer than 64 bytes for the caller to finish
    // byte by byte.
    std::size_t at;
    // Where the next normalised byte goes: room for two bytes for each byte of the piece, and 64
    // more for a stretch copied whole.
    char* out;
    // Where the next line start goes, and what turns an address in out into a text offset.
    std::uint32_t* starts;
    std::uintptr_t startBias;
    // Whether the byte before begin[at] is a CR.
    bool prevCr;
};

namespace {

constexpr std::size_t kStretch = 64;

// Bit i stands for the byte at offset i of a stretch.
struct StretchMasks {
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
};

#if defined(__SSE2__)
inline StretchMasks masksAt(const char* stretch)
{
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    StretchMasks masks;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(stretch + 16 * part));
        const auto bits = [&](__m128i of) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(of)))
                   << (16 * part);
        };
        masks.cr |= bits(_mm_cmpeq_epi8(bytes, cr));
        masks.lf |= bits(_mm_cmpeq_epi8(bytes, lf));
    }
    return masks;
}
#else
inline StretchMasks masksAt(const char* stretch)
{
    StretchMasks masks;
    for (std::size_t i = 0; i < kStretch; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        masks.cr |= stretch[i] == '\r' ? bit : 0;
        masks.lf |= stretch[i] == '\n' ? bit : 0;
    }
    return masks;
}
#endif

// The offset of the lowest set bit of a mask that has one.
inline unsigned lowestBit(std::uint64_t mask)
{
    return static_cast<unsigned>(std::countr_zero(mask));
}

// Copies a whole stretch whatever the length that matters: a fixed-size copy is a few moves,
// where a copy of the exact length would be a call for every line.
inline void copyStretch(char* to, const char* from)
{
    std::memcpy(to, from, kStretch);
}

// Normalises run.begin[run.at, ...) stretch by stretch into run.out and indexes the lines that
// start there, until fewer than kStretch bytes are left.
inline void normaliseStretches(StretchRun& run)
{
    const char* const begin = run.begin;
    char* out = run.out;
    std::uint32_t* starts = run.starts;
    bool prevCr = run.prevCr;
    std::size_t at = run.at;
    // Copies of what the loop reads: the bytes it writes could alias anything in run.
    const std::size_t length = run.length;
    const std::uintptr_t startBias = run.startBias;
    for (; at + kStretch <= length; at += kStretch) {
        const char* stretch = begin + at;
        const StretchMasks masks = masksAt(stretch);
        const std::uint64_t nextIsLf = masks.lf >> 1 | std::uint64_t{stretch[kStretch] == '\n'}
                                                           << (kStretch - 1);
        const std::uint64_t prevIsCr = masks.cr << 1 | std::uint64_t{prevCr};
        const std::uint64_t lone = (masks.cr & ~nextIsLf) | (masks.lf & ~prevIsCr);
        // Where each line break ends: its LF, or a lone CR.
        std::uint64_t breaks = masks.lf | (masks.cr & ~nextIsLf);
        prevCr = (masks.cr >> (kStretch - 1)) != 0;
        // The bytes up to each break are copied, then its end: CR LF for a lone break, the LF
        // after its CR otherwise; the next line starts right after. Every break takes the same
        // steps, so mixed line ends cost no mispredicted branches, and a stretch without one, most
        // of a picture, is a single copy.
        std::size_t copied = 0;
        for (; breaks != 0; breaks &= breaks - 1) {
            const std::size_t breakAt = lowestBit(breaks);
            const auto isLone = static_cast<std::size_t>(lone >> breakAt & 1);
            copyStretch(out, stretch + copied);
            out += breakAt - copied;
            // CR (13) for a lone break, LF (10) otherwise: arithmetic, not a choice the compiler
            // would make a branch.
            out[0] = static_cast<char>('\n' + ('\r' - '\n') * isLone);
            out[1] = '\n';
            out += 1 + isLone;
            copied = breakAt + 1;
            *starts++ =
                static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(out) + startBias);
        }
        copyStretch(out, stretch + copied);
        out += kStretch - copied;
    }
    run.at = at;
    run.out = out;
    run.starts = starts;
    run.prevCr = prevCr;
}

} // namespace

} // namespace quellmir
