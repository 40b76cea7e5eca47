#include "view/GlyphPainter.h"

#include "view/Cp437.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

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

// Where the lines of one direction sit across a cell of the given extent: the offset of the
// single line and of the two lines of a double pair, each `width` pixels thick. The pair is two
// lines with a gap of one line width, centred on the single line, as in the 8x16 VGA font where
// a single line sits on pixel 3 and a double pair on pixels 2 and 4. The offsets are the same in
// every cell, so lines continue straight across cell borders.
struct Lines {
    int width;
    int single;
    int first;
    int second;
};

Lines linesAcross(int extent, int width)
{
    const int pair = 3 * width;
    return {width, (extent - width) / 2, (extent - pair) / 2, (extent - pair) / 2 + 2 * width};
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
        return fromStart ? along.single + along.width : along.single;
    case Reach::Near:
        return fromStart ? along.first + along.width : along.second;
    case Reach::Far:
        return fromStart ? along.second + along.width : along.first;
    }
    return 0;
}

} // namespace

void GlyphPainter::setCellSize(QSize cell)
{
    cell = cell.expandedTo(QSize(1, 1));
    if (cell == m_cell && m_font.isValid())
        return;
    m_cell = cell;
    loadFont();
}

void GlyphPainter::loadFont()
{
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
        const bool blank = byte == '\t' || code == 0 || code == U' ' || code == U'\u00A0';
        m_glyphs[byte] =
            blank ? 0 : m_font.glyphIndexesForString(QString::fromUcs4(&code, 1)).value(0, 0);
    }
}

bool GlyphPainter::isShape(unsigned char byte)
{
    return (byte >= 176 && byte <= 178) || (byte >= kFirstFrame && byte <= 223) || byte == 254;
}

void GlyphPainter::drawShape(QPainter& painter, QPoint topLeft, unsigned char byte,
                             const QColor& color) const
{
    const int w = m_cell.width();
    const int h = m_cell.height();
    const QRect cell(topLeft, m_cell);
    switch (byte) {
    case 176: // ░ light shade
    case 177: // ▒ medium shade
    case 178: // ▓ dark shade
    {
        // The text colour over the background at a quarter, a half and three quarters.
        constexpr int kAlpha[] = {64, 128, 191};
        QColor shade = color;
        shade.setAlpha(kAlpha[byte - 176]);
        painter.fillRect(cell, shade);
        return;
    }
    case 219: // █ full block
        painter.fillRect(cell, color);
        return;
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
    case 254: { // ■ small square, three quarters of the cell width on a side
        const int side = std::max(2, (3 * w + 2) / 4);
        painter.fillRect(QRect(cell.x() + (w - side) / 2, cell.y() + (h - side) / 2, side, side),
                         color);
        return;
    }
    default:
        if (byte >= kFirstFrame && byte <= kLastFrame)
            drawFrame(painter, topLeft, byte, color);
        return;
    }
}

void GlyphPainter::drawFrame(QPainter& painter, QPoint topLeft, unsigned char byte,
                             const QColor& color) const
{
    const Frame frame = kFrames[byte - kFirstFrame];
    // Thin enough for an 8-pixel cell to show a double pair with gaps, one pixel per eight of
    // cell width at larger sizes.
    const int width = std::max(1, m_cell.width() / 8);
    const Lines columns = linesAcross(m_cell.width(), width);
    const Lines rows = linesAcross(m_cell.height(), width);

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
            const int offset = !pair ? across.single : line == 0 ? across.first : across.second;
            const int stop = stopOf(along, reachOf(arm, line == 0), arm.fromStart);
            const int from = arm.fromStart ? 0 : stop;
            const int to = arm.fromStart ? stop : length;
            if (to <= from)
                continue;
            const QRect rect = arm.vertical ? QRect(offset, from, width, to - from)
                                            : QRect(from, offset, to - from, width);
            painter.fillRect(rect.translated(topLeft), color);
        }
    }
}

void GlyphPainter::addGlyph(Batch& batch, QPoint topLeft, unsigned char byte) const
{
    const quint32 glyph = m_glyphs[byte];
    if (glyph == 0)
        return;
    batch.m_indexes.append(glyph);
    batch.m_positions.append(QPointF(topLeft) + m_glyphOffset);
}

void GlyphPainter::addCharacter(Batch& batch, QPoint topLeft, char32_t character) const
{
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

void GlyphPainter::drawBatch(QPainter& painter, Batch& batch, const QColor& color) const
{
    if (!batch.m_fallbacks.isEmpty()) {
        painter.setPen(color);
        painter.setFont(m_fallbackFont);
        for (const auto& [at, text] : batch.m_fallbacks)
            painter.drawText(at, text);
        batch.m_fallbacks.clear();
    }
    if (batch.isEmpty())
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
