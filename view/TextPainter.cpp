// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextPainter.h"

#include "view/Cp437.h"
#include "view/Cp437Encode.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace quellmir {

namespace {

// A row's text cells for a device that takes characters, one colour's worth.
struct CharacterRow {
    // Left edges in painter units until flush() maps them; cells[i] belongs to characters[i], so
    // both grow and empty together.
    std::vector<qreal> cells;
    std::u32string characters;

    void add(QPoint at, char32_t character)
    {
        cells.push_back(at.x());
        characters += character;
    }

    // To the device in its pixels: as text of the colour, or as the characters of shapes when
    // there is none.
    void flush(QPainter& painter, CharacterDevice& device, int y, QSize cell, const QColor* color)
    {
        if (characters.empty())
            return;
        const QTransform& transform = painter.worldTransform();
        for (qreal& x : cells)
            x = transform.map(QPointF(x, y)).x();
        const qreal top = transform.map(QPointF(0, y)).y();
        const QSizeF size(cell.width() * transform.m11(), cell.height() * transform.m22());
        if (color)
            device.drawCharacters(top, size, cells, characters, *color);
        else
            device.drawShapeCharacters(top, size, cells, characters);
        cells.clear();
        characters.clear();
    }
};

bool leavesCellEmpty(char32_t character)
{
    return character == U' ' || character == U'\t' || character == U'\u00A0' || character == 0;
}

} // namespace

void TextPainter::paint(QPainter& painter, const Area& area) const
{
    std::vector<Row> rows;
    const std::size_t end = std::min(m_buffer.lineCount(), area.firstLine + area.lines);
    for (std::size_t line = area.firstLine; line < end; ++line)
        rows.push_back({line, 0, m_buffer.lineLength(line), 0});
    paintRows(painter, rows, area.leftColumn, area.columns);
}

void TextPainter::paintRows(QPainter& painter, const std::vector<Row>& rows, std::size_t leftColumn,
                            std::size_t columns) const
{
    const QSize cell = m_glyphs.cellSize();
    const std::size_t left = leftColumn;
    const std::size_t right = left + columns;
    GlyphPainter::Batch plain;
    GlyphPainter::Batch inverted;
    // A device that keeps text as text gets the characters, a row at a time.
    auto* characterDevice = dynamic_cast<CharacterDevice*>(painter.device());
    CharacterRow plainRow;
    CharacterRow invertedRow;
    CharacterRow shapeRow;
    const bool shapeCharacters = characterDevice && characterDevice->keepsShapeCharacters();

    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        const std::size_t line = row.line;
        const std::string_view text = m_buffer.line(line).substr(0, row.end);
        const std::size_t start = m_buffer.lineStart(line);
        const int y = static_cast<int>(index) * cell.height();
        // Display columns below are the line's own; the row's first cell shows at its indent.
        const std::size_t origin = m_buffer.displayColumn(line, row.first);
        const auto shift =
            static_cast<std::ptrdiff_t>(row.indent) - static_cast<std::ptrdiff_t>(origin);
        const std::size_t leftInLine = left + origin > row.indent ? left + origin - row.indent : 0;
        std::size_t column = std::max(row.first, m_buffer.columnAtDisplay(line, leftInLine));
        std::size_t display = m_buffer.displayColumn(line, column);
        for (; column < text.size() &&
               static_cast<std::ptrdiff_t>(display) + shift < static_cast<std::ptrdiff_t>(right);
             ++column) {
            const auto byte = static_cast<unsigned char>(text[column]);
            const std::size_t next =
                byte == '\t' ? (display / TextBuffer::kTabWidth + 1) * TextBuffer::kTabWidth
                             : display + 1;
            // A TAB straddling the left edge starts up to 7 cells left of it.
            const auto cellX =
                static_cast<std::ptrdiff_t>(display) + shift - static_cast<std::ptrdiff_t>(left);
            const QPoint at(static_cast<int>(cellX) * cell.width(), y);
            const std::size_t offset = start + column;
            const bool selected = offset >= m_selFirst && offset < m_selEnd;
            if (selected) {
                painter.fillRect(QRect(at, QSize(static_cast<int>(next - display) * cell.width(),
                                                 cell.height())),
                                 m_colors.text);
            }
            if (GlyphPainter::isShape(byte)) {
                m_glyphs.drawShape(painter, at, byte,
                                   selected ? m_colors.background : m_colors.text);
                if (shapeCharacters)
                    shapeRow.add(at, cp437::toUnicode(byte));
            } else if (characterDevice) {
                // A NUL of the file leaves the cell empty.
                const char32_t shown =
                    byte != 0 ? cp437::toUnicode(byte) : wideCharAt(m_buffer.wide(), offset);
                if (!leavesCellEmpty(shown))
                    (selected ? invertedRow : plainRow).add(at, shown);
            } else if (byte != 0) {
                m_glyphs.addGlyph(selected ? inverted : plain, at, byte);
            }
            // A character the text keeps apart; a NUL of the file leaves the cell empty.
            else if (const char32_t wide = wideCharAt(m_buffer.wide(), offset)) {
                // A decoded ☺ or ► is drawn as the byte whose DOS glyph it is.
                const unsigned char dos = wide <= cp437::kLastGlyph ? cp437::glyphBytes()[wide] : 0;
                if (dos != 0 && GlyphPainter::isShape(dos))
                    m_glyphs.drawShape(painter, at, dos,
                                       selected ? m_colors.background : m_colors.text);
                else if (dos != 0)
                    m_glyphs.addGlyph(selected ? inverted : plain, at, dos);
                else
                    m_glyphs.addCharacter(selected ? inverted : plain, at, wide);
            }
            display = next;
        }
        if (characterDevice) {
            plainRow.flush(painter, *characterDevice, y, cell, &m_colors.text);
            invertedRow.flush(painter, *characterDevice, y, cell, &m_colors.background);
            shapeRow.flush(painter, *characterDevice, y, cell, nullptr);
        }
    }
    m_glyphs.drawBatch(painter, plain, m_colors.text);
    m_glyphs.drawBatch(painter, inverted, m_colors.background);
}

} // namespace quellmir
