// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/GlyphPainter.h"
#include "view/TextBuffer.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>

class QIODevice;
class QPagedPaintDevice;

namespace quellmir {

enum class ExportFormat { Png, Svg, Html, Text, Pdf };

// How exported art looks: the view's size and colours by default.
struct ExportStyle {
    int fontSize = 12;
    // The view's zoom in percent.
    int zoom = 100;
    QColor text{192, 192, 192};
    QColor background{0, 0, 0};
    // Cells this many times as many pixels on a side (2 for a screen of twice the density).
    int scale = 1;
    // The picture's width in cells; 0 for the widest line. Longer lines are cut there.
    std::size_t columns = 0;
    // Prose wider than this many columns wraps to it (see WrapLayout); 0 leaves every line whole.
    std::size_t wrap = 0;
};

// The text of a buffer as a file: a PNG picture, an SVG picture, an HTML page or UTF-8 text. The
// pictures are painted by the view's own text painter with a copy of the view's glyph painter, so
// they show exactly what the view shows, in whole-pixel cells.
class ArtExport {
public:
    ArtExport(const TextBuffer& buffer, const GlyphPainter& glyphs, const ExportStyle& style);

    // The format a file name's extension names (.png, .svg, .html or .htm, .txt, .pdf), or a
    // format's own name ("png", ...); none for anything else.
    static std::optional<ExportFormat> formatOfName(const QString& name);
    static std::optional<ExportFormat> formatNamed(const QString& format);

    // The cell in pixels, and the picture's size in cells: the text's lines, less the empty one
    // after its last line break.
    QSize cellSize() const { return m_glyphs.cellSize(); }
    std::size_t columns() const { return m_columns; }
    std::size_t lines() const { return m_lines; }

    // The picture of lines [firstLine, firstLine + lines), the full width. Throws Error when a
    // painter cannot count that far, and std::bad_alloc when there is not memory enough for it,
    // as every writer here does.
    QImage image(std::size_t firstLine, std::size_t lines) const;
    // The top of the text as a square picture of size x size pixels: the width of at most 80
    // columns, and as many lines as make it square, on the background where the text is shorter.
    // Only those cells are drawn, so its time and memory do not grow with the text.
    QImage thumbnail(int size) const;

    // The whole text in the format, with a title (the file's name) where the format has one.
    QByteArray svg(const QString& title) const;
    QByteArray html(const QString& title) const;
    QByteArray text() const;
    // How the text falls on printed pages: the cell in device pixels, the header's height above
    // the lines, the lines a page holds and the pages.
    struct PageLayout {
        QSize cell;
        int header = 0;
        std::size_t linesPerPage = 1;
        std::size_t pages = 1;
    };
    PageLayout pageLayout(QPagedPaintDevice& device) const;
    // Prints the text on paper, black on white, one page after another: the cells scaled to
    // whole device pixels so that the text's columns, or 80 when it has fewer, fill the page's
    // width; a header with the title and the page's number; each page ends between two lines.
    // Prose wider than 80 columns, or than the widest line that never wraps (a picture, a
    // frame, columns), wraps to that width rather than shrinking the page.
    // Throws Error when the device cannot be painted on.
    void print(QPagedPaintDevice& device, const QString& title) const;
    // Writes the format to the device; throws Error with the reason when it cannot.
    void write(ExportFormat format, QIODevice& device, const QString& title) const;
    // The file's bytes in the format.
    QByteArray encoded(ExportFormat format, const QString& title) const;
    // Writes the format to the file of that name (its bytes, as the system names it) through the
    // program's one safe writer: whole or not at all, only over a regular file, a link written
    // through, the file's owner and mode kept. Throws Error "Unable to write to <path>".
    void save(ExportFormat format, const std::string& path, const QString& title) const;

private:
    QImage picture(std::size_t firstLine, std::size_t lines, std::size_t columns) const;
    // The whole text's picture in pixels; throws Error when a painter cannot count that far.
    QSize pictureSize() const;
    // The characters of one line as shown, up to `columns` cells (all of them for none): in an
    // HTML page escaped, with the cells the SVG behind it draws left transparent.
    void appendLine(QByteArray& out, std::size_t line, std::optional<std::size_t> columns,
                    bool html) const;

    // The text wrapped for the picture (style.wrap) and for print, when either wraps a line.
    struct Printed;
    const Printed& printed() const;

    std::unique_ptr<TextBuffer> m_wrapped;
    const TextBuffer& m_buffer;
    mutable std::shared_ptr<const Printed> m_printed;
    GlyphPainter m_glyphs;
    ExportStyle m_style;
    std::size_t m_columns = 1;
    std::size_t m_lines = 0;
};

} // namespace quellmir
