// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextPainter.h"

#include "text/Cp437.h"
#include "text/Cp437Encode.h"

#include <QPainter>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace quellmir {

namespace {

// A row's text cells for a device that takes characters, one colour's worth.
struct CharacterRow {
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

// What is drawn in one colour, kept by the colour, in the order the colours came: art runs in one
// colour for a while, so the last one is looked at first; 24-bit art may bring thousands.
template <typename T> class ByColour {
public:
    T& operator[](QRgb colour)
    {
        if (m_last < m_entries.size() && m_entries[m_last].first == colour)
            return m_entries[m_last].second;
        const auto [at, added] = m_index.try_emplace(colour, m_entries.size());
        if (added)
            m_entries.emplace_back(colour, T{});
        m_last = at->second;
        return m_entries[m_last].second;
    }
    std::vector<std::pair<QRgb, T>>& entries() { return m_entries; }

private:
    std::vector<std::pair<QRgb, T>> m_entries;
    std::unordered_map<QRgb, std::size_t> m_index;
    std::size_t m_last = 0;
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
    if (m_cells) {
        paintCellRows(painter, rows, leftColumn, columns);
        return;
    }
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
                byte == '\t' ? (display / TextDocument::kTabWidth + 1) * TextDocument::kTabWidth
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

void TextPainter::paintCellRows(QPainter& painter, const std::vector<Row>& rows,
                                std::size_t leftColumn, std::size_t columns) const
{
    const AnsiScreen& screen = *m_cells;
    const QSize cell = m_glyphs.cellSize();
    auto* characterDevice = dynamic_cast<CharacterDevice*>(painter.device());
    const bool shapeCharacters = characterDevice && characterDevice->keepsShapeCharacters();
    ByColour<GlyphPainter::Batch> batches;
    ByColour<CharacterRow> characterRows;
    CharacterRow shapeRow;

    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        // A screen's text has no TAB: its display columns are its character columns.
        const std::size_t length = std::min(row.end, m_buffer.lineLength(row.line));
        const std::string_view text = m_buffer.line(row.line).substr(0, length);
        const std::size_t start = m_buffer.lineStart(row.line);
        const int y = static_cast<int>(index) * cell.height();
        // Cell c of the line shows at display column c + indent - first.
        const std::size_t first =
            std::max(row.first,
                     leftColumn + row.first > row.indent ? leftColumn + row.first - row.indent : 0);
        const std::size_t end =
            std::min(text.size(), leftColumn + columns + row.first > row.indent
                                      ? leftColumn + columns + row.first - row.indent
                                      : 0);
        const auto cellLeft = [&](std::size_t column) {
            return static_cast<int>(static_cast<std::ptrdiff_t>(column + row.indent) -
                                    static_cast<std::ptrdiff_t>(row.first + leftColumn)) *
                   cell.width();
        };
        struct Colours {
            QRgb text;
            QRgb background;
        };
        const auto coloursAt = [&](std::size_t column) {
            const bool selected = start + column >= m_selFirst && start + column < m_selEnd;
            const QRgb text = 0xFF000000 | screen.textColour(row.line, column);
            const QRgb background = 0xFF000000 | screen.backgroundColour(row.line, column);
            return selected ? Colours{background, text} : Colours{text, background};
        };

        // Backgrounds first, a rectangle for each run of one colour, so that shades and glyphs
        // fall on them and neighbouring runs meet on whole pixels.
        for (std::size_t column = first; column < end;) {
            const QRgb background = coloursAt(column).background;
            std::size_t runEnd = column + 1;
            while (runEnd < end && coloursAt(runEnd).background == background)
                ++runEnd;
            painter.fillRect(QRect(cellLeft(column), y,
                                   static_cast<int>(runEnd - column) * cell.width(), cell.height()),
                             QColor::fromRgb(background));
            column = runEnd;
        }
        for (std::size_t column = first; column < end; ++column) {
            const auto byte = static_cast<unsigned char>(text[column]);
            if (byte == 0 || leavesCellEmpty(cp437::toUnicode(byte)))
                continue;
            const QRgb colour = coloursAt(column).text;
            const QPoint at(cellLeft(column), y);
            if (GlyphPainter::isShape(byte)) {
                m_glyphs.drawShape(painter, at, byte, QColor::fromRgb(colour));
                if (shapeCharacters)
                    shapeRow.add(at, cp437::toUnicode(byte));
            } else if (characterDevice) {
                characterRows[colour].add(at, cp437::toUnicode(byte));
            } else {
                m_glyphs.addGlyph(batches[colour], at, byte);
            }
        }
        if (characterDevice) {
            for (auto& [colour, characters] : characterRows.entries()) {
                const QColor shown = QColor::fromRgb(colour);
                characters.flush(painter, *characterDevice, y, cell, &shown);
            }
            shapeRow.flush(painter, *characterDevice, y, cell, nullptr);
        }
    }
    for (auto& [colour, batch] : batches.entries())
        m_glyphs.drawBatch(painter, batch, QColor::fromRgb(colour));
}

} // namespace quellmir
