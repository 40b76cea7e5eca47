// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/TextPainter.h"

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <memory>

namespace quellmir {

class SvgPaintEngine;

// A paint device that makes an SVG picture of the art, so that the text painter's own drawing
// (no second renderer) becomes a file that scales: one unit is one pixel of the picture.
//
// Rectangles go into one path per fill colour, in the order of each colour's first use, so a
// renderer draws neighbouring blocks of one colour as one shape and never shows a seam between
// them at any scale; the art's fills never overlap a fill of another colour (each cell holds one
// shape on the background), so gathering them changes nothing. Other paths follow in the order
// they were drawn, then the text. Text arrives as characters (CharacterDevice) and goes out as
// <text> in a monospace font, each character at its cell. A picture brush (a dithered shade's
// tile) becomes a <pattern>, defined once for each tile and place, that the rectangles it fills
// refer to. Pictures are not supported.
class SvgPaintDevice : public QPaintDevice, public CharacterDevice {
public:
    explicit SvgPaintDevice(QSize size);
    ~SvgPaintDevice() override;

    // Whether characters go into the picture; a page that shows the text itself leaves them out.
    void setKeepText(bool keep) { m_keepText = keep; }

    QPaintEngine* paintEngine() const override;
    void drawCharacters(qreal top, QSizeF cell, const std::vector<qreal>& cells,
                        const std::u32string& characters, const QColor& color) override;

    // The character as XML text: &, < and > as entities, a character XML does not allow as the
    // replacement character, anything else in UTF-8.
    static void appendEscaped(QByteArray& out, char32_t character);
    static void appendEscaped(QByteArray& out, const QString& text);

    // What was painted as a standalone SVG document with the title.
    QByteArray document(const QString& title) const;

    // What was painted as an <svg> element, with the attributes given (a page gives its size on
    // the page) and a view box of the picture's pixels, the title first inside it where there is
    // one; appended, since the picture may be tens of megabytes.
    void appendElement(QByteArray& out, const QByteArray& attributes, const QString& title) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<SvgPaintEngine> m_engine;
    bool m_keepText = true;
    // The text's font, fitted to the cell when the first characters come.
    QSizeF m_textCell;
    qreal m_fontSize = 0;
    qreal m_baseline = 0;
    qreal m_glyphInset = 0;
    qreal m_letterSpacing = 0;
    QByteArray m_text;
};

} // namespace quellmir
