// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/AnsiScreen.h"
#include "text/TextDocument.h"
#include "view/GlyphPainter.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <cstddef>
#include <string>
#include <vector>

class QPainter;

namespace quellmir {

// A paint device that keeps text as characters rather than as glyph shapes (an SVG file): the
// text painter hands it the characters of each row of text cells instead of drawing glyphs.
class CharacterDevice {
public:
    virtual ~CharacterDevice() = default;
    // The characters of one row, one per cell; cells[i] is the left edge of characters[i]'s cell
    // and top the row's top, in the painter's device pixels, cell the cell's size in them.
    virtual void drawCharacters(qreal top, QSizeF cell, const std::vector<qreal>& cells,
                                const std::u32string& characters, const QColor& color) = 0;
    // The same for the cells drawn as shapes (blocks, shades, frames), for a device that keeps
    // their characters beside the shapes, hidden, to be selected and copied with the rest.
    virtual bool keepsShapeCharacters() const { return false; }
    virtual void drawShapeCharacters(qreal /*top*/, QSizeF /*cell*/,
                                     const std::vector<qreal>& /*cells*/,
                                     const std::u32string& /*characters*/)
    {}
};

// Paints the cells of a range of lines of a text onto any QPainter: the view's viewport, an image,
// a printer's page or an SVG file. The painter is set up so that one unit is one device pixel;
// the cell in those pixels is the glyph painter's. Only the cells are painted: the background
// behind them is the caller's.
class TextPainter {
public:
    struct Colors {
        QColor text;
        QColor background;
    };

    // The lines and display columns to paint: the cell of line firstLine, display column
    // leftColumn goes to (0, 0); a TAB that starts left of it is painted from where it starts.
    struct Area {
        std::size_t firstLine = 0;
        std::size_t lines = 0;
        std::size_t leftColumn = 0;
        std::size_t columns = 0;
    };

    TextPainter(const TextDocument& buffer, const GlyphPainter& glyphs, Colors colors)
        : m_buffer(buffer), m_glyphs(glyphs), m_colors(colors)
    {}

    // Offsets [first, end) are painted inverted: text colour behind, background colour on top.
    void setSelection(std::size_t first, std::size_t end)
    {
        m_selFirst = first;
        m_selEnd = end;
    }

    // The cells of ANSI art behind the text (line l its row l, character column c its column c):
    // each cell is painted in its own text and background colours, a selected one with the two
    // swapped, and the colours given above are not used. The screen must outlive the painter.
    void setCells(const AnsiScreen* cells) { m_cells = cells; }

    void paint(QPainter& painter, const Area& area) const;

    // One shown row: characters [first, end) of a line, the row's first cell at display column
    // indent (a wrapped line's continuation); its other cells follow the line's own columns.
    struct Row {
        std::size_t line = 0;
        std::size_t first = 0;
        std::size_t end = 0;
        std::size_t indent = 0;
    };
    // Paints rows[i] at the i-th row from the top; display column leftColumn of every row goes
    // to x = 0.
    void paintRows(QPainter& painter, const std::vector<Row>& rows, std::size_t leftColumn,
                   std::size_t columns) const;

private:
    void paintCellRows(QPainter& painter, const std::vector<Row>& rows, std::size_t leftColumn,
                       std::size_t columns) const;

    const TextDocument& m_buffer;
    const GlyphPainter& m_glyphs;
    Colors m_colors;
    std::size_t m_selFirst = 0;
    std::size_t m_selEnd = 0;
    const AnsiScreen* m_cells = nullptr;
};

} // namespace quellmir
