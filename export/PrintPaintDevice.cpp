// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/PrintPaintDevice.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace quellmir {

// Gathers the fills a painter draws; the device draws them again.
class PrintPaintEngine : public QPaintEngine {
public:
    explicit PrintPaintEngine(const QColor& paper)
        : QPaintEngine(PaintEngineFeatures(AllFeatures) & ~PerspectiveTransform), m_paper(paper)
    {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override
    {
        for (Fill& fill : m_fills)
            flush(fill);
        return true;
    }
    Type type() const override { return static_cast<Type>(User + 2); }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyBrushOrigin)
            m_brushOrigin = state.brushOrigin();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
        if (dirty & DirtyOpacity)
            m_opacity = state.opacity();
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
        if (const auto brush = fillBrush())
            m_others.push_back({m_transform.map(path), *brush});
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            return;
        QPainterPath path;
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        path.closeSubpath();
        drawPath(path);
    }

    // Text comes as characters (PrintPaintDevice::drawCharacters), never as text items.
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawOn(QPainter& painter) const
    {
        painter.save();
        painter.setPen(Qt::NoPen);
        // The shapes' edges are whole device pixels; smoothing would only blur them.
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const Fill& fill : m_fills) {
            painter.setBrushOrigin(fill.origin);
            painter.fillPath(fill.path, fill.brush);
        }
        painter.setBrushOrigin(0, 0);
        for (const auto& [path, brush] : m_others)
            painter.fillPath(path, brush);
        painter.restore();
    }

private:
    // The rectangles of one fill, the last one held back while the next may extend it.
    struct Fill {
        QBrush brush;
        QPointF origin;
        QPainterPath path;
        QRectF pending;
    };

    // The brush as the page gets it: a colour's alpha (and the painter's opacity) mixed with the
    // paper, a pattern's tile laid on the paper (one tile for each pattern, so that a PDF holds
    // each once). None for a brush that draws nothing.
    std::optional<QBrush> fillBrush()
    {
        if (m_brush.style() == Qt::TexturePattern) {
            const qint64 key = m_brush.textureImage().cacheKey();
            auto found = m_tiles.constFind(key);
            if (found == m_tiles.constEnd()) {
                const QImage pattern = m_brush.textureImage();
                QImage tile(pattern.size(), QImage::Format_RGB32);
                tile.fill(m_paper);
                QPainter(&tile).drawImage(0, 0, pattern);
                found = m_tiles.insert(key, QBrush(tile));
            }
            return *found;
        }
        if (m_brush.style() != Qt::SolidPattern)
            return std::nullopt;
        const QColor color = m_brush.color();
        const qreal alpha = color.alphaF() * m_opacity;
        if (alpha <= 0)
            return std::nullopt;
        const auto mix = [alpha](int ink, int paper) {
            return static_cast<int>(std::lround(ink * alpha + paper * (1 - alpha)));
        };
        return QBrush(QColor(mix(color.red(), m_paper.red()), mix(color.green(), m_paper.green()),
                             mix(color.blue(), m_paper.blue())));
    }

    Fill& fillOf(const QBrush& brush)
    {
        const bool texture = brush.style() == Qt::TexturePattern;
        QPointF origin = texture ? m_transform.map(m_brushOrigin) : QPointF();
        // Tiles repeat: laid from each cell's corner, on a grid of the tile's size, they are one
        // fill, and the page holds one path for it rather than one for each cell.
        if (texture && m_transform.type() <= QTransform::TxTranslate) {
            const QSize tile = brush.textureImage().size();
            const auto within = [](qreal offset, int period) {
                if (period <= 0)
                    return offset;
                const qreal rest = std::fmod(offset, qreal(period));
                return rest < 0 ? rest + period : rest;
            };
            origin = QPointF(within(origin.x(), tile.width()), within(origin.y(), tile.height()));
        }
        for (Fill& fill : m_fills) {
            if (fill.brush.style() != brush.style() || fill.origin != origin)
                continue;
            if (texture ? fill.brush.textureImage().cacheKey() == brush.textureImage().cacheKey()
                        : fill.brush.color() == brush.color())
                return fill;
        }
        QPainterPath path;
        // Where two rectangles overlap (the arms of a frame crossing) both count as one.
        path.setFillRule(Qt::WindingFill);
        m_fills.push_back({brush, origin, path, {}});
        return m_fills.back();
    }

    void drawRect(const QRectF& rect)
    {
        if (m_transform.type() > QTransform::TxScale) {
            QPainterPath path;
            path.addRect(rect);
            drawPath(path);
            return;
        }
        const auto brush = fillBrush();
        const QRectF mapped = m_transform.mapRect(rect).normalized();
        if (!brush || mapped.isEmpty())
            return;
        Fill& fill = fillOf(*brush);
        // A run of cells along a row becomes one rectangle.
        if (!fill.pending.isEmpty() && fill.pending.top() == mapped.top() &&
            fill.pending.height() == mapped.height() && fill.pending.right() == mapped.left()) {
            fill.pending.setRight(mapped.right());
            return;
        }
        flush(fill);
        fill.pending = mapped;
    }

    static void flush(Fill& fill)
    {
        if (!fill.pending.isEmpty())
            fill.path.addRect(fill.pending);
        fill.pending = QRectF();
    }

    QColor m_paper;
    QBrush m_brush;
    QPointF m_brushOrigin;
    QTransform m_transform;
    qreal m_opacity = 1.0;
    std::vector<Fill> m_fills;
    std::vector<std::pair<QPainterPath, QBrush>> m_others;
    // Opaque tiles by the cache key of the pattern they were made from.
    QHash<qint64, QBrush> m_tiles;
};

PrintPaintDevice::PrintPaintDevice(QSize size, int dpi, const QColor& paper)
    : m_size(size.expandedTo(QSize(1, 1))), m_dpi(std::max(1, dpi)), m_paper(paper),
      m_engine(std::make_unique<PrintPaintEngine>(paper))
{}

PrintPaintDevice::~PrintPaintDevice() = default;

QPaintEngine* PrintPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int PrintPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return static_cast<int>(std::lround(m_size.width() * 25.4 / m_dpi));
    case PdmHeightMM:
        return static_cast<int>(std::lround(m_size.height() * 25.4 / m_dpi));
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

void PrintPaintDevice::drawCharacters(qreal top, QSizeF, const std::vector<qreal>& cells,
                                      const std::u32string& characters, const QColor& color)
{
    const int y = static_cast<int>(std::lround(top));
    for (std::size_t i = 0; i < characters.size(); ++i)
        m_characters.push_back(
            {QPoint(static_cast<int>(std::lround(cells[i])), y), characters[i], color.rgba()});
}

void PrintPaintDevice::drawShapeCharacters(qreal top, QSizeF cell, const std::vector<qreal>& cells,
                                           const std::u32string& characters)
{
    drawCharacters(top, cell, cells, characters, m_paper);
    // Apart from the text: they go under the shapes.
    std::move(m_characters.end() - static_cast<std::ptrdiff_t>(characters.size()),
              m_characters.end(), std::back_inserter(m_shapeCharacters));
    m_characters.resize(m_characters.size() - characters.size());
}

void PrintPaintDevice::drawOn(QPainter& painter, const GlyphPainter& glyphs) const
{
    // The shapes' characters first, in the paper's colour: the shapes drawn over them hide
    // them, and where a shape leaves its cell's paper they paint the paper on itself.
    drawGlyphs(painter, glyphs, m_shapeCharacters);
    m_engine->drawOn(painter);
    drawGlyphs(painter, glyphs, m_characters);
}

void PrintPaintDevice::drawGlyphs(QPainter& painter, const GlyphPainter& glyphs,
                                  const std::vector<Character>& characters)
{
    // One batch of glyphs for each colour: a printed page has one, the text's.
    std::vector<std::pair<QRgb, GlyphPainter::Batch>> batches;
    for (const Character& shown : characters) {
        auto batch = std::find_if(batches.begin(), batches.end(),
                                  [&](const auto& b) { return b.first == shown.color; });
        if (batch == batches.end())
            batch = batches.insert(batches.end(), {shown.color, {}});
        glyphs.addCharacter(batch->second, shown.cell, shown.character);
    }
    for (auto& [color, batch] : batches)
        glyphs.drawBatch(painter, batch, QColor::fromRgba(color));
}

} // namespace quellmir
