// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/ArtExport.h"

#include "GuiTest.h"
#include "TestFiles.h"
#include "ViewImages.h"
#include "view/CellSize.h"
#include "view/TextView.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using quellmir::ArtExport;
using quellmir::ExportFormat;
using quellmir::ExportStyle;
using quellmir::GlyphPainter;
using quellmir::TextView;
using quellmir::test::fixture;
using quellmir::test::makeView;
using quellmir::test::renderViewport;

namespace {

const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

// The largest difference of one colour channel between two pictures over an area.
int difference(const QImage& a, const QImage& b, const QRect& area)
{
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

// Runs a program; skips the test where it is not installed (scripts/setup test installs it).
bool run(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardOutput().constData());
        return false;
    }
    return true;
}

#define RUN_OR_SKIP(program, ...)                                                                  \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(program).isEmpty())                                     \
            QSKIP(program " is not installed (scripts/setup test installs it)");                   \
        QVERIFY2(run(QStringLiteral(program), __VA_ARGS__), program " failed");                    \
    } while (false)

struct Cell {
    std::size_t line;
    std::size_t column;
    unsigned char byte;
};

// The cells of a text drawn as shapes, and its blank cells.
std::vector<Cell> cellsOf(const quellmir::TextDocument& buffer, bool shapes)
{
    std::vector<Cell> cells;
    for (std::size_t line = 0; line < buffer.lineCount(); ++line) {
        const std::string_view text = buffer.line(line);
        for (std::size_t column = 0; column < text.size(); ++column) {
            const auto byte = static_cast<unsigned char>(text[column]);
            if (shapes ? GlyphPainter::isShape(byte) : byte == ' ')
                cells.push_back({line, column, byte});
        }
    }
    return cells;
}

// Each cell drawn as a shape in the picture an SVG renderer made of the export's SVG (raster) is
// within a couple of levels of the PNG export's same cell.
void expectShapesAsPng(const ArtExport& art, const quellmir::TextDocument& buffer,
                       const QString& raster)
{
    const QImage png = art.image(0, art.lines()).convertToFormat(QImage::Format_RGB32);
    const QImage rendered = QImage(raster).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(rendered.size(), png.size());
    const QSize cell = art.cellSize();
    for (const Cell& shape : cellsOf(buffer, true)) {
        const QRect area(int(shape.column) * cell.width(), int(shape.line) * cell.height(),
                         cell.width(), cell.height());
        QVERIFY2(difference(png, rendered, area) <= 2,
                 qPrintable(QStringLiteral("byte %1 at line %2, column %3")
                                .arg(shape.byte)
                                .arg(shape.line)
                                .arg(shape.column)));
    }
}

// Fields of blocks: 6 x 4 full blocks with a row of upper halves under them, a row of lower
// halves, and 3 x 4 of each shade.
std::string blockField()
{
    std::string text;
    for (int row = 0; row < 4; ++row)
        text += "\xdb\xdb\xdb\xdb\xdb\xdb \xb0\xb0\xb0 \xb1\xb1\xb1 \xb2\xb2\xb2\r\n";
    text += "\xdf\xdf\xdf\xdf\xdf\xdf\r\n\xdc\xdc\xdc\xdc\xdc\xdc\r\n";
    return text;
}

// The picture of the fixtures with the fields of blocks under it.
quellmir::TextDocument pictureWithFields()
{
    quellmir::TextDocument buffer;
    buffer.setText(quellmir::test::bytesOf(fixture("blocks-frames.nfo")) + "\r\n" + blockField());
    return buffer;
}

// How an SVG picture fills its shapes: the ids of its patterns, for each fill (a colour, or
// "url(#id)") the paths that use it, and the fills of colours seen through (a flat shade).
struct SvgFills {
    QStringList patterns;
    QMap<QString, int> uses;
    QSet<QString> mixes;
    bool wellFormed = false;
};

SvgFills fillsOf(const QByteArray& svg)
{
    SvgFills fills;
    QXmlStreamReader reader(svg);
    int inPattern = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("pattern"))
            --inPattern;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("pattern")) {
            ++inPattern;
            fills.patterns << reader.attributes().value(QLatin1String("id")).toString();
        } else if (reader.name() == QLatin1String("path") && inPattern == 0) {
            const QString fill = reader.attributes().value(QLatin1String("fill")).toString();
            ++fills.uses[fill];
            const QString opacity =
                reader.attributes().value(QLatin1String("fill-opacity")).toString();
            if (!opacity.isEmpty())
                fills.mixes << fill + QLatin1Char(' ') + opacity;
        }
    }
    fills.wellFormed = !reader.hasError();
    return fills;
}

} // namespace

class ArtExportTest : public QObject {
    Q_OBJECT

private slots:
    // The PNG export is the view's own painting: the same pixels as the view shows, at both
    // sizes and at twice the pixels, in the view's font, dots, aspect, look and shades, its cells
    // as the view's.
    void pngIsWhatTheViewShows_data()
    {
        using quellmir::Aspect;
        using quellmir::RasterFont;
        using quellmir::Shades;
        using quellmir::TextLook;
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("aspect");
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("shades");
        QTest::addColumn<QSize>("cell");
        const auto row = [](const char* name, int size, int scale, RasterFont font, Aspect aspect,
                            TextLook look, Shades shades, QSize cell) {
            QTest::newRow(name) << size << scale << int(font) << int(aspect) << int(look)
                                << int(shades) << cell;
        };
        const auto vga = RasterFont::Vga8x16;
        const auto square = Aspect::Square;
        const auto raster = TextLook::Raster;
        row("size 12", 12, 1, vga, square, raster, Shades::Dither, {8, 16});
        row("size 14", 14, 1, vga, square, raster, Shades::Dither, {10, 19});
        row("size 12 at 2x", 12, 2, vga, square, raster, Shades::Dither, {16, 32});
        row("9 dots", 12, 1, RasterFont::Vga9x16, square, raster, Shades::Dither, {9, 16});
        row("9 dots at size 14", 14, 1, RasterFont::Vga9x16, square, raster, Shades::Dither,
            {11, 19});
        row("EGA 8x14", 12, 1, RasterFont::Ega8x14, square, raster, Shades::Dither, {8, 14});
        row("DOS aspect", 12, 1, vga, Aspect::Dos, raster, Shades::Dither, {8, 22});
        row("flat shades", 12, 1, vga, square, raster, Shades::Flat, {8, 16});
        row("outline", 12, 1, vga, square, TextLook::Outline, Shades::Flat, {8, 16});
    }
    void pngIsWhatTheViewShows()
    {
        QFETCH(int, fontSize);
        QFETCH(int, scale);
        QFETCH(int, font);
        QFETCH(int, aspect);
        QFETCH(int, look);
        QFETCH(int, shades);
        QFETCH(QSize, cell);
        const std::string text = quellmir::test::bytesOf(fixture("blocks-frames.nfo"));
        auto view = makeView(text, fontSize);
        view->setChosenFont(quellmir::RasterFont(font));
        view->setChosenAspect(quellmir::Aspect(aspect));
        view->setTextLook(quellmir::TextLook(look));
        view->setShades(quellmir::Shades(shades));
        ExportStyle style;
        style.fontSize = fontSize;
        style.scale = scale;
        const ArtExport art(view->document(), view->glyphPainter(), style);
        const QImage exported = art.image(0, art.lines()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(art.cellSize(), cell);
        QCOMPARE(exported.size(),
                 QSize(int(art.columns()) * cell.width(), int(art.lines()) * cell.height()));

        const QImage shown = renderViewport(*view, scale);
        const QRect both = exported.rect().intersected(shown.rect());
        QVERIFY(both.height() >= 8 * cell.height());
        // The palette's blends round as the painter's do, to a step.
        QVERIFY2(difference(exported, shown, both) <= 1, "the export differs from the view");
    }

    // Print follows the view's cells too: its cells, scaled to whole printer pixels, keep the
    // shape of the view's font and aspect, black on white.
    void printKeepsTheViewsCellShape_data()
    {
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("aspect");
        QTest::addColumn<double>("shape");
        QTest::newRow("8 x 16") << int(quellmir::RasterFont::Vga8x16)
                                << int(quellmir::Aspect::Square) << 16 / 8.0;
        QTest::newRow("9 x 16") << int(quellmir::RasterFont::Vga9x16)
                                << int(quellmir::Aspect::Square) << 16 / 9.0;
        QTest::newRow("DOS aspect")
            << int(quellmir::RasterFont::Vga8x16) << int(quellmir::Aspect::Dos) << 22 / 8.0;
    }
    void printKeepsTheViewsCellShape()
    {
        QFETCH(int, font);
        QFETCH(int, aspect);
        QFETCH(double, shape);
        auto view = makeView(blockField());
        view->setChosenFont(quellmir::RasterFont(font));
        view->setChosenAspect(quellmir::Aspect(aspect));
        QByteArray pdf;
        QBuffer device(&pdf);
        device.open(QIODevice::WriteOnly);
        QPdfWriter writer(&device);
        writer.setResolution(300);
        const ArtExport art(view->document(), view->glyphPainter(), ExportStyle());
        const ArtExport::PageLayout layout = art.pageLayout(writer);
        QVERIFY2(std::abs(double(layout.cell.height()) / layout.cell.width() - shape) < 0.05,
                 qPrintable(
                     QStringLiteral("%1 x %2").arg(layout.cell.width()).arg(layout.cell.height())));
    }

    // The PNG file holds the picture's pixels exactly, in as few bits a pixel as its colours
    // need: two colours, the five of flat shades, and the many of smoothed outline glyphs. Rows
    // the same as the one above (the Up filter) and rows that differ alternate in each.
    void pngFileHoldsThePicture_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<int>("depth");
        QTest::newRow("two colours") << QByteArray("\xdb \xdc\xdf\r\n \xdb\xdd\xde") << false << 1;
        QTest::newRow("flat shades") << QByteArray::fromStdString(blockField()) << false << 4;
        QTest::newRow("outline glyphs") << QByteArray("Quellmir \xb1\xdb\r\nart") << true << 8;
    }
    void pngFileHoldsThePicture()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, outline);
        QFETCH(int, depth);
        quellmir::TextDocument buffer;
        buffer.setText(text.toStdString());
        GlyphPainter glyphs;
        if (outline)
            glyphs.setLook(quellmir::TextLook::Outline);
        glyphs.setShades(quellmir::Shades::Flat);
        ExportStyle style;
        style.text = QColor(255, 204, 0);
        style.background = QColor(0, 0, 128);
        const ArtExport art(buffer, glyphs, style);
        const QByteArray png = art.encoded(ExportFormat::Png, QString());
        // The bit depth, IHDR's ninth byte.
        QCOMPARE(int(png.at(8 + 8 + 8)), depth);
        const QImage read = QImage::fromData(png, "png").convertToFormat(QImage::Format_RGB32);
        const QImage painted = art.image(0, art.lines()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(read.size(), painted.size());
        QCOMPARE(difference(read, painted, read.rect()), 0);
    }

    // Every text that goes into markup is escaped for XML 1.0: the file's name as the title of
    // the SVG and of the HTML page, control characters and a name's bytes that are no UTF-8
    // (held as lone surrogates) included, which XML allows not even as references.
    void titlesAreEscapedForXml_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("escaped");
        QTest::newRow("markup") << QStringLiteral("a<b>&c.nfo")
                                << QByteArray("a&lt;b&gt;&amp;c.nfo");
        QTest::newRow("control characters") << QStringLiteral("a\u0001b\u001bc\u007f.nfo")
                                            << QByteArray("a\xEF\xBF\xBD"
                                                          "b\xEF\xBF\xBD"
                                                          "c\x7F.nfo");
        QTest::newRow("TAB, LF and CR stay")
            << QStringLiteral("a\tb\nc\r.nfo") << QByteArray("a\tb\nc\r.nfo");
        QTest::newRow("a byte that is no UTF-8")
            << QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".nfo")
            << QByteArray("caf\xEF\xBF\xBD.nfo");
        QTest::newRow("noncharacters") << QStringLiteral("a\uFFFEb\uFFFF.nfo")
                                       << QByteArray("a\xEF\xBF\xBD"
                                                     "b\xEF\xBF\xBD.nfo");
    }
    void titlesAreEscapedForXml()
    {
        QFETCH(QString, title);
        QFETCH(QByteArray, escaped);
        quellmir::TextDocument buffer;
        buffer.setText("\xdb art");
        const ArtExport art(buffer, GlyphPainter(), ExportStyle());
        const QByteArray expected = "<title>" + escaped + "</title>";
        QVERIFY2(art.svg(title).contains(expected), "the SVG's title");
        QVERIFY2(art.html(title).contains(expected), "the HTML page's title");
    }

    // The SVG rasterised by another renderer (librsvg) has the same shapes in the same pixels as
    // the PNG, and, scaled by a fraction, blocks of one colour and flat shades still join with
    // no seam.
    void svgShapesMatchThePng()
    {
        QTemporaryDir folder;
        const quellmir::TextDocument buffer = pictureWithFields();
        // Flat shades: the SVG's are flat.
        GlyphPainter glyphs;
        glyphs.setShades(quellmir::Shades::Flat);
        const ArtExport art(buffer, glyphs, ExportStyle());
        const QString svg = folder.filePath(QStringLiteral("art.svg"));
        quellmir::test::writeFile(svg, art.svg(QStringLiteral("art")));
        const QString raster = folder.filePath(QStringLiteral("art.png"));
        RUN_OR_SKIP("rsvg-convert", {svg, QStringLiteral("-o"), raster});
        expectShapesAsPng(art, buffer, raster);

        // At 2.37 times the size no cell edge falls on a pixel edge.
        const QString zoomed = folder.filePath(QStringLiteral("zoomed.png"));
        RUN_OR_SKIP("rsvg-convert", {QStringLiteral("-z"), QStringLiteral("2.37"), svg,
                                     QStringLiteral("-o"), zoomed});
        const QImage large = QImage(zoomed).convertToFormat(QImage::Format_RGB32);
        const QSize cell = art.cellSize();
        int first = 0;
        while (!buffer.line(std::size_t(first)).starts_with("\xdb\xdb\xdb\xdb\xdb\xdb"))
            ++first;
        // In cells from the field's first line: the full blocks with the upper halves under
        // them (the VGA font's rows 0-6 of 16), one silver field; each shade's field, one even
        // grey.
        const QRectF fields[] = {
            {0, 0, 6, 4 + 7.0 / 16}, {7, 0, 3, 4}, {11, 0, 3, 4}, {15, 0, 3, 4}};
        for (const QRectF& field : fields) {
            const QRectF area(
                field.x() * cell.width() * 2.37, (first + field.y()) * cell.height() * 2.37,
                field.width() * cell.width() * 2.37, field.height() * cell.height() * 2.37);
            // Whole pixels inside it, off its anti-aliased edge.
            const QRect inside = area.adjusted(2, 2, -2, -2).toAlignedRect();
            const QRgb expected = large.pixel(inside.center());
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (large.pixel(x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("a seam at %1,%2 in the field at column %3")
                                             .arg(x)
                                             .arg(y)
                                             .arg(field.x())));
        }
    }

    // Dithered shades go into the SVG and the HTML page as the patterns themselves: a <pattern>
    // for each shade, defined once and used by the shade cells, that another renderer (librsvg)
    // draws in the PNG's very pixels, at its size and at twice the pixels. Flat shades stay
    // colours.
    void ditheredShadesArePatterns_data()
    {
        QTest::addColumn<int>("shades");
        QTest::addColumn<int>("scale");
        QTest::newRow("dithered") << int(quellmir::Shades::Dither) << 1;
        QTest::newRow("dithered at 2x") << int(quellmir::Shades::Dither) << 2;
        QTest::newRow("flat") << int(quellmir::Shades::Flat) << 1;
    }
    void ditheredShadesArePatterns()
    {
        QFETCH(int, shades);
        QFETCH(int, scale);
        const bool dither = shades == int(quellmir::Shades::Dither);
        quellmir::TextDocument buffer;
        buffer.setText(blockField());
        GlyphPainter glyphs;
        glyphs.setShades(quellmir::Shades(shades));
        ExportStyle style;
        style.scale = scale;
        style.text = QColor(255, 176, 0);
        style.background = QColor(0, 0, 128);
        const ArtExport art(buffer, glyphs, style);

        const QByteArray svg = art.svg(QStringLiteral("art"));
        const QByteArray html = art.html(QStringLiteral("art"));
        const QByteArray page = html.mid(html.indexOf("<svg"));
        for (const SvgFills& fills :
             {fillsOf(svg), fillsOf(page.left(page.indexOf("</svg>") + 6))}) {
            QVERIFY(fills.wellFormed);
            QCOMPARE(fills.patterns.size(), dither ? 3 : 0);
            QCOMPARE(QSet<QString>(fills.patterns.begin(), fills.patterns.end()).size(),
                     fills.patterns.size());
            for (const QString& id : fills.patterns)
                QVERIFY2(fills.uses.value(QStringLiteral("url(#%1)").arg(id)) == 1,
                         qPrintable(id + QStringLiteral(" is not one path's fill")));
            // Flat shades are the text colour seen through, in three strengths.
            QCOMPARE(fills.mixes.size(), dither ? 0 : 3);
        }

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("art.svg"));
        quellmir::test::writeFile(file, svg);
        const QString raster = folder.filePath(QStringLiteral("art.png"));
        RUN_OR_SKIP("rsvg-convert", {file, QStringLiteral("-o"), raster});
        expectShapesAsPng(art, buffer, raster);
    }

    // The HTML page in a real browser: its text cells and the blocks behind them line up, each
    // block cell in the text colour and each blank in the background's, the shades dithered.
    void htmlShowsTheArtInABrowser()
    {
        QTemporaryDir folder;
        const quellmir::TextDocument buffer = pictureWithFields();
        const ArtExport art(buffer, GlyphPainter(), ExportStyle());
        const QString page = folder.filePath(QStringLiteral("art.html"));
        quellmir::test::writeFile(page, art.html(QStringLiteral("art")));
        const QString shot = folder.filePath(QStringLiteral("shot.png"));
        const QSize size(int(art.columns()) * 8 + 40, int(art.lines()) * 16 + 40);
        RUN_OR_SKIP(
            "chromium",
            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
             QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
             QStringLiteral("--force-device-scale-factor=1"),
             QStringLiteral("--user-data-dir=") + folder.filePath(QStringLiteral("profile")),
             QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height()),
             QStringLiteral("--screenshot=") + shot, QUrl::fromLocalFile(page).toString()},
            120000);
        const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        const auto near = [](QRgb seen, QRgb expected) {
            return std::abs(qGray(seen) - qGray(expected)) <= 8;
        };
        int checked = 0;
        for (const bool shapes : {true, false}) {
            for (const Cell& cell : cellsOf(buffer, shapes)) {
                // Where each cell's colour is sure: the middle of a full block, the upper and
                // lower quarters of the half blocks, the middle of a blank.
                QList<std::pair<double, QRgb>> probes;
                switch (cell.byte) {
                case 219:
                    probes = {{0.5, kSilver}};
                    break;
                case 223:
                    probes = {{0.25, kSilver}, {0.75, kBlack}};
                    break;
                case 220:
                    probes = {{0.25, kBlack}, {0.75, kSilver}};
                    break;
                case ' ':
                    probes = {{0.5, kBlack}};
                    break;
                default:
                    continue;
                }
                for (const auto& [down, expected] : probes) {
                    const QPoint at(int((cell.column + 0.5) * 8), int((cell.line + down) * 16));
                    QVERIFY2(near(image.pixel(at), expected),
                             qPrintable(QStringLiteral("byte %1 at line %2, column %3: %4")
                                            .arg(cell.byte)
                                            .arg(cell.line)
                                            .arg(cell.column)
                                            .arg(QColor(image.pixel(at)).name())));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 200);
        // The dithered shades are patterns there too, lit and dark pixels in each shade cell, not
        // the even grey of their mean.
        for (const Cell& cell : cellsOf(buffer, true)) {
            if (cell.byte < 176 || cell.byte > 178)
                continue;
            int darkest = 255;
            int lightest = 0;
            for (int y = 1; y < 15; ++y) {
                for (int x = 1; x < 7; ++x) {
                    const int grey =
                        qGray(image.pixel(int(cell.column) * 8 + x, int(cell.line) * 16 + y));
                    darkest = std::min(darkest, grey);
                    lightest = std::max(lightest, grey);
                }
            }
            QVERIFY2(lightest - darkest > 40,
                     qPrintable(QStringLiteral("byte %1 at line %2, column %3: greys %4 to %5")
                                    .arg(cell.byte)
                                    .arg(cell.line)
                                    .arg(cell.column)
                                    .arg(darkest)
                                    .arg(lightest)));
        }
    }

    // Dithered shades go to the page as patterns, one for each shade however many cells it
    // fills, each cell's tile laid where the view lays it.
    void printedShadesAreOnePatternEach()
    {
        auto view = makeView(blockField());
        view->setShades(quellmir::Shades::Dither);
        const ArtExport art(view->document(), view->glyphPainter(), ExportStyle());
        const QByteArray pdf = art.encoded(ExportFormat::Pdf, QStringLiteral("shades"));
        QCOMPARE(pdf.count("/PatternType 1"), 3);
    }

    // Printing to PDF: the art on each page where the page's layout puts it, the lines split
    // between pages and none cut, a header on each page.
    void printsToPdfPageByPage()
    {
        QTemporaryDir folder;
        // 150 lines, each a full block in a column of its own: line n has it in column n % 10.
        std::string text;
        for (int line = 0; line < 150; ++line)
            text += std::string(std::size_t(line % 10), ' ') + "\xdb\r\n";
        auto view = makeView(text);
        const QString pdf = folder.filePath(QStringLiteral("art.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const ArtExport art(view->document(), view->glyphPainter(), ExportStyle());
        art.print(printer, QStringLiteral("Quellmir"));
        const ArtExport::PageLayout layout = art.pageLayout(printer);
        QVERIFY(layout.pages >= 2);

        constexpr int kDpi = 72;
        RUN_OR_SKIP("pdftoppm",
                    {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"), pdf,
                     folder.filePath(QStringLiteral("page"))});
        const QStringList pages =
            QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(std::size_t(pages.size()), layout.pages);
        const qreal scale = qreal(kDpi) / printer.resolution();
        const QPointF origin = printer.pageLayout().paintRectPixels(kDpi).topLeft();
        for (std::size_t page = 0; page < layout.pages; ++page) {
            const QImage image =
                QImage(folder.filePath(pages[int(page)])).convertToFormat(QImage::Format_RGB32);
            const auto dark = [&](std::size_t row, std::size_t column) {
                const QPointF at =
                    origin + QPointF((column + 0.5) * layout.cell.width(),
                                     layout.header + (row + 0.5) * layout.cell.height()) *
                                 scale;
                return qGray(image.pixel(at.toPoint())) < 64;
            };
            const std::size_t first = page * layout.linesPerPage;
            const std::size_t rows = std::min(layout.linesPerPage, 150 - first);
            for (std::size_t row = 0; row < rows; ++row) {
                const std::size_t column = (first + row) % 10;
                QVERIFY2(
                    dark(row, column) && !dark(row, (column + 5) % 10),
                    qPrintable(QStringLiteral("page %1, line %2").arg(page + 1).arg(first + row)));
            }
            // The header's text above the art.
            int inked = 0;
            const int headerBottom = int(origin.y() + layout.header * scale);
            for (int y = int(origin.y()); y < headerBottom; ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qGray(image.pixel(x, y)) < 128;
            QVERIFY2(inked > 20, qPrintable(QStringLiteral("no header on page %1").arg(page + 1)));
        }
    }

    // A printed release note keeps its text as text and its art as shapes, from the print dialog
    // (a printer writing a PDF file) and from --export: pdftotext reads every line back, with
    // -layout the figures stay in their column and the art's lines come back whole, and a few
    // kilobytes of text make a small file rather than one picture per glyph.
    void printsTextAsText()
    {
        QTemporaryDir folder;
        std::string text = quellmir::test::bytesOf(fixture("blocks-frames.nfo"));
        QStringList prose;
        for (int line = 0; line < 60; ++line) {
            const std::string words = "Notes " + std::to_string(line) +
                                      ": the Night Owls greet owl" + std::to_string(line * 37) +
                                      " and friends.";
            prose += QString::fromStdString(words);
            text += words + std::string(60 - words.size(), ' ') + "size" +
                    std::to_string(line * 7) + "\r\n";
        }
        QVERIFY(text.size() > 4000);
        auto view = makeView(text);
        const ArtExport art(view->document(), view->glyphPainter(), ExportStyle());

        const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            printer.setPageSize(QPageSize(QPageSize::A4));
            art.print(printer, QStringLiteral("release.nfo"));
        }
        const QString exported = folder.filePath(QStringLiteral("exported.pdf"));
        {
            QFile file(exported);
            QVERIFY(file.open(QIODevice::WriteOnly));
            art.write(ExportFormat::Pdf, file, QStringLiteral("release.nfo"));
        }

        for (const QString& pdf : {printed, exported}) {
            const qint64 size = QFileInfo(pdf).size();
            QVERIFY2(size > 0 && size < 300 * 1024,
                     qPrintable(QStringLiteral("%1: %2 bytes").arg(pdf).arg(size)));
            const std::optional<QString> plain = pdfText(pdf, false);
            const std::optional<QString> layout = pdfText(pdf, true);
            if (!plain || !layout)
                QSKIP("pdftotext is not installed (scripts/setup test installs it)");
            for (const char* word : {"release.nfo", "Group", "Night Owls", "12/2026", "CP437"})
                QVERIFY2(plain->contains(QLatin1String(word)), word);
            // The art's characters are there too, over its shapes, to be copied with the text.
            for (const QString& art : {QStringLiteral("╔═══════╤══════════════╦═════════╗"),
                                       QStringLiteral("░░▒▒▓▓██▓▓▒▒░░ ▐▌ ▀▄ ■")})
                QVERIFY2(layout->contains(art), qPrintable(art));
            qsizetype figures = -1;
            for (int line = 0; line < prose.size(); ++line) {
                QVERIFY2(plain->contains(prose[line]), qPrintable(prose[line]));
                const QString row = layout->split(QLatin1Char('\n'))
                                        .filter(prose[line] + QLatin1Char(' '))
                                        .value(0);
                const qsizetype at =
                    row.indexOf(QStringLiteral("size%1").arg(line * 7), row.indexOf(prose[line]));
                QVERIFY2(at > 0, qPrintable(QStringLiteral("line %1: %2").arg(line).arg(row)));
                if (figures < 0)
                    figures = at;
                QVERIFY2(at == figures,
                         qPrintable(QStringLiteral("line %1: %2").arg(line).arg(row)));
            }
        }
    }

    // Printed blocks join: at the printer's resolution, and at another where no cell edge falls
    // on a whole pixel, the fields of full blocks, halves and shades show no seam between cells.
    // The page's margins put the cells between the rendered pixels at either. Rendered by
    // poppler's cairo back end, which smooths every edge as most PDF viewers do (pdftoppm's own
    // rasteriser snaps rectangles to whole pixels and would hide a seam).
    void printedBlocksJoin()
    {
        QTemporaryDir folder;
        auto view = makeView(blockField());
        // Flat shades, each an even grey.
        view->setShades(quellmir::Shades::Flat);
        const QString pdf = folder.filePath(QStringLiteral("blocks.pdf"));
        constexpr int kPrinterDpi = 300;
        ArtExport::PageLayout layout;
        QPointF origin; // the art's top left corner on the paper, in inches
        {
            QPdfWriter writer(pdf);
            writer.setResolution(kPrinterDpi);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            const ArtExport art(view->document(), view->glyphPainter(), ExportStyle());
            layout = art.pageLayout(writer);
            origin = writer.pageLayout().paintRect(QPageLayout::Inch).topLeft() +
                     QPointF(0, qreal(layout.header) / kPrinterDpi);
            art.print(writer, QStringLiteral("blocks"));
        }
        const int w = layout.cell.width();
        const int h = layout.cell.height();
        struct Field {
            const char* name;
            QRect cells; // in the printer's pixels from the art's corner
            bool black;
        };
        const Field fields[] = {
            // The upper halves are the VGA font's rows 0-6 of 16.
            {"full blocks and upper halves", QRect(0, 0, 6 * w, 4 * h + 7 * h / 16), true},
            {"lower halves", QRect(0, 5 * h + h / 2, 6 * w, h - h / 2), true},
            {"light shade", QRect(7 * w, 0, 3 * w, 4 * h), false},
            {"medium shade", QRect(11 * w, 0, 3 * w, 4 * h), false},
            {"dark shade", QRect(15 * w, 0, 3 * w, 4 * h), false},
        };
        for (const int dpi : {kPrinterDpi, 173}) {
            const QString base = folder.filePath(QStringLiteral("page%1").arg(dpi));
            RUN_OR_SKIP("pdftocairo",
                        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
            const QImage page = QImage(base + QStringLiteral(".png"));
            QVERIFY(!page.isNull());
            const qreal scale = qreal(dpi) / kPrinterDpi;
            for (const Field& field : fields) {
                // The field less a few pixels at its edges, where the PDF's own placement of
                // the page (half a point from the margin) may put them; the seams between its
                // cells are all inside.
                const QRectF area(origin * dpi + QPointF(field.cells.topLeft()) * scale,
                                  QSizeF(field.cells.size()) * scale);
                const QRect inside = area.toAlignedRect().adjusted(5, 5, -5, -5);
                int lightest = 0;
                int darkest = 255;
                for (int y = inside.top(); y <= inside.bottom(); ++y) {
                    for (int x = inside.left(); x <= inside.right(); ++x) {
                        const int grey = qGray(page.pixel(x, y));
                        lightest = std::max(lightest, grey);
                        darkest = std::min(darkest, grey);
                    }
                }
                const QString where = QStringLiteral("%1 at %2 dpi: grey %3 to %4")
                                          .arg(QLatin1String(field.name))
                                          .arg(dpi)
                                          .arg(darkest)
                                          .arg(lightest);
                QVERIFY2(lightest - darkest <= 8, qPrintable(where));
                QVERIFY2(field.black ? lightest < 40 : darkest > 40 && lightest < 250,
                         qPrintable(where));
            }
        }
    }

private:
    // The text pdftotext reads from a PDF, with -layout or without; none where it is not
    // installed.
    static std::optional<QString> pdfText(const QString& pdf, bool layout)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return std::nullopt;
        QProcess process;
        QStringList arguments;
        if (layout)
            arguments << QStringLiteral("-layout");
        arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf
                  << QStringLiteral("-");
        process.start(QStringLiteral("pdftotext"), arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

QUELLMIR_GUI_TEST(ArtExportTest, Program)

#include "ArtExportTest.moc"
