// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/SvgPaintDevice.h"

#include "view/OutlineFit.h"

#include <QFont>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quellmir {

namespace {

// The fonts a viewer of the file may have, the one the view uses first.
constexpr const char* kFontStack =
    "'DejaVu Sans Mono','Liberation Mono','Cascadia Mono',Consolas,Menlo,'Courier New',monospace";

// A coordinate as short as it stays exact to a thousandth of a pixel.
void appendNumber(QByteArray& out, qreal value)
{
    const qreal rounded = std::round(value);
    if (std::abs(value - rounded) < 1e-4) {
        out += QByteArray::number(static_cast<qlonglong>(rounded));
        return;
    }
    QByteArray number = QByteArray::number(value, 'f', 3);
    while (number.endsWith('0'))
        number.chop(1);
    out += number;
}

QByteArray colorAttributes(const char* attribute, const QColor& color)
{
    QByteArray out =
        QByteArray(" ") + attribute + "=\"" + color.name(QColor::HexRgb).toLatin1() + '"';
    if (color.alpha() != 255) {
        out += QByteArray(" ") + attribute + "-opacity=\"";
        appendNumber(out, color.alphaF());
        out += '"';
    }
    return out;
}

} // namespace

// Gathers what a painter draws; the device writes it out.
class SvgPaintEngine : public QPaintEngine {
public:
    SvgPaintEngine() : QPaintEngine(PaintEngineFeatures(AllFeatures) & ~PerspectiveTransform) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override
    {
        flushRects();
        return true;
    }
    Type type() const override { return static_cast<Type>(User + 1); }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyBrushOrigin)
            m_brushOrigin = state.brushOrigin();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
        if (dirty & DirtyOpacity)
            m_opacity = state.opacity();
        if (dirty & DirtyFont)
            m_font = state.font();
    }

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawRect(rects[i]);
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawRect(QRectF(rects[i]));
    }

    void drawPath(const QPainterPath& path) override
    {
        if (const QByteArray fill = fillPaint(); !fill.isEmpty())
            addPath(path, fill);
        strokePath(path);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode) {
            strokePath(path);
            return;
        }
        path.closeSubpath();
        drawPath(path);
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.isEmpty())
            return;
        const QPointF origin = m_transform.map(at);
        const QFont font = item.font();
        const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
        QByteArray element = "<text x=\"";
        appendNumber(element, origin.x());
        element += "\" y=\"";
        appendNumber(element, origin.y());
        element += "\" font-family=\"" + font.family().toHtmlEscaped().toUtf8() + "\" font-size=\"";
        appendNumber(element, size * m_transform.m22());
        element += '"' + colorAttributes("fill", withOpacity(m_pen.color())) + '>';
        for (const char32_t character : text.toStdU32String())
            SvgPaintDevice::appendEscaped(element, character);
        m_others += element + "</text>\n";
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    // What was drawn, as elements; appended, since the picture may be tens of megabytes.
    void appendContent(QByteArray& out) const
    {
        out.reserve(out.size() + size() + 256);
        if (!m_patterns.isEmpty())
            out += "<defs>\n" + m_patterns + "</defs>\n";
        for (const Fill& fill : m_fills) {
            out += "<path";
            out += fill.paint;
            out += " d=\"";
            out += fill.data;
            out += "\"/>\n";
        }
        out += m_others;
    }

    qsizetype size() const
    {
        qsizetype total = m_others.size() + m_patterns.size();
        for (const Fill& fill : m_fills)
            total += fill.data.size() + 64;
        return total;
    }

private:
    // One paint's rectangles, the last one held back while the next may extend it.
    struct Fill {
        // The fill's attributes: a colour, or a pattern's reference.
        QByteArray paint;
        QByteArray data;
        QRectF pending;
    };

    QColor withOpacity(QColor color) const
    {
        color.setAlphaF(static_cast<float>(color.alphaF() * m_opacity));
        return color;
    }

    // The attributes that fill with the brush; empty for a brush that draws nothing.
    QByteArray fillPaint()
    {
        if (m_brush.style() == Qt::TexturePattern)
            return patternPaint();
        if (m_brush.style() == Qt::NoBrush || m_brush.color().alpha() == 0)
            return {};
        return colorAttributes("fill", withOpacity(m_brush.color()));
    }

    // A picture brush (a dithered shade's tile) as an SVG pattern: the tile's pixels as squares
    // of their colours, laid from the brush origin as a painter lays it, so that it runs on across
    // cells as on screen and a renderer draws the same pixels at the picture's own size. Each
    // tile in each place is defined once, however many cells it fills.
    QByteArray patternPaint()
    {
        const QImage tile = m_brush.textureImage();
        // Where the tile's corner falls and how it is scaled: the brush's own transform, then the
        // origin, then the painter's, as Qt's raster engine lays a texture.
        QTransform place = m_brush.transform() *
                           QTransform::fromTranslate(m_brushOrigin.x(), m_brushOrigin.y()) *
                           m_transform;
        // Tiles repeat: laid from each cell's corner, on a grid of the tile's size, they are one
        // pattern.
        if (place.type() == QTransform::TxTranslate && !tile.isNull()) {
            const auto within = [](qreal offset, int period) {
                const qreal rest = std::fmod(offset, qreal(period));
                return rest < 0 ? rest + period : rest;
            };
            place = QTransform::fromTranslate(within(place.dx(), tile.width()),
                                              within(place.dy(), tile.height()));
        }
        QByteArray key = QByteArray::number(tile.cacheKey());
        for (const qreal value :
             {place.m11(), place.m12(), place.m21(), place.m22(), place.dx(), place.dy()}) {
            key += ' ';
            appendNumber(key, value);
        }
        auto found = m_patternIds.constFind(key);
        if (found == m_patternIds.constEnd()) {
            const QByteArray content = patternContent(tile, place);
            if (content.isEmpty())
                return {};
            auto same = m_patternIds.constFind(content);
            if (same == m_patternIds.constEnd()) {
                const QByteArray id = "s" + QByteArray::number(++m_patternCount);
                m_patterns += "<pattern id=\"" + id + '"' + content + "</pattern>\n";
                same = m_patternIds.insert(content, id);
            }
            found = m_patternIds.insert(key, *same);
        }
        QByteArray paint = " fill=\"url(#" + *found + ")\"";
        if (m_opacity < 1) {
            paint += " fill-opacity=\"";
            appendNumber(paint, m_opacity);
            paint += '"';
        }
        return paint;
    }

    // A pattern's attributes and its squares, one path for each colour of the tile; empty for a
    // tile with nothing to draw.
    static QByteArray patternContent(const QImage& image, const QTransform& place)
    {
        const QImage tile = image.convertToFormat(QImage::Format_ARGB32);
        if (tile.isNull() || tile.width() == 0 || tile.height() == 0)
            return {};
        std::vector<std::pair<QRgb, QByteArray>> colours;
        for (int y = 0; y < tile.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
            for (int x = 0; x < tile.width();) {
                const QRgb pixel = row[x];
                int end = x + 1;
                while (end < tile.width() && row[end] == pixel)
                    ++end;
                if (qAlpha(pixel) != 0) {
                    auto colour = std::find_if(colours.begin(), colours.end(),
                                               [pixel](const auto& c) { return c.first == pixel; });
                    if (colour == colours.end())
                        colour = colours.insert(colours.end(), {pixel, {}});
                    QByteArray& d = colour->second;
                    d += 'M' + QByteArray::number(x) + ' ' + QByteArray::number(y) + 'h' +
                         QByteArray::number(end - x) + "v1h" + QByteArray::number(x - end) + 'z';
                }
                x = end;
            }
        }
        if (colours.empty())
            return {};
        QByteArray out = " patternUnits=\"userSpaceOnUse\" width=\"" +
                         QByteArray::number(tile.width()) + "\" height=\"" +
                         QByteArray::number(tile.height()) + '"';
        if (place.isTranslating() && !place.isScaling() && !place.isRotating()) {
            out += " x=\"";
            appendNumber(out, place.dx());
            out += "\" y=\"";
            appendNumber(out, place.dy());
            out += '"';
        } else if (!place.isIdentity()) {
            out += " patternTransform=\"matrix(";
            const qreal values[] = {place.m11(), place.m12(), place.m21(),
                                    place.m22(), place.dx(),  place.dy()};
            for (std::size_t i = 0; i < std::size(values); ++i) {
                if (i > 0)
                    out += ' ';
                appendNumber(out, values[i]);
            }
            out += ")\"";
        }
        out += ">\n";
        for (const auto& [pixel, d] : colours)
            out +=
                "<path" + colorAttributes("fill", QColor::fromRgba(pixel)) + " d=\"" + d + "\"/>\n";
        return out;
    }

    void drawRect(const QRectF& rect)
    {
        if (m_transform.isRotating()) {
            QPainterPath path;
            path.addRect(rect);
            drawPath(path);
            return;
        }
        if (const QByteArray fill = fillPaint(); !fill.isEmpty())
            addRect(m_transform.mapRect(rect).normalized(), fill);
        if (m_pen.style() != Qt::NoPen) {
            QPainterPath path;
            path.addRect(rect);
            strokePath(path);
        }
    }

    Fill& fillOf(const QByteArray& paint)
    {
        auto found = m_fillIndex.constFind(paint);
        if (found == m_fillIndex.constEnd()) {
            found = m_fillIndex.insert(paint, static_cast<int>(m_fills.size()));
            m_fills.push_back({paint, {}, {}});
        }
        return m_fills[static_cast<std::size_t>(*found)];
    }

    void addRect(const QRectF& rect, const QByteArray& paint)
    {
        if (rect.isEmpty())
            return;
        Fill& fill = fillOf(paint);
        // A run of cells along a row becomes one rectangle.
        if (!fill.pending.isEmpty() && fill.pending.top() == rect.top() &&
            fill.pending.height() == rect.height() && fill.pending.right() == rect.left()) {
            fill.pending.setRight(rect.right());
            return;
        }
        writeRect(fill);
        fill.pending = rect;
    }

    static void writeRect(Fill& fill)
    {
        const QRectF& r = fill.pending;
        if (r.isEmpty())
            return;
        QByteArray& d = fill.data;
        d += 'M';
        appendNumber(d, r.x());
        d += ' ';
        appendNumber(d, r.y());
        d += 'h';
        appendNumber(d, r.width());
        d += 'v';
        appendNumber(d, r.height());
        d += 'h';
        appendNumber(d, -r.width());
        d += 'z';
        fill.pending = QRectF();
    }

    void flushRects()
    {
        for (Fill& fill : m_fills)
            writeRect(fill);
    }

    void strokePath(const QPainterPath& path)
    {
        if (m_pen.style() == Qt::NoPen || m_pen.color().alpha() == 0)
            return;
        QPainterPathStroker stroker(m_pen);
        // A cosmetic pen is one pixel wide whatever the scale.
        if (m_pen.isCosmetic())
            stroker.setWidth(std::max<qreal>(m_pen.widthF(), 1.0) /
                             std::max<qreal>(m_transform.m11(), 1e-9));
        QPainterPath outline = stroker.createStroke(path);
        outline.setFillRule(Qt::WindingFill);
        addPath(outline, colorAttributes("fill", withOpacity(m_pen.color())));
    }

    void addPath(const QPainterPath& path, const QByteArray& paint)
    {
        const QPainterPath mapped = m_transform.map(path);
        QByteArray d;
        for (int i = 0; i < mapped.elementCount(); ++i) {
            const QPainterPath::Element element = mapped.elementAt(i);
            switch (element.type) {
            case QPainterPath::MoveToElement:
                if (i > 0)
                    d += 'z';
                d += 'M';
                break;
            case QPainterPath::LineToElement:
                d += 'L';
                break;
            case QPainterPath::CurveToElement:
                d += 'C';
                break;
            case QPainterPath::CurveToDataElement:
                d += ' ';
                break;
            }
            appendNumber(d, element.x);
            d += ' ';
            appendNumber(d, element.y);
        }
        if (d.isEmpty())
            return;
        m_others += "<path" + paint;
        if (path.fillRule() == Qt::OddEvenFill)
            m_others += " fill-rule=\"evenodd\"";
        m_others += " d=\"" + d + "z\"/>\n";
    }

    QBrush m_brush;
    QPointF m_brushOrigin;
    QPen m_pen;
    QFont m_font;
    QTransform m_transform;
    qreal m_opacity = 1.0;
    std::vector<Fill> m_fills;
    QHash<QByteArray, int> m_fillIndex;
    QByteArray m_others;
    // The <pattern> elements, and their ids by the tile and place they were made for and by
    // their content, so that one pattern serves every cell of its shade and colour.
    QByteArray m_patterns;
    QHash<QByteArray, QByteArray> m_patternIds;
    int m_patternCount = 0;
};

void SvgPaintDevice::appendEscaped(QByteArray& out, char32_t character)
{
    switch (character) {
    case U'&':
        out += "&amp;";
        return;
    case U'<':
        out += "&lt;";
        return;
    case U'>':
        out += "&gt;";
        return;
    default:
        break;
    }
    // Characters XML 1.0 does not allow, even as references (the C0 controls but TAB, LF and CR,
    // lone surrogates, U+FFFE and U+FFFF), stand as the replacement character.
    const bool allowed = character == 0x9 || character == 0xA || character == 0xD ||
                         (character >= 0x20 && character < 0xD800) ||
                         (character >= 0xE000 && character < 0xFFFE) ||
                         (character >= 0x10000 && character <= 0x10FFFF);
    const char32_t shown = allowed ? character : U'\uFFFD';
    out += QString::fromUcs4(&shown, 1).toUtf8();
}

void SvgPaintDevice::appendEscaped(QByteArray& out, const QString& text)
{
    // By code point: a lone surrogate (a file name's byte that is no UTF-8) is one of its own.
    for (const char32_t character : text.toUcs4())
        appendEscaped(out, character);
}

SvgPaintDevice::SvgPaintDevice(QSize size)
    : m_size(size.expandedTo(QSize(1, 1))), m_engine(std::make_unique<SvgPaintEngine>())
{}

SvgPaintDevice::~SvgPaintDevice() = default;

QPaintEngine* SvgPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int SvgPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    // A pixel is a 96th of an inch, as CSS has it.
    case PdmWidthMM:
        return static_cast<int>(std::lround(m_size.width() * 25.4 / 96));
    case PdmHeightMM:
        return static_cast<int>(std::lround(m_size.height() * 25.4 / 96));
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

void SvgPaintDevice::drawCharacters(qreal top, QSizeF cell, const std::vector<qreal>& cells,
                                    const std::u32string& characters, const QColor& color)
{
    if (!m_keepText || characters.empty())
        return;
    if (cell != m_textCell) {
        // The view's font fitted to the cell as the view fits it, at the exact size rather
        // than in whole pixels: a scalable picture keeps the fraction.
        const OutlineFit fit = fitOutlineFont(cell, OutlineSizing::Exact);
        m_fontSize = fit.size;
        m_baseline = fit.baseline(cell);
        m_glyphInset = fit.inset(cell);
        m_letterSpacing = cell.width() - fit.advance * fit.size;
        m_textCell = cell;
    }
    // A text element for each run of neighbouring cells, placed at its first: not every
    // renderer takes a position for each character, and the font's spacing (see appendElement())
    // makes each character's advance a cell.
    const QByteArray fill = colorAttributes("fill", color);
    const QByteArray y = [&] {
        QByteArray number;
        appendNumber(number, top + m_baseline);
        return number;
    }();
    for (std::size_t first = 0; first < cells.size();) {
        std::size_t end = first + 1;
        while (end < cells.size() && std::abs(cells[end] - cells[end - 1] - cell.width()) < 1e-6)
            ++end;
        m_text += "<text" + fill + " x=\"";
        appendNumber(m_text, cells[first] + m_glyphInset);
        m_text += "\" y=\"" + y + "\">";
        for (std::size_t i = first; i < end; ++i)
            appendEscaped(m_text, characters[i]);
        m_text += "</text>\n";
        first = end;
    }
}

void SvgPaintDevice::appendElement(QByteArray& out, const QByteArray& attributes,
                                   const QString& title) const
{
    out.reserve(out.size() + m_engine->size() + m_text.size() + 1024);
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
    out += QByteArray::number(m_size.width()) + ' ' + QByteArray::number(m_size.height()) + "\" ";
    out += attributes + ">\n";
    if (!title.isEmpty()) {
        out += "<title>";
        appendEscaped(out, title);
        out += "</title>\n";
    }
    m_engine->appendContent(out);
    if (!m_text.isEmpty()) {
        out += "<g font-family=\"";
        out += kFontStack;
        out += "\" font-size=\"";
        appendNumber(out, m_fontSize);
        out += "\" letter-spacing=\"";
        appendNumber(out, m_letterSpacing);
        out += "\">\n";
        out += m_text;
        out += "</g>\n";
    }
    out += "</svg>\n";
}

QByteArray SvgPaintDevice::document(const QString& title) const
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    appendElement(out,
                  "width=\"" + QByteArray::number(m_size.width()) + "\" height=\"" +
                      QByteArray::number(m_size.height()) + '"',
                  title);
    return out;
}

} // namespace quellmir
