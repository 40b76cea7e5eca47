// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/ArtExport.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/HugePages.h"
#include "export/PngWriter.h"
#include "export/PrintPaintDevice.h"
#include "export/SvgPaintDevice.h"
#include "text/AnsiText.h"
#include "text/Cp437.h"
#include "text/Cp437Encode.h"
#include "view/CellSize.h"
#include "view/OutlineFit.h"
#include "view/TextPainter.h"
#include "view/WrapLayout.h"

#include <QBuffer>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quellmir {

namespace {

// Where the run of colour (opaque) that starts at x of a row of width pixels ends.
int runEnd(const QRgb* row, int x, int width, QRgb colour)
{
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000));
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(colour));
    for (; x + 4 <= width; x += 4) {
        const __m128i four =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), opaque);
        const int same = _mm_movemask_epi8(_mm_cmpeq_epi32(four, wanted));
        if (same != 0xFFFF)
            return x + std::countr_one(static_cast<unsigned>(same)) / 4;
    }
#endif
    while (x < width && (row[x] | 0xFF000000) == colour)
        ++x;
    return x;
}

// Lines painted at a time into the picture's working strip: 16 lines of 80 cells of 8x16 pixels
// in 32-bit colour are 640 KiB, which stay in the processor's cache while they are turned into
// palette indexes (a strip of 128 lines, 5 MiB, was some 10 % slower for a screen of ANSI art,
// the picture the same byte for byte).
constexpr std::size_t kStripLines = 16;
// The widest top a thumbnail shows, in columns, and the fewest columns a printed page's width
// holds: a standard screen's width.
constexpr std::size_t kScreenColumns = 80;

void appendCharacter(QByteArray& out, char32_t character, bool html)
{
    if (html)
        SvgPaintDevice::appendEscaped(out, character);
    else if (character < 0x80)
        out += static_cast<char>(character);
    else
        out += QString::fromUcs4(&character, 1).toUtf8();
}

// A picture to paint on; Qt gives a null one when the memory for it cannot be had, and a painter
// on that would paint nothing.
QImage madeImage(QSize size, QImage::Format format)
{
    QImage image(size, format);
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

Error pictureTooLarge(QSize size)
{
    return Error("Not enough memory for a picture of " + std::to_string(size.width()) + " x " +
                 std::to_string(size.height()) + " pixels");
}

// The text with its prose wrapped at `wrap` columns, or none when no line is wider.
std::unique_ptr<TextDocument> wrappedFor(const TextDocument& buffer, std::size_t wrap)
{
    if (wrap == 0 || buffer.maxDisplayWidth() <= wrap)
        return nullptr;
    return std::make_unique<TextDocument>(wrappedCopy(buffer, wrap));
}

} // namespace

// The text as printed: its own lines, or a copy wrapped to the page's columns.
struct ArtExport::Printed {
    std::unique_ptr<TextDocument> wrapped;
    const TextDocument* text = nullptr;
    std::size_t columns = 1;
    std::size_t lines = 0;
};

ArtExport::ArtExport(const TextDocument& buffer, const GlyphPainter& glyphs,
                     const ExportStyle& style, std::shared_ptr<const AnsiScreen> cells)
    : m_cells(std::move(cells)),
      m_wrapped(m_cells || style.screen ? nullptr : wrappedFor(buffer, style.wrap)),
      m_buffer(m_wrapped ? *m_wrapped : buffer), m_glyphs(glyphs), m_style(style)
{
    // The cell follows the glyphs' font and aspect, as the view's does.
    m_glyphs.setCellSize(deviceCellSize(style.fontSize, style.zoom, std::max(1, style.scale),
                                        glyphs.fontCell(), glyphs.style().aspect));
    m_columns =
        style.columns > 0 ? style.columns : std::max<std::size_t>(1, m_buffer.maxDisplayWidth());
    m_lines = m_buffer.lineCount();
    // The line break at the end of the last line starts no line of the picture.
    if (m_lines > 1 && m_buffer.lineLength(m_lines - 1) == 0)
        --m_lines;
}

std::optional<ExportFormat> ArtExport::formatNamed(const QString& format)
{
    const QString name = format.toLower();
    if (name == QLatin1String("png"))
        return ExportFormat::Png;
    if (name == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (name == QLatin1String("html") || name == QLatin1String("htm"))
        return ExportFormat::Html;
    if (name == QLatin1String("txt") || name == QLatin1String("text"))
        return ExportFormat::Text;
    if (name == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    return std::nullopt;
}

std::optional<ExportFormat> ArtExport::formatOfName(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix();
    return suffix.isEmpty() ? std::nullopt : formatNamed(suffix);
}

QImage ArtExport::image(std::size_t firstLine, std::size_t lines) const
{
    return picture(firstLine, lines, m_columns);
}

QImage ArtExport::picture(std::size_t firstLine, std::size_t lines, std::size_t columns) const
{
    if (m_cells)
        return colourPicture(firstLine, lines, columns);
    const QSize cell = m_glyphs.cellSize();
    const QSize size(static_cast<int>(std::min<std::size_t>(columns * cell.width(), INT_MAX)),
                     static_cast<int>(std::min<std::size_t>(lines * cell.height(), INT_MAX)));
    if (columns * cell.width() > INT_MAX / 4 || lines * cell.height() > INT_MAX / 4)
        throw pictureTooLarge(size);

    // The art has two colours and their blends (smoothed glyph edges, shades), so it is painted
    // white on black, where the grey of a pixel is how much text colour it has, and kept as
    // palette indexes into those blends: a quarter of the memory of full colour, and a quarter of
    // the bytes for the PNG writer to compress.
    QImage picture = madeImage(size, QImage::Format_Indexed8);
    // Written once, row after row: huge pages spare the kernel a fault for every 4 KiB of it.
    adviseHugePages(picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes()));
    QList<QRgb> blends(256);
    const QColor& text = m_style.text;
    const QColor& background = m_style.background;
    for (int level = 0; level < 256; ++level) {
        const auto mix = [level](int from, int to) {
            return (from * (255 - level) + to * level + 127) / 255;
        };
        blends[level] =
            qRgb(mix(background.red(), text.red()), mix(background.green(), text.green()),
                 mix(background.blue(), text.blue()));
    }
    picture.setColorTable(blends);

    // Painted a strip of lines at a time, so that the painter's coordinates stay small however
    // long the text.
    QImage strip = madeImage(
        QSize(size.width(), static_cast<int>(std::min(lines, kStripLines)) * cell.height()),
        QImage::Format_RGB32);
    const TextPainter cells(m_buffer, m_glyphs, {Qt::white, Qt::black});
    for (std::size_t done = 0; done < lines; done += kStripLines) {
        const std::size_t count = std::min(kStripLines, lines - done);
        strip.fill(Qt::black);
        {
            QPainter painter(&strip);
            cells.paint(painter, {firstLine + done, count, 0, columns});
        }
        const int top = static_cast<int>(done) * cell.height();
        const int rows = static_cast<int>(count) * cell.height();
        for (int y = 0; y < rows; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
            uchar* to = picture.scanLine(top + y);
            for (int x = 0; x < size.width(); ++x)
                to[x] = static_cast<uchar>(qGreen(from[x]));
        }
    }
    return picture;
}

QImage ArtExport::colourPicture(std::size_t firstLine, std::size_t lines, std::size_t columns) const
{
    const QSize cell = m_glyphs.cellSize();
    const QSize size(static_cast<int>(std::min<std::size_t>(columns * cell.width(), INT_MAX)),
                     static_cast<int>(std::min<std::size_t>(lines * cell.height(), INT_MAX)));
    if (columns * cell.width() > INT_MAX / 4 || lines * cell.height() > INT_MAX / 4)
        throw pictureTooLarge(size);
    TextPainter cells(m_buffer, m_glyphs, {m_style.text, m_style.background});
    cells.setCells(m_cells.get());
    const auto paint = [&](QImage& into, std::size_t first, std::size_t count) {
        into.fill(m_style.background);
        QPainter painter(&into);
        cells.paint(painter, {first, count, 0, columns});
    };

    // Art of the 16 colours and their flat shades has a few dozen colours: kept as palette
    // indexes, as plain text's blends are, while there are no more than a palette holds.
    QImage picture = madeImage(size, QImage::Format_Indexed8);
    adviseHugePages(picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes()));
    QList<QRgb> palette;
    QHash<QRgb, uchar> indexes;
    QImage strip = madeImage(
        QSize(size.width(), static_cast<int>(std::min(lines, kStripLines)) * cell.height()),
        QImage::Format_RGB32);
    bool fits = true;
    for (std::size_t done = 0; fits && done < lines; done += kStripLines) {
        const std::size_t count = std::min(kStripLines, lines - done);
        paint(strip, firstLine + done, count);
        const int top = static_cast<int>(done) * cell.height();
        const int rows = static_cast<int>(count) * cell.height();
        // The colour of the pixels before, and the one before it: opaque, so that 0 is none. Art
        // keeps a colour for a cell or more, and dithered shades alternate between two.
        QRgb last = 0;
        QRgb before = 0;
        uchar lastIndex = 0;
        uchar beforeIndex = 0;
        for (int y = 0; fits && y < rows; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
            uchar* to = picture.scanLine(top + y);
            for (int x = 0; x < size.width();) {
                const QRgb colour = from[x] | 0xFF000000;
                if (colour == before) {
                    std::swap(last, before);
                    std::swap(lastIndex, beforeIndex);
                } else if (colour != last) {
                    auto found = indexes.constFind(colour);
                    if (found == indexes.constEnd()) {
                        if (palette.size() == 256) {
                            fits = false;
                            break;
                        }
                        found = indexes.insert(colour, static_cast<uchar>(palette.size()));
                        palette.append(colour);
                    }
                    before = last;
                    beforeIndex = lastIndex;
                    last = colour;
                    lastIndex = *found;
                }
                const int end = runEnd(from, x + 1, size.width(), last);
                std::memset(to + x, lastIndex, static_cast<std::size_t>(end - x));
                x = end;
            }
        }
    }
    if (fits) {
        picture.setColorTable(palette);
        return picture;
    }
    // More colours than that (24-bit art): the picture in full colour.
    picture = QImage();
    QImage full = madeImage(size, QImage::Format_RGB32);
    for (std::size_t done = 0; done < lines; done += kStripLines) {
        const std::size_t count = std::min(kStripLines, lines - done);
        paint(strip, firstLine + done, count);
        const int top = static_cast<int>(done) * cell.height();
        for (int y = 0; y < static_cast<int>(count) * cell.height(); ++y)
            std::memcpy(full.scanLine(top + y), strip.constScanLine(y),
                        static_cast<std::size_t>(strip.bytesPerLine()));
    }
    return full;
}

QImage ArtExport::thumbnail(int size) const
{
    // Only the cells the square shows are drawn, however wide or long the text: at most 80
    // columns, and as many lines as make the picture square.
    const QSize cell = m_glyphs.cellSize();
    const std::size_t columns = std::min(m_columns, kScreenColumns);
    const int side = static_cast<int>(columns) * cell.width();
    const std::size_t lines =
        std::min(m_lines, static_cast<std::size_t>((side + cell.height() - 1) / cell.height()));
    QImage square = madeImage(QSize(side, side), QImage::Format_RGB32);
    square.fill(m_style.background);
    {
        QPainter painter(&square);
        painter.drawImage(0, 0, picture(0, lines, columns));
    }
    QImage scaled = square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        throw std::bad_alloc();
    return scaled;
}

bool ArtExport::needsFonts(ExportFormat format) const
{
    switch (format) {
    case ExportFormat::Text:
        return false;
    case ExportFormat::Png:
        break;
    case ExportFormat::Svg:
    case ExportFormat::Html:
    case ExportFormat::Pdf:
        return true;
    }
    // Every byte the font could be asked for, whether the text holds it or not: the bitmap fonts
    // have all 256 glyphs, so the text need not be read for it.
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        if (!GlyphPainter::isShape(b) && m_glyphs.needsOutlineFont(b))
            return true;
    }
    // A decoded character is drawn as the byte whose DOS glyph it is, or else from the outline
    // font (as TextPainter does); a run of stray bytes shows as the bytes themselves.
    for (const WideChar& wide : m_buffer.wide()) {
        if ((wide.character & kRawBytes) != 0)
            continue;
        if (wide.character > cp437::kLastGlyph || cp437::glyphBytes()[wide.character] == 0)
            return true;
    }
    return false;
}

QSize ArtExport::pictureSize() const
{
    // Painters count pixels in int.
    const QSize cell = m_glyphs.cellSize();
    const std::size_t width = m_columns * static_cast<std::size_t>(cell.width());
    const std::size_t height = m_lines * static_cast<std::size_t>(cell.height());
    if (width > INT_MAX || height > INT_MAX)
        throw Error("The text is too large for a picture: " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels");
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QByteArray ArtExport::svg(const QString& title) const
{
    const QSize size = pictureSize();
    SvgPaintDevice device(size);
    {
        QPainter painter(&device);
        painter.fillRect(QRect(QPoint(0, 0), size), m_style.background);
        TextPainter cells(m_buffer, m_glyphs, {m_style.text, m_style.background});
        cells.setCells(m_cells.get());
        cells.paint(painter, {0, m_lines, 0, m_columns});
    }
    return device.document(title);
}

QByteArray ArtExport::html(const QString& title) const
{
    // The page's text is a <pre> in a monospace font, a line to a cell's height; the blocks,
    // shades and frames are an SVG picture behind it, as wide as the text's columns in the
    // font's own character width (the unit ch) whatever font the browser picks, so they meet the
    // text's cells, and one shape per colour, so they join without seams at any zoom. Their
    // characters are in the text too, transparent, so that they are copied with it.
    const QSize cell = m_glyphs.cellSize();
    const QSize size = pictureSize();
    SvgPaintDevice device(size);
    device.setKeepText(false);
    {
        QPainter painter(&device);
        TextPainter cells(m_buffer, m_glyphs, {m_style.text, m_style.background});
        cells.setCells(m_cells.get());
        cells.paint(painter, {0, m_lines, 0, m_columns});
    }

    // The font size at which the view's font is a cell wide.
    const QByteArray fontSize = QByteArray::number(
        fitOutlineFont(cell, OutlineSizing::Exact).sizeForWidth(cell.width()), 'f', 3);
    const QByteArray columns = QByteArray::number(static_cast<qulonglong>(m_columns));
    const QByteArray height = QByteArray::number(size.height());
    const QByteArray foreground = m_style.text.name().toLatin1();
    const QByteArray background = m_style.background.name().toLatin1();

    QByteArray out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    SvgPaintDevice::appendEscaped(out, title);
    out += "</title>\n<style>\n";
    out += "html,body{margin:0;background:" + background + "}\n";
    out += ".art{position:relative;display:inline-block;vertical-align:top;color:" + foreground +
           ";background:" + background + ";font-size:" + fontSize +
           "px;line-height:" + QByteArray::number(cell.height()) +
           "px;font-family:'DejaVu Sans Mono','Liberation Mono','Cascadia Mono',Consolas,Menlo,"
           "'Courier New',monospace}\n";
    out += ".art svg{position:absolute;left:0;top:0;width:" + columns + "ch;height:" + height +
           "px}\n";
    out += ".art pre{position:relative;margin:0;font:inherit;tab-size:8;width:" + columns +
           "ch;min-height:" + height + "px}\n";
    out += ".art .s{color:transparent}\n</style>\n</head>\n<body>\n<div class=\"art\">";
    device.appendElement(out, "preserveAspectRatio=\"none\" aria-hidden=\"true\"", {});
    out += "<pre>";
    for (std::size_t line = 0; line < m_lines; ++line) {
        appendLine(out, line, m_columns, true);
        if (line + 1 < m_lines)
            out += '\n';
    }
    out += "</pre></div>\n</body>\n</html>\n";
    return out;
}

QByteArray ArtExport::text() const
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(m_buffer.size()));
    for (std::size_t line = 0; line < m_buffer.lineCount(); ++line) {
        appendLine(out, line, std::nullopt, false);
        if (line + 1 < m_buffer.lineCount())
            out += '\n';
    }
    return out;
}

void ArtExport::appendLine(QByteArray& out, std::size_t line, std::optional<std::size_t> columns,
                           bool html) const
{
    if (m_cells) {
        appendCellLine(out, line, html);
        return;
    }
    const std::string_view text = m_buffer.line(line);
    const std::size_t start = m_buffer.lineStart(line);
    std::size_t display = 0;
    bool inShapes = false;
    for (std::size_t column = 0; column < text.size(); ++column) {
        if (columns && display >= *columns)
            break;
        const auto byte = static_cast<unsigned char>(text[column]);
        const bool shape = html && GlyphPainter::isShape(byte);
        if (shape != inShapes) {
            out += shape ? "<span class=\"s\">" : "</span>";
            inShapes = shape;
        }
        if (byte == '\t') {
            out += '\t';
            display = (display / TextDocument::kTabWidth + 1) * TextDocument::kTabWidth;
            continue;
        }
        const char32_t shown =
            byte != 0 ? cp437::toUnicode(byte) : wideCharAt(m_buffer.wide(), start + column);
        // A NUL of the file is an empty cell.
        appendCharacter(out, shown != 0 ? shown : U' ', html);
        ++display;
    }
    if (inShapes)
        out += "</span>";
}

void ArtExport::appendCellLine(QByteArray& out, std::size_t line, bool html) const
{
    // A screen's line is a row of its cells, one character each.
    const std::string_view text = m_buffer.line(line);
    std::size_t length = text.size();
    if (!html) {
        while (length > 0 && isBlankByte(static_cast<std::uint8_t>(text[length - 1])))
            --length;
    }
    // In the page, each run of characters in one colour is a span of it; the shapes are in the
    // picture behind, and their characters transparent. Blanks go with the span they are in.
    constexpr QRgb kShapes = 0xFF000000;
    std::optional<QRgb> span;
    for (std::size_t column = 0; column < length; ++column) {
        const auto byte = static_cast<unsigned char>(text[column]);
        if (html && !isBlankByte(byte)) {
            const QRgb colour = GlyphPainter::isShape(byte)
                                    ? kShapes
                                    : (m_cells->textColour(line, column) & 0xFFFFFF);
            if (colour != span) {
                if (span)
                    out += "</span>";
                out += colour == kShapes
                           ? QByteArray("<span class=\"s\">")
                           : "<span style=\"color:" + QColor::fromRgb(colour).name().toLatin1() +
                                 "\">";
                span = colour;
            }
        }
        appendCharacter(out, byte != 0 ? cp437::toUnicode(byte) : U' ', html);
    }
    if (span)
        out += "</span>";
}

namespace {

QFont headerFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    return font;
}

} // namespace

const ArtExport::Printed& ArtExport::printed() const
{
    if (m_printed)
        return *m_printed;
    auto printed = std::make_shared<Printed>();
    printed->text = &m_buffer;
    printed->columns = m_columns;
    printed->lines = m_lines;
    // A width of its own is the user's; otherwise the page is as wide as the widest line that
    // never wraps, or 80 columns, and longer prose wraps to it. A screen's rows never wrap.
    if (m_style.columns == 0 && !m_cells && !m_style.screen) {
        const std::size_t width = std::max(
            fitCells(m_buffer, false, std::numeric_limits<std::size_t>::max(), kScreenColumns)
                .columns,
            kScreenColumns);
        printed->wrapped = wrappedFor(m_buffer, width);
        if (printed->wrapped) {
            const TextDocument& text = *printed->wrapped;
            printed->text = &text;
            printed->columns = std::max<std::size_t>(1, text.maxDisplayWidth());
            printed->lines = text.lineCount();
            if (printed->lines > 1 && text.lineLength(printed->lines - 1) == 0)
                --printed->lines;
        }
    }
    m_printed = std::move(printed);
    return *m_printed;
}

ArtExport::PageLayout ArtExport::pageLayout(QPagedPaintDevice& device) const
{
    const Printed& text = printed();
    PageLayout layout;
    // Cells of the view's proportions, whole device pixels of the printer.
    const QSize shape =
        deviceCellSize(m_style.fontSize, 100, 1, m_glyphs.fontCell(), m_glyphs.style().aspect);
    const int across = static_cast<int>(std::max(text.columns, kScreenColumns));
    const int width = std::max(1, device.width() / across);
    layout.cell = QSize(
        width,
        std::max(1, static_cast<int>(std::lround(double(width) * shape.height() / shape.width()))));
    layout.header = 2 * QFontMetrics(headerFont(), &device).height();
    layout.linesPerPage = static_cast<std::size_t>(
        std::max(1, (device.height() - layout.header) / layout.cell.height()));
    layout.pages =
        std::max<std::size_t>(1, (text.lines + layout.linesPerPage - 1) / layout.linesPerPage);
    return layout;
}

void ArtExport::print(QPagedPaintDevice& device, const QString& title) const
{
    const PageLayout layout = pageLayout(device);
    const Printed& text = printed();
    QPainter painter;
    if (!painter.begin(&device))
        throw Error("Cannot print " + title.toStdString());
    GlyphPainter glyphs = m_glyphs;
    glyphs.setCellSize(layout.cell);
    // The text goes to the paper as characters of the outline font, sharp at the printer's
    // resolution and, in a PDF, text that can be found and copied.
    GlyphPainter letters = glyphs;
    letters.setLook(TextLook::Outline);
    TextPainter cells(*text.text, glyphs, {Qt::black, Qt::white});
    if (m_style.printColours)
        cells.setCells(m_cells.get());
    const std::size_t perPage = layout.linesPerPage;
    for (std::size_t page = 0; page < layout.pages; ++page) {
        if (page > 0 && !device.newPage())
            throw Error("Cannot print " + title.toStdString());
        painter.setPen(Qt::black);
        painter.setFont(headerFont());
        const QRect line(0, 0, device.width(), layout.header / 2);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(page + 1).arg(layout.pages));
        // Drawn as the text painter paints it, gathered into shapes and characters.
        PrintPaintDevice sheet(QSize(device.width(), device.height()), device.logicalDpiY(),
                               Qt::white);
        {
            QPainter sheetPainter(&sheet);
            sheetPainter.translate(0, layout.header);
            cells.paint(
                sheetPainter,
                {page * perPage, std::min(perPage, text.lines - page * perPage), 0, text.columns});
        }
        sheet.drawOn(painter, letters);
    }
}

void ArtExport::write(ExportFormat format, QIODevice& device, const QString& title) const
{
    const auto failed = [&device] {
        const auto* file = qobject_cast<const QFileDevice*>(&device);
        const QString name = file && !file->fileName().isEmpty()
                                 ? file->fileName()
                                 : QStringLiteral("standard output");
        return Error("Unable to write to " + QFile::encodeName(name).toStdString() + ": " +
                     device.errorString().toStdString());
    };
    const auto written = [&](const QByteArray& bytes) {
        if (device.write(bytes) != bytes.size())
            throw failed();
    };
    switch (format) {
    case ExportFormat::Png: {
        // The PNG library writes nothing larger.
        constexpr std::size_t kPngLimit = 1000000;
        const QSize cell = m_glyphs.cellSize();
        if (m_columns * cell.width() > kPngLimit || m_lines * cell.height() > kPngLimit)
            throw Error("A PNG picture is at most 1000000 pixels on a side; this text needs " +
                        std::to_string(m_columns * cell.width()) + " x " +
                        std::to_string(m_lines * cell.height()));
        if (!writeArtPng(image(0, m_lines), device))
            throw failed();
        return;
    }
    case ExportFormat::Svg:
        written(svg(title));
        return;
    case ExportFormat::Html:
        written(html(title));
        return;
    case ExportFormat::Text:
        written(text());
        return;
    case ExportFormat::Pdf: {
        QPdfWriter writer(&device);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quellmir"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        print(writer, title);
        return;
    }
    }
}

QByteArray ArtExport::encoded(ExportFormat format, const QString& title) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(format, buffer, title);
    return bytes;
}

void ArtExport::save(ExportFormat format, const std::string& path, const QString& title) const
{
    const QByteArray bytes = encoded(format, title);
    AtomicFile::write(path, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                      AtomicFile::Folders::MustExist);
}

} // namespace quellmir
