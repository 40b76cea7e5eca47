// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/GlyphPainter.h"

#include "GuiTest.h"
#include "view/Cp437.h"
#include "view/PixelFont.h"
#include "view/RasterFonts.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

using quellmir::GlyphPainter;
using quellmir::PixelFont;
using quellmir::RasterFont;
using quellmir::RasterFonts;
using quellmir::Shades;
using quellmir::TextLook;

namespace {

// Arms of a frame glyph as seen on the cell's edges: 0 none, 1 single, 2 double.
struct Arms {
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;
    bool operator==(const Arms&) const = default;
};

QString describe(const Arms& arms)
{
    return QStringLiteral("up %1 down %2 left %3 right %4")
        .arg(arms.up)
        .arg(arms.down)
        .arg(arms.left)
        .arg(arms.right);
}

QImage drawCell(GlyphPainter& painter, unsigned char byte)
{
    QImage image(painter.cellSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    painter.drawShape(p, QPoint(0, 0), byte, Qt::white);
    return image;
}

bool inked(const QImage& image, int x, int y)
{
    return image.pixel(x, y) != qRgb(0, 0, 0);
}

std::vector<bool> row(const QImage& image, int y)
{
    std::vector<bool> pixels;
    for (int x = 0; x < image.width(); ++x)
        pixels.push_back(inked(image, x, y));
    return pixels;
}

std::vector<bool> column(const QImage& image, int x)
{
    std::vector<bool> pixels;
    for (int y = 0; y < image.height(); ++y)
        pixels.push_back(inked(image, x, y));
    return pixels;
}

// 0 for an empty edge, 1 or 2 when it is exactly the single or the double line's crossing;
// -1 for anything else, which could not join a neighbouring cell.
int edgeStyle(const std::vector<bool>& edge, const std::vector<bool>& single,
              const std::vector<bool>& pair)
{
    if (std::none_of(edge.begin(), edge.end(), [](bool on) { return on; }))
        return 0;
    if (edge == single)
        return 1;
    if (edge == pair)
        return 2;
    return -1;
}

// Number of 8-connected regions of background (black) pixels: how the lines split the cell.
int backgroundRegions(const QImage& image)
{
    std::vector<char> seen(std::size_t(image.width()) * std::size_t(image.height()), 0);
    auto visit = [&](int x, int y) -> char& { return seen[std::size_t(y * image.width() + x)]; };
    int count = 0;
    std::vector<QPoint> stack;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (visit(x, y) || inked(image, x, y))
                continue;
            ++count;
            visit(x, y) = 1;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!image.rect().contains(q) || visit(q.x(), q.y()) ||
                            inked(image, q.x(), q.y()))
                            continue;
                        visit(q.x(), q.y()) = 1;
                        stack.push_back(q);
                    }
                }
            }
        }
    }
    return count;
}

// The font's outline of the glyph filled into its line box, without antialiasing.
QImage fontCell(const QRawFont& font, const QRectF& box, unsigned char byte)
{
    const char32_t code = quellmir::cp437::toUnicode(byte);
    const quint32 glyph = font.glyphIndexesForString(QString::fromUcs4(&code, 1)).value(0);
    QImage image(box.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillPath(font.pathForGlyph(glyph).translated(-box.topLeft()), Qt::white);
    return image;
}

// The arms the font's own outline of the glyph has, read from where its ink crosses lines just
// inside the four edges of its line box.
Arms fontArms(const QRawFont& font, const QRectF& box, unsigned char byte)
{
    const char32_t code = quellmir::cp437::toUnicode(byte);
    const quint32 glyph = font.glyphIndexesForString(QString::fromUcs4(&code, 1)).value(0);
    const QPainterPath path = font.pathForGlyph(glyph);
    auto crossings = [&](QPointF from, QPointF to) {
        int runs = 0;
        bool inside = false;
        constexpr int kSteps = 1000;
        for (int i = 0; i <= kSteps; ++i) {
            const bool now = path.contains(from + (to - from) * i / kSteps);
            runs += now && !inside;
            inside = now;
        }
        return runs;
    };
    const qreal dx = box.width() * 0.05;
    const qreal dy = box.height() * 0.05;
    return {crossings({box.left(), box.top() + dy}, {box.right(), box.top() + dy}),
            crossings({box.left(), box.bottom() - dy}, {box.right(), box.bottom() - dy}),
            crossings({box.left() + dx, box.top()}, {box.left() + dx, box.bottom()}),
            crossings({box.right() - dx, box.top()}, {box.right() - dx, box.bottom()})};
}

// A bitmap font the program draws with, which the package list of scripts/setup installs.
std::shared_ptr<const PixelFont> rasterFont(RasterFont which = RasterFont::Vga8x16)
{
    const RasterFonts::Loaded loaded = RasterFonts::load(which);
    if (!loaded.glyphs || loaded.font != which)
        qFatal("no %s: run scripts/setup", quellmir::fontFileName(which).data());
    return loaded.glyphs;
}

// Cells of the bytes side by side (across) or one above the other, as a view draws them.
QImage drawCells(GlyphPainter& painter, const QByteArray& bytes, bool across = true)
{
    const QSize cell = painter.cellSize();
    const int count = int(bytes.size());
    QImage image(across ? QSize(cell.width() * count, cell.height())
                        : QSize(cell.width(), cell.height() * count),
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    GlyphPainter::Batch batch;
    for (int i = 0; i < count; ++i) {
        const QPoint at = across ? QPoint(i * cell.width(), 0) : QPoint(0, i * cell.height());
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (GlyphPainter::isShape(byte))
            painter.drawShape(p, at, byte, Qt::white);
        else
            painter.addGlyph(batch, at, byte);
    }
    painter.drawBatch(p, batch, Qt::white);
    return image;
}

// Pixels that are neither the text colour nor the background: the greys of smoothing.
int inBetween(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(0, 0, 0) && image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

void addCellSizes()
{
    QTest::addColumn<QSize>("cell");
    // Sizes 12 and 14 at pixel ratios 1, 1.25, 1.5, 1.75 and 2.
    for (QSize cell : {QSize(8, 16), QSize(10, 20), QSize(12, 24), QSize(14, 28), QSize(16, 32),
                       QSize(10, 19), QSize(13, 24), QSize(15, 29), QSize(18, 33), QSize(20, 38)})
        QTest::addRow("%dx%d", cell.width(), cell.height()) << cell;
}

} // namespace

class GlyphPainterTest : public QObject {
    Q_OBJECT

private slots:
    // Reads the frame glyphs 179 to 218 from the font's outlines once.
    void initTestCase()
    {
        QFont font(QString::fromLatin1(GlyphPainter::kFontFamily));
        font.setPixelSize(256);
        const QRawFont raw = QRawFont::fromFont(font);
        QCOMPARE(raw.familyName(), QString::fromLatin1(GlyphPainter::kFontFamily));
        const quint32 full = raw.glyphIndexesForString(QStringLiteral("█")).value(0);
        const QRectF box = raw.pathForGlyph(full).boundingRect();
        for (int byte = 179; byte <= 218; ++byte) {
            m_fontArms.push_back(fontArms(raw, box, static_cast<unsigned char>(byte)));
            m_fontRegions.push_back(
                backgroundRegions(fontCell(raw, box, static_cast<unsigned char>(byte))));
        }
    }

    void frameGlyphsJoinWithTheFontsArms_data() { addCellSizes(); }

    // Every frame glyph meets each cell edge either not at all or exactly where the single or
    // double line of every other glyph does, so any two neighbours join; and the arms are the
    // ones the font itself draws for that code point.
    void frameGlyphsJoinWithTheFontsArms()
    {
        QFETCH(QSize, cell);
        GlyphPainter painter;
        painter.setCellSize(cell);

        const QImage vertical = drawCell(painter, 179);
        const QImage verticalPair = drawCell(painter, 186);
        const QImage horizontal = drawCell(painter, 196);
        const QImage horizontalPair = drawCell(painter, 205);
        const int bottom = cell.height() - 1;
        const int right = cell.width() - 1;
        for (int byte = 179; byte <= 218; ++byte) {
            const QImage image = drawCell(painter, static_cast<unsigned char>(byte));
            const Arms drawn{
                edgeStyle(row(image, 0), row(vertical, 0), row(verticalPair, 0)),
                edgeStyle(row(image, bottom), row(vertical, bottom), row(verticalPair, bottom)),
                edgeStyle(column(image, 0), column(horizontal, 0), column(horizontalPair, 0)),
                edgeStyle(column(image, right), column(horizontal, right),
                          column(horizontalPair, right)),
            };
            const Arms& expected = m_fontArms[std::size_t(byte - 179)];
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("%1: drew %2, font has %3")
                                                       .arg(byte)
                                                       .arg(describe(drawn), describe(expected))));
            // Inside the cell the lines meet as the font's do: corners of a double pair turn
            // inside each other, a tee stops at the near line, a crossing runs through.
            QVERIFY2(backgroundRegions(image) == m_fontRegions[std::size_t(byte - 179)],
                     qPrintable(QString::number(byte)));
        }
        // The single lines continue straight across the cell: top and bottom, left and right
        // edges cross at the same pixels.
        QCOMPARE(row(vertical, 0), row(vertical, bottom));
        QCOMPARE(row(verticalPair, 0), row(verticalPair, bottom));
        QCOMPARE(column(horizontal, 0), column(horizontal, right));
        QCOMPARE(column(horizontalPair, 0), column(horizontalPair, right));
    }

    void halfBlocksTileTheCell_data() { addCellSizes(); }

    void halfBlocksTileTheCell()
    {
        QFETCH(QSize, cell);
        GlyphPainter painter;
        painter.setCellSize(cell);
        const QImage full = drawCell(painter, 219);
        const std::array<std::pair<int, int>, 2> halves{{{220, 223}, {221, 222}}};
        for (const auto& [first, second] : halves) {
            const QImage a = drawCell(painter, static_cast<unsigned char>(first));
            const QImage b = drawCell(painter, static_cast<unsigned char>(second));
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x) {
                    QVERIFY(inked(full, x, y));
                    // Each pixel belongs to exactly one of the two halves.
                    QVERIFY2(
                        inked(a, x, y) != inked(b, x, y),
                        qPrintable(
                            QStringLiteral("%1/%2 at %3,%4").arg(first).arg(second).arg(x).arg(y)));
                }
            }
        }
    }

    void singleAndDoubleLinesRunStraight_data() { addCellSizes(); }

    // A single line runs on straight from a double one: a pixel row is ink all along ─═─═, and
    // a pixel column all down │║│║. In the outline look the vertical strokes are a quarter of the
    // cell wide, the horizontal ones a sixteenth of it high; in the raster look they are the
    // font's, spread over the cell.
    void singleAndDoubleLinesRunStraight()
    {
        QFETCH(QSize, cell);
        GlyphPainter painter;
        painter.setCellSize(cell);
        const auto fullLines = [](const QImage& image, bool rows) {
            int count = 0;
            const int lines = rows ? image.height() : image.width();
            for (int i = 0; i < lines; ++i) {
                const std::vector<bool> line = rows ? row(image, i) : column(image, i);
                count += std::all_of(line.begin(), line.end(), [](bool on) { return on; });
            }
            return count;
        };
        for (TextLook look : {TextLook::Raster, TextLook::Outline}) {
            painter.setLook(look);
            const int single = fullLines(drawCell(painter, 196), true);
            QVERIFY(single >= 1);
            QCOMPARE(fullLines(drawCells(painter, "\xC4\xCD\xC4\xCD"), true), single);
            QVERIFY(fullLines(drawCells(painter, "\xB3\xBA\xB3\xBA", false), false) >= 1);
            // A tee set into a double line puts its bar on that line, not into the gap: ┬ and ┴
            // between ═ continue its lower line.
            QCOMPARE(fullLines(drawCells(painter, "\xCD\xC2\xCD\xC1\xCD"), true), single);
            if (look == TextLook::Outline) {
                QCOMPARE(single, std::max(1, cell.height() / 16));
                QCOMPARE(fullLines(drawCell(painter, 179), false), std::max(1, cell.width() / 4));
            }
        }
    }

    // At the raster font's own cell every frame glyph is the font's, pixel for pixel.
    void frameGlyphsAreTheRasterFontsAtItsSize()
    {
        const auto font = rasterFont();
        GlyphPainter painter;
        painter.setCellSize(QSize(font->width(), font->height()));
        for (int byte = 179; byte <= 218; ++byte) {
            const QImage image = drawCell(painter, static_cast<unsigned char>(byte));
            const int glyph =
                font->glyphFor(quellmir::cp437::toUnicode(static_cast<unsigned char>(byte)));
            QVERIFY(glyph >= 0);
            for (int y = 0; y < font->height(); ++y)
                for (int x = 0; x < font->width(); ++x)
                    QVERIFY2(inked(image, x, y) == font->pixel(std::size_t(glyph), x, y),
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(byte).arg(x).arg(y)));
        }
    }

    void cellFillingPicturesFillTheirCell_data() { addCellSizes(); }

    // The DOS pictures that fill their cell are drawn from it: ◘ and ◙ cover most of it, the
    // arrows and the bar reach across most of it, and all on whole pixels.
    void cellFillingPicturesFillTheirCell()
    {
        QFETCH(QSize, cell);
        GlyphPainter painter;
        // (In the raster look they are the font's, see everyGlyphIsTheFontsFillingTheCell.)
        painter.setLook(TextLook::Outline);
        painter.setCellSize(cell);
        struct Picture {
            unsigned char byte;
            double area;  // least share of the cell that is ink
            double width; // least share of the cell's width and height the ink spans
            double height;
        };
        const Picture pictures[] = {
            {8, 0.7, 1.0, 1.0},    {10, 0.6, 1.0, 1.0},   {16, 0.25, 0.75, 0.6},
            {17, 0.25, 0.75, 0.6}, {22, 0.15, 0.75, 0.2}, {30, 0.15, 0.75, 0.4},
            {31, 0.15, 0.75, 0.4}, {254, 0.25, 0.6, 0.4},
        };
        for (const Picture& picture : pictures) {
            const QImage image = drawCell(painter, picture.byte);
            QRect ink;
            int count = 0;
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x) {
                    if (inked(image, x, y)) {
                        ++count;
                        ink |= QRect(x, y, 1, 1);
                    }
                }
            }
            const QString name = QString::number(picture.byte);
            QCOMPARE(inBetween(image), 0);
            QVERIFY2(count >= picture.area * cell.width() * cell.height(), qPrintable(name));
            QVERIFY2(ink.width() >= picture.width * cell.width(), qPrintable(name));
            QVERIFY2(ink.height() >= picture.height * cell.height(), qPrintable(name));
        }
    }

    void everyGlyphIsTheFontsFillingTheCell_data()
    {
        QTest::addColumn<RasterFont>("font");
        QTest::addColumn<QSize>("cell");
        const struct {
            const char* name;
            RasterFont font;
            QSize cell;
        } rows[] = {
            {"VGA 8x16", RasterFont::Vga8x16, {8, 16}},
            {"VGA 9x16", RasterFont::Vga9x16, {9, 16}},
            {"EGA 8x14", RasterFont::Ega8x14, {8, 14}},
            {"VGA 8x8", RasterFont::Vga8x8, {8, 8}},
            {"MDA 9x14", RasterFont::Mda9x14, {9, 14}},
            // Sizes 12 and 14 at pixel ratio 2.
            {"VGA 8x16 at 2", RasterFont::Vga8x16, {16, 32}},
            {"VGA 8x16 Large at 2", RasterFont::Vga8x16, {20, 38}},
            {"VGA 8x16 Large", RasterFont::Vga8x16, {10, 19}},
            // The zooms between whole multiples: 110, 125, 150 and 175 %.
            {"VGA 8x16 at 110 %", RasterFont::Vga8x16, {9, 18}},
            {"VGA 8x16 at 125 %", RasterFont::Vga8x16, {10, 20}},
            {"VGA 8x16 at 150 %", RasterFont::Vga8x16, {12, 24}},
            {"VGA 8x16 at 175 %", RasterFont::Vga8x16, {14, 28}},
            {"VGA 9x16 at 125 %", RasterFont::Vga9x16, {11, 20}},
            // The DOS aspect at 100 % and at 150 %.
            {"VGA 8x16 DOS", RasterFont::Vga8x16, {8, 22}},
            {"VGA 9x16 DOS at 150 %", RasterFont::Vga9x16, {14, 32}},
            // So large that the glyphs are filled as rectangles rather than kept as a picture.
            {"an export's cells at 32 times", RasterFont::Vga8x16, {256, 512}},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.font << row.cell;
    }

    // In the raster look every one of the 256 glyphs is the font's own, its pixels spread over the
    // cell in whole-pixel runs (device pixel x shows font column ceil((x + 1) w / W) - 1), with no
    // greys: letters, pictures, half blocks and the dithered shades. Blocks and frames are drawn
    // from the cell, and at the font's own size are its pixels too; TAB, NUL, blank and 255 leave
    // the cell empty.
    void everyGlyphIsTheFontsFillingTheCell()
    {
        QFETCH(RasterFont, font);
        QFETCH(QSize, cell);
        const auto glyphs = rasterFont(font);
        GlyphPainter painter;
        painter.setStyle({font, {}, TextLook::Raster, std::nullopt, quellmir::Aspect::Square});
        painter.setCellSize(cell);
        QVERIFY(painter.drawsRaster());
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all += char(byte);
        const QImage image = drawCells(painter, all);
        QCOMPARE(inBetween(image), 0);
        const int w = glyphs->width();
        const int h = glyphs->height();
        const bool native = cell == QSize(w, h);
        for (int byte = 0; byte < 256; ++byte) {
            const bool empty = byte == 0 || byte == 9 || byte == 32 || byte == 255;
            if (!native && byte >= 179 && byte <= 219)
                continue;
            for (int y = 0; y < cell.height(); ++y) {
                const int fy = ((y + 1) * h + cell.height() - 1) / cell.height() - 1;
                for (int x = 0; x < cell.width(); ++x) {
                    const int fx = ((x + 1) * w + cell.width() - 1) / cell.width() - 1;
                    const bool expected = !empty && glyphs->pixel(std::size_t(byte), fx, fy);
                    if (inked(image, byte * cell.width() + x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("%1 at %2,%3").arg(byte).arg(x).arg(y)));
                }
            }
        }
    }

    // The outline font draws text in the outline look, without the bitmap font, and in cells
    // smaller than the bitmap font; smoothed, so with greys.
    void outlineFontIsTheChoiceAndTheFallback()
    {
        struct Case {
            const char* name;
            TextLook look;
            bool withFont;
            QSize cell;
        };
        const Case cases[] = {
            {"outline look", TextLook::Outline, true, QSize(8, 16)},
            {"no bitmap font", TextLook::Raster, false, QSize(8, 16)},
            {"cell smaller than the font", TextLook::Raster, true, QSize(7, 14)},
        };
        for (const Case& c : cases) {
            GlyphPainter painter;
            painter.setLook(c.look);
            if (!c.withFont)
                painter.setRasterFont(nullptr);
            painter.setCellSize(c.cell);
            QVERIFY2(!painter.drawsRaster(), c.name);
            const QImage image = drawCells(painter, "Am@");
            QVERIFY2(inBetween(image) > 0, c.name);
            // Blocks and frames are drawn from the cell all the same.
            QCOMPARE(inBetween(drawCells(painter, "\xDB\xC5\xCE")), 0);
        }
    }

    // Dithered shades are the raster look's default and a choice in the outline look; flat ones,
    // a mix of the two colours, the other way round. In a cell smaller than the font the pattern
    // keeps the font's pixels, laid from the corner on so that it runs on across cells.
    void ditheredShadesAreTheLooksDefaultAndAChoice()
    {
        GlyphPainter painter;
        QCOMPARE(painter.shades(), Shades::Dither);
        QCOMPARE(inBetween(drawCells(painter, "\xB1")), 0);
        painter.setLook(TextLook::Outline);
        QCOMPARE(painter.shades(), Shades::Flat);
        QVERIFY(inBetween(drawCells(painter, "\xB1")) > 0);
        painter.setShades(Shades::Dither);
        QCOMPARE(inBetween(drawCells(painter, "\xB1")), 0);
        painter.setLook(TextLook::Raster);
        painter.setShades(Shades::Flat);
        QVERIFY(inBetween(drawCells(painter, "\xB1")) > 0);

        const auto font = rasterFont();
        painter.setShades(Shades::Dither);
        painter.setCellSize(QSize(5, 11));
        for (unsigned char byte = 176; byte <= 178; ++byte) {
            const QImage image = drawCells(painter, QByteArray(3, char(byte)));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY2(inked(image, x, y) ==
                                 font->pixel(byte, x % font->width(), y % font->height()),
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(byte).arg(x).arg(y)));
        }
    }

private:
    std::vector<Arms> m_fontArms;
    std::vector<int> m_fontRegions;
};

QUELLMIR_GUI_TEST(GlyphPainterTest, PlainQt)

#include "GlyphPainterTest.moc"
