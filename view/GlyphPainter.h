#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QSize>
#include <QVector>
#include <array>

class QPainter;

namespace quellmir {

// Draws the DOS glyphs of bytes into the cells of a grid. Everything here is in device pixels:
// the caller sets up its painter so that one unit is one device pixel and cell corners fall on
// whole pixels.
//
// Blocks, shades, the small square and the single and double frame lines are rectangles computed
// from the cell size, the same in every cell, so that neighbouring cells join without a gap or an
// overlap at any size. Every other glyph comes from a fixed-pitch font scaled to fit the cell.
class GlyphPainter {
public:
    // Font glyphs of one colour, gathered so that a whole screen of them goes out in one run.
    class Batch {
    public:
        bool isEmpty() const { return m_indexes.isEmpty(); }

    private:
        friend class GlyphPainter;
        QVector<quint32> m_indexes;
        QVector<QPointF> m_positions;
        // Characters the font lacks, drawn through Qt's font fallback.
        QList<std::pair<QPointF, QString>> m_fallbacks;
    };

    // The cell in device pixels. The font is loaded by the first call, which a view makes when it
    // first paints and knows its cell, and again for every other cell: its pixel size is picked
    // to fit. Until then no font glyphs are drawn.
    QSize cellSize() const { return m_cell; }
    void setCellSize(QSize cell);

    // Whether the byte is drawn as rectangles (blocks, shades, frame lines) rather than from the
    // font. TAB, blank, NUL and 255 are neither: they leave the cell empty.
    static bool isShape(unsigned char byte);

    // Fills the shape of byte into the cell at topLeft; the cell's background is left as it is.
    void drawShape(QPainter& painter, QPoint topLeft, unsigned char byte,
                   const QColor& color) const;

    // Queues the font glyph of byte for the cell at topLeft; a byte with no visible glyph queues
    // nothing.
    void addGlyph(Batch& batch, QPoint topLeft, unsigned char byte) const;
    // Queues a character of a decoded text that code page 437 lacks: from the font, or from
    // whichever font has it.
    void addCharacter(Batch& batch, QPoint topLeft, char32_t character) const;
    // Draws the queued glyphs in color and empties the batch.
    void drawBatch(QPainter& painter, Batch& batch, const QColor& color) const;

    // The family the font glyphs come from.
    static constexpr const char* kFontFamily = "DejaVu Sans Mono";

private:
    void loadFont();
    void drawFrame(QPainter& painter, QPoint topLeft, unsigned char byte,
                   const QColor& color) const;

    QSize m_cell{8, 16};
    QRawFont m_font;
    // From a cell's top left corner to the glyph's origin on the baseline.
    QPointF m_glyphOffset;
    // Glyph index of each byte in m_font; 0 for none.
    std::array<quint32, 256> m_glyphs{};
    // The same family at the same size, for characters m_font lacks.
    QFont m_fallbackFont;
    mutable QHash<char32_t, quint32> m_characterGlyphs;
};

} // namespace quellmir
