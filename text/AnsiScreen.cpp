// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiScreen.h"

#include "text/AnsiPalette.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quellmir {

namespace {

// A screen of 10 MB of art is some 24 MB of cells, written once each and soon: in pages of 4 KiB
// the kernel's faults for them cost more than the art's interpretation. Linux gives transparent
// huge pages (2 MiB) to the ranges a program asks them for, when the system leaves that to it.
void adviseHugePages([[maybe_unused]] const std::vector<std::uint32_t>& cells)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(cells.data());
    const std::uintptr_t end = start + cells.capacity() * sizeof(std::uint32_t);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    // Only a hint: where it is refused the pages are the ordinary ones.
    if (first < last)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace

std::size_t AnsiScreen::maxRows(std::size_t inputSize, std::size_t width)
{
    width = std::clamp<std::size_t>(width, 1, kMaxWidth);
    return std::min(kMaxCells / width, inputSize + kScreenRows);
}

AnsiScreen::AnsiScreen(std::size_t width, bool iceColours, std::size_t maxRows)
    : m_width(std::clamp<std::size_t>(width, 1, kMaxWidth)),
      m_maxRows(std::clamp<std::size_t>(maxRows, 1, kMaxCells / m_width)), m_iceColours(iceColours)
{
    m_palette.reserve(256);
    for (unsigned index = 0; index < 256; ++index)
        m_palette.push_back(ansi::paletteColour(static_cast<std::uint8_t>(index)));
}

std::uint32_t AnsiScreen::cell(std::size_t row, std::size_t column) const
{
    if (row >= rows() || column >= m_width)
        return kBlank;
    return m_cells[row * m_width + column];
}

std::uint32_t AnsiScreen::textColour(std::size_t row, std::size_t column) const
{
    return m_palette[cell(row, column) >> 8 & 0xFFF];
}

std::uint32_t AnsiScreen::backgroundColour(std::size_t row, std::size_t column) const
{
    return m_palette[cell(row, column) >> 20];
}

std::string AnsiScreen::rowText(std::size_t row) const
{
    std::string text;
    if (row >= rows())
        return text;
    const std::uint32_t* cells = m_cells.data() + row * m_width;
    std::size_t length = m_width;
    while (length > 0 && ((cells[length - 1] & 0xFF) == ' ' || (cells[length - 1] & 0xFF) == 0))
        --length;
    text.resize(length);
    for (std::size_t column = 0; column < length; ++column)
        text[column] = static_cast<char>(cells[column] & 0xFF);
    return text;
}

std::string AnsiScreen::text() const
{
    std::string text;
    for (std::size_t row = 0; row < rows(); ++row) {
        if (row > 0)
            text += "\r\n";
        text += rowText(row);
    }
    return text;
}

void AnsiScreen::reserve(std::size_t cells)
{
    m_cells.reserve(std::min(cells, m_maxRows * m_width));
    adviseHugePages(m_cells);
}

void AnsiScreen::grow(std::size_t rows)
{
    const std::size_t capacity = m_cells.capacity();
    m_cells.resize(rows * m_width, kBlank);
    if (m_cells.capacity() != capacity)
        adviseHugePages(m_cells);
    m_rows = rows;
}

std::uint32_t AnsiScreen::colourIndex(std::uint32_t rgb)
{
    rgb &= 0xFFFFFF;
    if (const auto found = m_added.find(rgb); found != m_added.end())
        return found->second;
    if (m_palette.size() == kPaletteSize)
        return ansi::nearestCubeIndex(rgb);
    const auto index = static_cast<std::uint32_t>(m_palette.size());
    m_palette.push_back(rgb);
    m_added.emplace(rgb, index);
    return index;
}

} // namespace quellmir
