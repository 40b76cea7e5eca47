// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/OutlineFit.h"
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
#include <vector>

class QPainter;

namespace quellmir {

class PsfFont;

// Draws the DOS glyphs of bytes into the cells of a grid, on any painter (a widget, an image, a
// printer). Everything here is in device pixels: the caller sets up its painter so that one unit
// is one device pixel and cell corners fall on whole pixels.
//
// Blocks, shades, the single and double frame lines and the DOS pictures that fill their cell
// (◘ ◙ ► ◄ ▬ ▲ ▼ ■) are shapes computed from the cell size, the same in every cell, so that
// neighbouring cells join without a gap or an overlap at any size. Every other glyph comes from
// a font: in the raster look from the bitmap console font, each pixel a square of whole device
// pixels, centred in the cell; in the outline look, or where the bitmap font has no glyph or is
// larger than the cell, from a fixed-pitch outline font scaled to fit the cell.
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

    // The bitmap font's file name, looked for in a folder fonts/ beside the executable, then
    // among the system's console fonts.
    static constexpr const char* kRasterFontFile = "default8x16.psf.gz";
    static constexpr const char* kSystemFontFolder = "/usr/share/consolefonts";
    // The bitmap font from there, read once; null when there is none.
    static std::shared_ptr<const PsfFont> defaultRasterFont();

    // Starts with the raster look, flat shades and the default bitmap font.
    GlyphPainter();
    ~GlyphPainter();

    TextLook look() const { return m_look; }
    void setLook(TextLook look);
    Shades shades() const { return m_shades; }
    void setShades(Shades shades) { m_shades = shades; }
    // The bitmap font of the raster look and the dithered shades; with none every glyph comes
    // from the outline font and shades are flat.
    void setRasterFont(std::shared_ptr<const PsfFont> font);
    // Whether text glyphs come from the bitmap font: the raster look, with the font at hand and a
    // cell at least its size.
    bool drawsRaster() const { return m_look == TextLook::Raster && m_scale > 0; }

    // The cell in device pixels. A view sets it when it first paints and knows its cell. The
    // outline font is loaded when a glyph first needs it, at the pixel size that fits the cell.
    QSize cellSize() const { return m_cell; }
    void setCellSize(QSize cell);

    // Whether the byte is drawn as a shape (blocks, shades, frame lines, the cell-filling
    // pictures) rather than from a font. TAB, blank, NUL and 255 are neither: they leave the cell
    // empty.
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
    static constexpr const char* kFontFamily = kOutlineFontFamily;

private:
    // The bitmap glyphs of the 256 bytes and the dither patterns in one colour, at the cell's
    // scale: painting them is a copy of pixels.
    struct Inks {
        QRgb color;
        // Glyph of byte b at x = b times the glyph's width.
        QImage glyphs;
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
    TextLook m_look = TextLook::Raster;
    Shades m_shades = Shades::Flat;
    std::shared_ptr<const PsfFont> m_raster;
    // How many device pixels a side of a bitmap pixel takes, the largest whole number for which
    // a glyph fits the cell; 0 when there is no bitmap font or it is larger than the cell.
    int m_scale = 0;
    // A bitmap glyph in device pixels.
    QSize m_rasterGlyph;
    // From a cell's top left corner to its bitmap glyph's.
    QPoint m_rasterOffset;
    // Glyph of each byte in the bitmap font; -1 for none.
    std::array<int, 256> m_rasterGlyphs{};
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
