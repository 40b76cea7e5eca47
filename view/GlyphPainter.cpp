// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/GlyphPainter.h"

#include "view/Cp437.h"
#include "view/PixelFont.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>

namespace quellmir {

namespace {

// The arms of a frame glyph, each none (0), single (1) or double (2).
struct Frame {
    quint8 up;
    quint8 down;
    quint8 left;
    quint8 right;
};

// Bytes 179 to 218 of code page 437.
constexpr Frame kFrames[] = {
    {1, 1, 0, 0}, // 179 │
    {1, 1, 1, 0}, // 180 ┤
    {1, 1, 2, 0}, // 181 ╡
    {2, 2, 1, 0}, // 182 ╢
    {0, 2, 1, 0}, // 183 ╖
    {0, 1, 2, 0}, // 184 ╕
    {2, 2, 2, 0}, // 185 ╣
    {2, 2, 0, 0}, // 186 ║
    {0, 2, 2, 0}, // 187 ╗
    {2, 0, 2, 0}, // 188 ╝
    {2, 0, 1, 0}, // 189 ╜
    {1, 0, 2, 0}, // 190 ╛
    {0, 1, 1, 0}, // 191 ┐
    {1, 0, 0, 1}, // 192 └
    {1, 0, 1, 1}, // 193 ┴
    {0, 1, 1, 1}, // 194 ┬
    {1, 1, 0, 1}, // 195 ├
    {0, 0, 1, 1}, // 196 ─
    {1, 1, 1, 1}, // 197 ┼
    {1, 1, 0, 2}, // 198 ╞
    {2, 2, 0, 1}, // 199 ╟
    {2, 0, 0, 2}, // 200 ╚
    {0, 2, 0, 2}, // 201 ╔
    {2, 0, 2, 2}, // 202 ╩
    {0, 2, 2, 2}, // 203 ╦
    {2, 2, 0, 2}, // 204 ╠
    {0, 0, 2, 2}, // 205 ═
    {2, 2, 2, 2}, // 206 ╬
    {1, 0, 2, 2}, // 207 ╧
    {2, 0, 1, 1}, // 208 ╨
    {0, 1, 2, 2}, // 209 ╤
    {0, 2, 1, 1}, // 210 ╥
    {2, 0, 0, 1}, // 211 ╙
    {1, 0, 0, 2}, // 212 ╘
    {0, 1, 0, 2}, // 213 ╒
    {0, 2, 0, 1}, // 214 ╓
    {2, 2, 1, 1}, // 215 ╫
    {1, 1, 2, 2}, // 216 ╪
    {1, 0, 1, 0}, // 217 ┘
    {0, 1, 0, 1}, // 218 ┌
};
constexpr unsigned char kFirstFrame = 179;
constexpr unsigned char kLastFrame = 218;

// Where the lines of one direction sit across a cell: the pixels [from, to) of the single line
// and of the two lines of a double pair. Without a bitmap font drawn in the cell the proportions
// are the 8x16 VGA font's, in which the lines of every kind meet: a horizontal single line on
// row 7, a double pair on rows 5 and 7, so that a single line runs on straight from the lower
// line of a pair; vertical strokes two pixels wide, a single line on columns 3-4 and a pair on
// 2-3 and 5-6, so that a single line shares a column with the pair's first stroke. With one they
// are its own lines (─ ═ │ ║) spread over the cell as its pixels are. The lines are the same in
// every cell, so they continue straight across cell borders.
struct Lines {
    struct Span {
        int from;
        int to;
    };
    Span single;
    Span first;
    Span second;
};

// Vertical strokes: a quarter of the cell wide, the single one centred, the pair's gap half a
// stroke.
Lines columnsAcross(int cellWidth)
{
    const int width = std::max(1, cellWidth / 4);
    const int single = cellWidth / 2 - width / 2;
    const int first = single - width / 2;
    const int second = first + width + std::max(1, width / 2);
    return {{single, single + width}, {first, first + width}, {second, second + width}};
}

// Horizontal strokes: a sixteenth of the cell high, the single one just above the middle, the
// pair's gap one stroke.
Lines rowsAcross(int cellHeight)
{
    const int width = std::max(1, cellHeight / 16);
    const int single = std::max(2 * width, cellHeight / 2 - width);
    return {
        {single, single + width}, {single - 2 * width, single - width}, {single, single + width}};
}

// The runs of set pixels along a line through a glyph, in font pixels.
std::vector<Lines::Span> runsOf(const PixelFont& font, unsigned char byte, bool alongRow)
{
    std::vector<Lines::Span> runs;
    const int count = alongRow ? font.width() : font.height();
    for (int i = 0; i < count; ++i) {
        const bool set = alongRow ? font.pixel(byte, i, 0) : font.pixel(byte, 0, i);
        if (!set)
            continue;
        if (!runs.empty() && runs.back().to == i)
            ++runs.back().to;
        else
            runs.push_back({i, i + 1});
    }
    return runs;
}

// The font's own lines, its pixels spread over the cell by edges (see GlyphPainter's column and
// row edges): from and to of the single line, then of the pair's two. Nothing for a font whose
// single and double lines are not one and two strokes.
std::optional<std::array<int, 6>> fontLines(const PixelFont& font, unsigned char single,
                                            unsigned char pair, bool vertical,
                                            const std::vector<int>& edges)
{
    if (!font.hasGlyph(single) || !font.hasGlyph(pair))
        return std::nullopt;
    const std::vector<Lines::Span> one = runsOf(font, single, vertical);
    const std::vector<Lines::Span> two = runsOf(font, pair, vertical);
    if (one.size() != 1 || two.size() != 2)
        return std::nullopt;
    const auto edge = [&](int i) { return edges[std::size_t(i)]; };
    return std::array<int, 6>{edge(one[0].from), edge(one[0].to),   edge(two[0].from),
                              edge(two[0].to),   edge(two[1].from), edge(two[1].to)};
}

Lines linesOf(const std::array<int, 6>& at)
{
    return {{at[0], at[1]}, {at[2], at[3]}, {at[4], at[5]}};
}

// How far a line of an arm runs into the crossing: to the far side of a single perpendicular
// line, or of the near or the far line of a perpendicular double pair.
enum class Reach { Single, Near, Far };

// One arm of a frame glyph: the lines from one cell edge (top or left when fromStart, else
// bottom or right) into the crossing. sideA and sideB are the perpendicular arms on the side of
// the arm's first and second line (left and right of a vertical arm, up and down of a
// horizontal one); opposite is the arm on the far side of the crossing.
struct Arm {
    bool vertical;
    bool fromStart;
    int style;
    int sideA;
    int sideB;
    int opposite;
};

Reach reachOf(const Arm& arm, bool firstLine)
{
    if (std::max(arm.sideA, arm.sideB) < 2)
        return Reach::Single;
    if (arm.style == 1) {
        // A single line ending at a double pair that runs through stops at the pair (a tee);
        // one that crosses on, or turns a corner, runs across both lines.
        return arm.sideA && arm.sideB && !arm.opposite ? Reach::Near : Reach::Far;
    }
    // A double pair meeting a double pair: each line turns at the nearest corner, the inner
    // line of a corner at the near line, the outer one at the far line.
    return (firstLine ? arm.sideA : arm.sideB) == 2 ? Reach::Near : Reach::Far;
}

int stopOf(const Lines& along, Reach reach, bool fromStart)
{
    switch (reach) {
    case Reach::Single:
        return fromStart ? along.single.to : along.single.from;
    case Reach::Near:
        return fromStart ? along.first.to : along.second.from;
    case Reach::Far:
        return fromStart ? along.second.to : along.first.from;
    }
    return 0;
}

// Whether a byte leaves its cell empty whatever the font: TAB, NUL, blank and no-break space.
bool leavesCellEmpty(unsigned char byte)
{
    const char32_t code = cp437::toUnicode(byte);
    return byte == '\t' || code == 0 || code == U' ' || code == U'\u00A0';
}

constexpr unsigned char kFirstShade = 176;
// The most memory one colour's 256 bitmap glyphs may take as a picture. Past it (cells of a
// thousand pixels and more, as an export at size 96 and 16 times the pixels asks for: 2 GiB of
// glyphs) each glyph's runs of pixels are filled as rectangles instead, which takes none; the
// view's largest cells take 2 MiB.
constexpr qint64 kMaxGlyphImageBytes = 64 << 20;
// Colours in use at once: a view paints in two, text and selection.
constexpr std::size_t kInkColours = 4;

} // namespace

GlyphPainter::GlyphPainter() : m_loaded(RasterFonts::load(m_style.font)), m_raster(m_loaded.glyphs)
{
    updateRaster();
}

GlyphPainter::~GlyphPainter() = default;

void GlyphPainter::setStyle(const GlyphStyle& style)
{
    const bool newFont = style.font != m_style.font ||
                         (style.font == RasterFont::UserFile && style.userFile != m_style.userFile);
    m_style = style;
    if (!newFont)
        return;
    m_loaded = RasterFonts::load(style.font, style.userFile);
    m_raster = m_loaded.glyphs;
    updateRaster();
}

void GlyphPainter::setLook(TextLook look)
{
    m_style.look = look;
}

void GlyphPainter::setRasterFont(std::shared_ptr<const PixelFont> font)
{
    m_raster = std::move(font);
    m_loaded.glyphs = m_raster;
    updateRaster();
}

QSize GlyphPainter::fontCell() const
{
    return m_raster ? QSize(m_raster->width(), m_raster->height()) : QSize(8, 16);
}

void GlyphPainter::setCellSize(QSize cell)
{
    cell = cell.expandedTo(QSize(1, 1));
    if (cell == m_cell)
        return;
    m_cell = cell;
    m_fontLoaded = false;
    updateRaster();
}

void GlyphPainter::updateRaster()
{
    m_inks.clear();
    m_rasterFits = false;
    m_rasterGlyphs.fill(false);
    m_columnEdges.clear();
    m_rowEdges.clear();
    m_fontColumns.reset();
    m_fontRows.reset();
    if (!m_raster)
        return;
    const int w = m_raster->width();
    const int h = m_raster->height();
    m_rasterFits = m_cell.width() >= w && m_cell.height() >= h;
    // In a cell smaller than the font the patterns of dithered shades keep the font's pixels.
    const QSize cell = m_rasterFits ? m_cell : QSize(w, h);
    for (int x = 0; x <= w; ++x)
        m_columnEdges.push_back(static_cast<int>(qint64(x) * cell.width() / w));
    for (int y = 0; y <= h; ++y)
        m_rowEdges.push_back(static_cast<int>(qint64(y) * cell.height() / h));
    for (int byte = 0; byte < 256; ++byte)
        m_rasterGlyphs[std::size_t(byte)] = !leavesCellEmpty(static_cast<unsigned char>(byte)) &&
                                            m_raster->hasGlyph(std::size_t(byte));
    if (m_rasterFits) {
        m_fontColumns = fontLines(*m_raster, 179, 186, true, m_columnEdges);
        m_fontRows = fontLines(*m_raster, 196, 205, false, m_rowEdges);
    }
}

const GlyphPainter::Inks& GlyphPainter::inks(const QColor& color) const
{
    const QRgb rgba = color.rgba();
    const auto found = std::find_if(m_inks.begin(), m_inks.end(),
                                    [rgba](const Inks& i) { return i.color == rgba; });
    if (found != m_inks.end()) {
        std::rotate(m_inks.begin(), found, found + 1);
        return m_inks.front();
    }

    // Each font pixel its run of device pixels in the colour, the rest transparent.
    const QRgb ink = qPremultiply(rgba);
    const auto drawGlyph = [&](QImage& image, std::size_t glyph, int left) {
        for (int y = 0; y < m_raster->height(); ++y) {
            for (int x = 0; x < m_raster->width(); ++x) {
                if (!m_raster->pixel(glyph, x, y))
                    continue;
                const int from = left + m_columnEdges[std::size_t(x)];
                const int count = m_columnEdges[std::size_t(x) + 1] - m_columnEdges[std::size_t(x)];
                for (int dy = m_rowEdges[std::size_t(y)]; dy < m_rowEdges[std::size_t(y) + 1]; ++dy)
                    std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(dy)) + from, count, ink);
            }
        }
    };
    // Qt gives a null image when the memory for one cannot be had; drawing into it would write
    // through a null pointer. At the largest export sizes the 256 glyphs take gigabytes.
    const auto madeImage = [](QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            throw std::bad_alloc();
        image.fill(Qt::transparent);
        return image;
    };
    const QSize glyph(m_columnEdges.back(), m_rowEdges.back());
    Inks made{rgba, {}, {}};
    if (!glyphsByRectangles()) {
        made.glyphs = madeImage(QSize(256 * glyph.width(), glyph.height()));
        for (int byte = 0; byte < 256; ++byte) {
            if (m_rasterGlyphs[std::size_t(byte)])
                drawGlyph(made.glyphs, std::size_t(byte), byte * glyph.width());
        }
    }
    for (std::size_t shade = 0; shade < made.shades.size(); ++shade) {
        if (!m_rasterGlyphs[kFirstShade + shade])
            continue;
        QImage tile = madeImage(glyph);
        drawGlyph(tile, kFirstShade + shade, 0);
        made.shades[shade] = QBrush(tile);
    }
    if (m_inks.size() >= kInkColours)
        m_inks.pop_back();
    m_inks.insert(m_inks.begin(), std::move(made));
    return m_inks.front();
}

void GlyphPainter::loadFont() const
{
    m_fontLoaded = true;
    // Fit the font to the cell: its advance within the cell width and its ascent plus descent
    // within the cell height. Metrics scale linearly, so one probe at a large size gives the
    // ratios.
    QFont font(QString::fromLatin1(kFontFamily));
    font.setStyleHint(QFont::TypeWriter);
    font.setHintingPreference(QFont::PreferFullHinting);
    constexpr int kProbeSize = 256;
    font.setPixelSize(kProbeSize);
    const QRawFont probe = QRawFont::fromFont(font);
    const quint32 m = probe.glyphIndexesForString(QStringLiteral("M")).value(0);
    const qreal advance = probe.advancesForGlyphIndexes({m}).value(0).x();
    const qreal height = probe.ascent() + probe.descent();
    int size = 1;
    if (advance > 0 && height > 0)
        size = std::max(
            1, static_cast<int>(std::floor(std::min(m_cell.width() * kProbeSize / advance,
                                                    m_cell.height() * kProbeSize / height))));
    font.setPixelSize(size);
    m_font = QRawFont::fromFont(font);
    m_fallbackFont = font;
    m_characterGlyphs.clear();

    const qreal ascent = m_font.ascent();
    const qreal glyphWidth = m_font.advancesForGlyphIndexes({m}).value(0).x();
    // Centred in the cell, the baseline on a whole pixel so that stems stay crisp.
    m_glyphOffset = QPointF(std::round((m_cell.width() - glyphWidth) / 2),
                            std::round((m_cell.height() - ascent - m_font.descent()) / 2 + ascent));

    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code = cp437::toUnicode(static_cast<unsigned char>(byte));
        m_glyphs[std::size_t(byte)] =
            leavesCellEmpty(static_cast<unsigned char>(byte))
                ? 0
                : m_font.glyphIndexesForString(QString::fromUcs4(&code, 1)).value(0, 0);
    }
}

bool GlyphPainter::isShape(unsigned char byte)
{
    switch (byte) {
    case 8:
    case 10:
    case 16:
    case 17:
    case 22:
    case 30:
    case 31:
    case 254:
        return true;
    default:
        return byte >= kFirstShade && byte <= 223;
    }
}

void GlyphPainter::drawShape(QPainter& painter, QPoint topLeft, unsigned char byte,
                             const QColor& color) const
{
    const int w = m_cell.width();
    const int h = m_cell.height();
    const QRect cell(topLeft, m_cell);
    const bool fromFont = drawsRaster() && m_rasterGlyphs[byte];
    switch (byte) {
    case 176: // ░ light shade
    case 177: // ▒ medium shade
    case 178: // ▓ dark shade
    {
        if (shades() == Shades::Dither && drawDither(painter, cell, byte, color))
            return;
        // The text colour over the background at a quarter, a half and three quarters.
        constexpr int kAlpha[] = {64, 128, 191};
        QColor shade = color;
        shade.setAlpha(kAlpha[byte - kFirstShade]);
        painter.fillRect(cell, shade);
        return;
    }
    case 219: // █ full block
        painter.fillRect(cell, color);
        return;
    default:
        break;
    }
    // The half blocks split where the font does (the VGA's between rows 6 and 7), and the
    // pictures are its own.
    if (fromFont && !(byte >= kFirstFrame && byte <= kLastFrame)) {
        drawBitmapRectangles(painter, topLeft, byte, color);
        return;
    }
    switch (byte) {
    case 220: // ▄ lower half; the split row is shared with 223 so that the halves tile
        painter.fillRect(QRect(cell.x(), cell.y() + h / 2, w, h - h / 2), color);
        return;
    case 221: // ▌ left half
        painter.fillRect(QRect(cell.x(), cell.y(), w / 2, h), color);
        return;
    case 222: // ▐ right half
        painter.fillRect(QRect(cell.x() + w / 2, cell.y(), w - w / 2, h), color);
        return;
    case 223: // ▀ upper half
        painter.fillRect(QRect(cell.x(), cell.y(), w, h / 2), color);
        return;
    default:
        if (byte >= kFirstFrame && byte <= kLastFrame)
            drawFrame(painter, topLeft, byte, color);
        else
            drawPicture(painter, topLeft, byte, color);
        return;
    }
}

bool GlyphPainter::drawDither(QPainter& painter, const QRect& cell, unsigned char byte,
                              const QColor& color) const
{
    if (!m_raster || !m_rasterGlyphs[byte])
        return false;
    // Filling the cell, each cell is the font's glyph, as on the DOS screen. The font's own
    // pixels in a smaller cell are laid from the painter's origin rather than each cell's, so
    // that they run on across cells without a seam.
    const QPoint origin = painter.brushOrigin();
    painter.setBrushOrigin(m_rasterFits ? cell.topLeft() : QPoint(0, 0));
    painter.fillRect(cell, inks(color).shades[std::size_t(byte - kFirstShade)]);
    painter.setBrushOrigin(origin);
    return true;
}

void GlyphPainter::drawPicture(QPainter& painter, QPoint topLeft, unsigned char byte,
                               const QColor& color) const
{
    // Outlines in the units of an 8x16 cell, the VGA font's proportions, stretched to the cell
    // and filled without smoothing: a pixel is ink when its centre is inside.
    const qreal sx = m_cell.width() / 8.0;
    const qreal sy = m_cell.height() / 16.0;
    const auto at = [&](qreal x, qreal y) {
        return QPointF(topLeft.x() + x * sx, topLeft.y() + y * sy);
    };
    const auto box = [&](qreal x, qreal y, qreal width, qreal height) {
        return QRectF(at(x, y), at(x + width, y + height));
    };
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    switch (byte) {
    case 8: // ◘ the cell with a round hole
        path.addRect(box(0, 0, 8, 16));
        path.addEllipse(box(2, 6, 4, 4));
        break;
    case 10: // ◙ the cell with a ring cut out of it
        path.addRect(box(0, 0, 8, 16));
        path.addEllipse(box(1, 5, 6, 6));
        path.addEllipse(box(2, 6, 4, 4));
        break;
    case 16: // ►
        path.addPolygon(QPolygonF{at(0, 1), at(7, 6.5), at(0, 12)});
        break;
    case 17: // ◄
        path.addPolygon(QPolygonF{at(7, 1), at(0, 6.5), at(7, 12)});
        break;
    case 22: // ▬ a thick bar below the middle
        path.addRect(box(0, 8, 7, 4));
        break;
    case 30: // ▲
        path.addPolygon(QPolygonF{at(3.5, 3.5), at(7, 11), at(0, 11)});
        break;
    case 31: // ▼
        path.addPolygon(QPolygonF{at(0, 4), at(7, 4), at(3.5, 11.5)});
        break;
    case 254: // ■
        path.addRect(box(1, 4, 6, 7));
        break;
    default:
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, color);
    painter.restore();
}

void GlyphPainter::drawFrame(QPainter& painter, QPoint topLeft, unsigned char byte,
                             const QColor& color) const
{
    const Frame frame = kFrames[byte - kFirstFrame];
    const bool ownLines = drawsRaster() && m_fontColumns && m_fontRows;
    const Lines columns = ownLines ? linesOf(*m_fontColumns) : columnsAcross(m_cell.width());
    const Lines rows = ownLines ? linesOf(*m_fontRows) : rowsAcross(m_cell.height());
    const QRect cell(QPoint(0, 0), m_cell);

    const Arm arms[] = {
        {true, true, frame.up, frame.left, frame.right, frame.down},
        {true, false, frame.down, frame.left, frame.right, frame.up},
        {false, true, frame.left, frame.up, frame.down, frame.right},
        {false, false, frame.right, frame.up, frame.down, frame.left},
    };
    for (const Arm& arm : arms) {
        if (arm.style == 0)
            continue;
        const Lines& across = arm.vertical ? columns : rows;
        const Lines& along = arm.vertical ? rows : columns;
        const int length = arm.vertical ? m_cell.height() : m_cell.width();
        const bool pair = arm.style == 2;
        for (int line = 0; line < (pair ? 2 : 1); ++line) {
            const Lines::Span span = !pair       ? across.single
                                     : line == 0 ? across.first
                                                 : across.second;
            const int stop = stopOf(along, reachOf(arm, line == 0), arm.fromStart);
            const int from = arm.fromStart ? 0 : stop;
            const int to = arm.fromStart ? stop : length;
            if (to <= from)
                continue;
            const int width = span.to - span.from;
            const QRect rect = arm.vertical ? QRect(span.from, from, width, to - from)
                                            : QRect(from, span.from, to - from, width);
            // A cell too small for the pair keeps its lines inside.
            painter.fillRect(rect.intersected(cell).translated(topLeft), color);
        }
    }
}

void GlyphPainter::addGlyph(Batch& batch, QPoint topLeft, unsigned char byte) const
{
    if (leavesCellEmpty(byte))
        return;
    if (drawsRaster() && m_rasterGlyphs[byte]) {
        batch.m_bitmaps.append({topLeft, byte});
        return;
    }
    if (!m_fontLoaded)
        loadFont();
    const quint32 glyph = m_glyphs[byte];
    if (glyph == 0)
        return;
    batch.m_indexes.append(glyph);
    batch.m_positions.append(QPointF(topLeft) + m_glyphOffset);
}

void GlyphPainter::addCharacter(Batch& batch, QPoint topLeft, char32_t character) const
{
    if (!m_fontLoaded)
        loadFont();
    auto glyph = m_characterGlyphs.constFind(character);
    if (glyph == m_characterGlyphs.constEnd()) {
        const QString text = QString::fromUcs4(&character, 1);
        glyph = m_characterGlyphs.insert(character,
                                         m_font.isValid() && m_font.supportsCharacter(character)
                                             ? m_font.glyphIndexesForString(text).value(0)
                                             : 0);
    }
    const QPointF at = QPointF(topLeft) + m_glyphOffset;
    if (*glyph != 0) {
        batch.m_indexes.append(*glyph);
        batch.m_positions.append(at);
    } else {
        batch.m_fallbacks.append({at, QString::fromUcs4(&character, 1)});
    }
}

bool GlyphPainter::glyphsByRectangles() const
{
    return qint64(256) * m_cell.width() * m_cell.height() * 4 > kMaxGlyphImageBytes;
}

void GlyphPainter::drawBitmapRectangles(QPainter& painter, QPoint topLeft, unsigned char byte,
                                        const QColor& color) const
{
    // Each run of a row's pixels, and the same runs in the rows below it, is one rectangle: a
    // half block is one, and every device (an SVG, a printer) takes rectangles.
    const auto glyph = std::size_t(byte);
    const int height = m_raster->height();
    const int width = m_raster->width();
    for (int y = 0; y < height;) {
        const std::uint32_t bits = m_raster->row(glyph, y);
        int below = y + 1;
        while (below < height && m_raster->row(glyph, below) == bits)
            ++below;
        const int top = topLeft.y() + m_rowEdges[std::size_t(y)];
        const int bottom = topLeft.y() + m_rowEdges[std::size_t(below)];
        for (int x = 0; x < width;) {
            if ((bits >> x & 1U) == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && (bits >> end & 1U) != 0)
                ++end;
            const int left = topLeft.x() + m_columnEdges[std::size_t(x)];
            const int right = topLeft.x() + m_columnEdges[std::size_t(end)];
            painter.fillRect(QRect(left, top, right - left, bottom - top), color);
            x = end;
        }
        y = below;
    }
}

void GlyphPainter::drawBatch(QPainter& painter, Batch& batch, const QColor& color) const
{
    if (!batch.m_bitmaps.isEmpty() && glyphsByRectangles()) {
        for (const auto& [at, byte] : batch.m_bitmaps)
            drawBitmapRectangles(painter, at, byte, color);
        batch.m_bitmaps.clear();
    }
    if (!batch.m_bitmaps.isEmpty()) {
        // Straight copies of the glyphs' pixels, never scaled or smoothed.
        const QImage& glyphs = inks(color).glyphs;
        for (const auto& [at, byte] : batch.m_bitmaps)
            painter.drawImage(at, glyphs, QRect(QPoint(byte * m_cell.width(), 0), m_cell));
        batch.m_bitmaps.clear();
    }
    if (!batch.m_fallbacks.isEmpty()) {
        painter.setPen(color);
        painter.setFont(m_fallbackFont);
        for (const auto& [at, text] : batch.m_fallbacks)
            painter.drawText(at, text);
        batch.m_fallbacks.clear();
    }
    if (batch.m_indexes.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_font);
    run.setGlyphIndexes(batch.m_indexes);
    run.setPositions(batch.m_positions);
    painter.setPen(color);
    painter.drawGlyphRun(QPointF(0, 0), run);
    batch.m_indexes.clear();
    batch.m_positions.clear();
}

} // namespace quellmir
