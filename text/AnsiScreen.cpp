// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiScreen.h"

#include "base/HugePages.h"
#include "text/AnsiPalette.h"

#include <algorithm>
#include <cstdint>

namespace quellmir {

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

// A screen of 10 MB of art is some 24 MB of cells, each written soon after it is made: in pages
// of 4 KiB the kernel's faults for them took longer than interpreting the art.
void AnsiScreen::reserve(std::size_t cells)
{
    m_cells.reserve(std::min(cells, m_maxRows * m_width));
    adviseHugePages(m_cells.data(), m_cells.capacity() * sizeof(std::uint32_t));
}

void AnsiScreen::grow(std::size_t rows)
{
    const std::size_t capacity = m_cells.capacity();
    m_cells.resize(rows * m_width, kBlank);
    if (m_cells.capacity() != capacity)
        adviseHugePages(m_cells.data(), m_cells.capacity() * sizeof(std::uint32_t));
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
