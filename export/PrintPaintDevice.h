// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/GlyphPainter.h"
#include "view/TextPainter.h"

#include <QColor>
#include <QPaintDevice>
#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

class QPainter;

namespace quellmir {

class PrintPaintEngine;

// A printed page as the text painter draws it, drawn again on the printer as shapes and text:
// a PDF (or the PDF a printer is sent) gets a few paths and searchable characters instead of a
// picture for every glyph. One unit is one device pixel of the printer.
//
// Rectangles of one fill (a colour, or a dithered shade's tile at one origin) become one path, in
// the order of each fill's first use, so that neighbouring blocks are one shape that no renderer
// splits with a seam at any resolution; the art's fills of different colours never overlap
// (each cell holds one shape on the paper), so gathering them changes nothing. A colour with
// alpha (a flat shade) is mixed with the paper's colour first, so the printer gets plain colours.
// Other paths (the DOS pictures) follow in the order they were drawn. Only fills are kept: the
// text painter strokes nothing and draws no pictures. Text arrives as characters (CharacterDevice)
// and goes out in the outline font fitted to the cell, each character at its cell, where a PDF
// reader selects, finds and copies it; the characters of the shapes go under them the same way,
// in the paper's colour (a PDF without transparency, which some printers' filters turn into a
// picture), so that what is copied is the whole text, art and all, in its columns.
class PrintPaintDevice : public QPaintDevice, public CharacterDevice {
public:
    // A page of size device pixels at dpi dots per inch, on paper of the colour.
    PrintPaintDevice(QSize size, int dpi, const QColor& paper);
    ~PrintPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    void drawCharacters(qreal top, QSizeF cell, const std::vector<qreal>& cells,
                        const std::u32string& characters, const QColor& color) override;
    bool keepsShapeCharacters() const override { return true; }
    void drawShapeCharacters(qreal top, QSizeF cell, const std::vector<qreal>& cells,
                             const std::u32string& characters) override;

    // Draws what was painted on painter, set up in the same device pixels, the characters through
    // glyphs (the outline look at the cell the page was painted with).
    void drawOn(QPainter& painter, const GlyphPainter& glyphs) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    struct Character {
        QPoint cell;
        char32_t character;
        QRgb color;
    };

    static void drawGlyphs(QPainter& painter, const GlyphPainter& glyphs,
                           const std::vector<Character>& characters);

    QSize m_size;
    int m_dpi;
    QColor m_paper;
    std::unique_ptr<PrintPaintEngine> m_engine;
    std::vector<Character> m_characters;
    std::vector<Character> m_shapeCharacters;
};

} // namespace quellmir
