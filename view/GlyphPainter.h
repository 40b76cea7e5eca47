// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/GlyphStyle.h"
#include "view/RasterFonts.h"
#include "view/TextLook.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QSize>
#include <QVector>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace quellmir {

class PixelFont;

// Draws the DOS glyphs of bytes into the cells of a grid, on any painter (a widget, an image, a
// printer). Everything here is in device pixels: the caller sets up its painter so that one unit
// is one device pixel and cell corners fall on whole pixels.
//
// In the raster look every glyph is the bitmap font's, scaled to fill the cell: font pixel i of a
// row covers device pixels [floor(i * W / w), floor((i + 1) * W / w)) of a cell W wide for a font
// w wide, and the same down the rows, so at whole multiples each font pixel is a square and in
// between some are a pixel wider or taller than others; never smoothed. The full block and the
// single and double frame lines are shapes computed from the cell, the same in every cell, so
// that neighbouring cells join without a gap or an overlap at any size; the lines lie where the
// font's own ─ ═ │ ║ do, so at the font's own size they are its pixels. In the outline look, or
// where the bitmap font has no glyph or is larger than the cell, the blocks, shades and the DOS
// pictures that fill their cell (◘ ◙ ► ◄ ▬ ▲ ▼ ■) are shapes of the cell too, and the other glyphs
// come from a fixed-pitch outline font scaled to fit the cell.
class GlyphPainter {
public:
    // Font glyphs of one colour, gathered so that a whole screen of them goes out in one run.
    class Batch {
    public:
        bool isEmpty() const
        {
            return m_indexes.isEmpty() && m_fallbacks.isEmpty() && m_bitmaps.isEmpty();
        }

    private:
        friend class GlyphPainter;
        QVector<quint32> m_indexes;
        QVector<QPointF> m_positions;
        // Characters the font lacks, drawn through Qt's font fallback.
        QList<std::pair<QPointF, QString>> m_fallbacks;
        // Bitmap glyphs: the cell's top left corner and the byte.
        QVector<std::pair<QPoint, unsigned char>> m_bitmaps;
    };

    // Starts with the raster look, the look's shades and the default bitmap font.
    GlyphPainter();
    ~GlyphPainter();

    const GlyphStyle& style() const { return m_style; }
    // Reads the style's font when it differs from the one in use (see RasterFonts::load()).
    void setStyle(const GlyphStyle& style);
    TextLook look() const { return m_style.look; }
    void setLook(TextLook look);
    // The shades drawn: the chosen ones, or the look's.
    Shades shades() const { return m_style.shadesInUse(); }
    void setShades(Shades shades) { m_style.shades = shades; }
    // The bitmap font of the raster look and the dithered shades, in place of the style's; with
    // none every glyph comes from the outline font and shades are flat.
    void setRasterFont(std::shared_ptr<const PixelFont> font);
    // The bitmap font in use (null for none) and which font it is, the style's or its fallback.
    const std::shared_ptr<const PixelFont>& rasterFont() const { return m_raster; }
    const RasterFonts::Loaded& loadedFont() const { return m_loaded; }
    // The bitmap font's glyph size in pixels, or 8x16 without one: what the cell is made from.
    QSize fontCell() const;
    // Whether text glyphs come from the bitmap font: the raster look, with the font at hand and a
    // cell at least its size.
    bool drawsRaster() const { return m_style.look == TextLook::Raster && m_rasterFits; }

    // The cell in device pixels. A view sets it when it first paints and knows its cell. The
    // outline font is loaded when a glyph first needs it, at the pixel size that fits the cell.
    QSize cellSize() const { return m_cell; }
    void setCellSize(QSize cell);

    // Whether the byte is drawn as a shape (blocks, shades, frame lines, the cell-filling
    // pictures) rather than from a font. TAB, blank, NUL and 255 are neither: they leave the cell
    // empty.
    static bool isShape(unsigned char byte);

    // Fills the shape of byte into the cell at topLeft; the cell's background is left as it is.
    // Drawing raster, the half blocks, the pictures and dithered shades are the font's glyphs.
    void drawShape(QPainter& painter, QPoint topLeft, unsigned char byte,
                   const QColor& color) const;

    // Queues the font glyph of byte for the cell at topLeft; a byte with no visible glyph queues
    // nothing.
    void addGlyph(Batch& batch, QPoint topLeft, unsigned char byte) const;
    // Queues a character of a decoded text that code page 437 lacks, or any character of a text
    // that goes out as text: from the outline font, or from whichever font has it.
    void addCharacter(Batch& batch, QPoint topLeft, char32_t character) const;
    // Draws the queued glyphs in color and empties the batch.
    void drawBatch(QPainter& painter, Batch& batch, const QColor& color) const;

    // The family the font glyphs come from.
    static constexpr const char* kFontFamily = "DejaVu Sans Mono";

private:
    // The bitmap glyphs of the 256 bytes and the dither patterns in one colour, filling the cell:
    // painting them is a copy of pixels.
    struct Inks {
        QRgb color;
        // Glyph of byte b at x = b times the cell's width.
        QImage glyphs;
        // A cell's worth of each shade's pattern; at the font's own pixels in a cell smaller than
        // the font.
        std::array<QBrush, 3> shades;
    };

    void updateRaster();
    void loadFont() const;
    // Throws std::bad_alloc when the memory for the glyphs cannot be had. Without their picture
    // (see glyphsByRectangles) for cells too large for one.
    const Inks& inks(const QColor& color) const;
    // Whether the bitmap glyphs are too large to keep as a picture, and are filled as rectangles.
    bool glyphsByRectangles() const;
    void drawBitmapRectangles(QPainter& painter, QPoint topLeft, unsigned char byte,
                              const QColor& color) const;
    void drawFrame(QPainter& painter, QPoint topLeft, unsigned char byte,
                   const QColor& color) const;
    void drawPicture(QPainter& painter, QPoint topLeft, unsigned char byte,
                     const QColor& color) const;
    bool drawDither(QPainter& painter, const QRect& cell, unsigned char byte,
                    const QColor& color) const;

    QSize m_cell{8, 16};
    GlyphStyle m_style;
    RasterFonts::Loaded m_loaded;
    std::shared_ptr<const PixelFont> m_raster;
    // Whether the bitmap font is at hand and no larger than the cell.
    bool m_rasterFits = false;
    // Device pixel edges of the font's columns and rows in a cell: font pixel x, y covers
    // [m_columnEdges[x], m_columnEdges[x + 1]) x [m_rowEdges[y], m_rowEdges[y + 1]).
    std::vector<int> m_columnEdges;
    std::vector<int> m_rowEdges;
    // Where the font's own frame lines (│ ║ and ─ ═) sit across the cell, spread as its pixels:
    // from and to of the single line, then of a double pair's two, in device pixels; none for a
    // font without such lines or one larger than the cell.
    std::optional<std::array<int, 6>> m_fontColumns;
    std::optional<std::array<int, 6>> m_fontRows;
    // Whether the font has a visible glyph for each byte.
    std::array<bool, 256> m_rasterGlyphs{};
    // A few colours' worth, the last used first: a view paints in two.
    mutable std::vector<Inks> m_inks;

    // The outline font, loaded for m_cell on first use.
    mutable bool m_fontLoaded = false;
    mutable QRawFont m_font;
    // From a cell's top left corner to the glyph's origin on the baseline.
    mutable QPointF m_glyphOffset;
    // Glyph index of each byte in m_font; 0 for none.
    mutable std::array<quint32, 256> m_glyphs{};
    // The same family at the same size, for characters m_font lacks.
    mutable QFont m_fallbackFont;
    mutable QHash<char32_t, quint32> m_characterGlyphs;
};

} // namespace quellmir
