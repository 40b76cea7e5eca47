// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextView.h"

#include "base/FileNames.h"
#include "view/CellSize.h"
#include "view/FileInfoDialog.h"
#include "view/Links.h"
#include "view/PixelFont.h"
#include "view/SelectionMimeData.h"
#include "view/TextLoader.h"
#include "view/TextPainter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

namespace quellmir {

namespace {

// One notch of a mouse wheel is 120 units of angleDelta and scrolls three lines, or sideways
// six columns (cells are half as wide as high), or zooms one level.
constexpr int kWheelUnitsPerLine = 120 / 3;
constexpr int kWheelUnitsPerColumn = 120 / 6;
constexpr int kWheelUnitsPerZoomLevel = 120;
// While a drag holds the pointer beyond the viewport the view scrolls every this many ms.
constexpr int kAutoScrollMs = 50;
// A text this large has its widest line measured for the horizontal scroll bar only after the
// first frame that shows it: finding it reads the whole text for TABs (some 20 ms for 100 MB).
constexpr std::size_t kMeasureAfterFrame = std::size_t(4) << 20;

// The scale from the painter's coordinates to device pixels. Taken from the painter rather than
// the widget: rendering the view into an image of another pixel ratio paints through the
// widget's own painter, whose device still reports the widget's ratio.
qreal paintRatio(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    const qreal ratio = std::hypot(transform.m11(), transform.m12());
    return ratio > 0 ? ratio : 1.0;
}

} // namespace

TextView::TextView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Sideways only while a line is wider than the view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setAccessibleName(tr("Lines"));
    horizontalScrollBar()->setAccessibleName(tr("Columns"));
    // Every pixel of the viewport is painted on each update.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    // Moves without a button show which address a Ctrl+click would open.
    viewport()->setMouseTracking(true);
    createZoomActions();
    createWrapActions();
    updateViewportSize();
    // Each file may ask for a font and an aspect of its own in its SAUCE record.
    connect(this, &TextView::textReplaced, this, &TextView::applyGlyphStyle);
}

TextView::~TextView()
{
    SelectionMimeData::keepSelections(m_buffer);
}

int TextView::typedCharacter(const QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (key == Qt::Key_Escape)
        return 27;
    const QString text = event->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

void TextView::setSelStart(std::size_t offset)
{
    m_buffer.setSelStart(offset);
    refresh();
}

void TextView::setSelLength(std::size_t length)
{
    const WrapLayout::Row top = topRow();
    const std::size_t left = m_buffer.leftColumn();
    m_buffer.setSelLength(length);
    if (m_wrap) {
        // Scrolled by shown rows rather than by the buffer's lines.
        setTopRow(top);
        m_buffer.setLeftColumn(left);
        scrollCaretIntoView();
    }
    refresh();
}

void TextView::selectAll()
{
    m_buffer.selectAll();
    refresh();
}

void TextView::copyToClipboard(QClipboard::Mode mode) const
{
    if (m_buffer.selLength() == 0)
        return;
    // Its forms are made from the text when a program asks for them; the text's changes keep
    // what was copied (SelectionMimeData::keepSelections()).
    QGuiApplication::clipboard()->setMimeData(
        new SelectionMimeData(m_buffer, m_buffer.selStart(), m_buffer.selLength(), kRawMimeType),
        mode);
}

void TextView::setText(std::string text)
{
    // Nothing repaints while the text is replaced: the buffer is plain data, and the scroll bar is
    // synced before the one update below.
    SelectionMimeData::keepSelections(m_buffer);
    if (m_buffer.replaceText(std::move(text))) {
        m_layout.clear();
        m_topRow = m_widestRow = 0;
    }
    // Text from no file has no encoding to choose.
    m_fileName.clear();
    m_encodingChoice = EncodingChoice::Automatic;
    m_fileSize = 0;
    m_sauce.reset();
    setHoveredLink(std::nullopt);
    m_widthPending = m_buffer.size() >= kMeasureAfterFrame;
    emit textReplaced();
    refresh();
}

void TextView::loadFromFile(const std::string& name)
{
    load(name, EncodingChoice::Automatic);
}

void TextView::reloadAs(EncodingChoice choice)
{
    if (m_fileName.empty())
        return;
    load(m_fileName, choice);
    emit encodingChanged();
}

void TextView::reload()
{
    if (m_fileName.empty())
        return;
    const WrapLayout::Row top = topRow();
    const std::size_t left = m_buffer.leftColumn();
    load(m_fileName, m_encodingChoice);
    m_buffer.setTopLine(top.line);
    if (m_wrap)
        setTopRow({m_buffer.topLine(), top.row});
    m_buffer.setLeftColumn(left);
    refresh();
}

void TextView::load(const std::string& name, EncodingChoice choice)
{
    try {
        LoadedText loaded = loadText(name, choice);
        SelectionMimeData::keepSelections(m_buffer);
        if (m_buffer.replaceDecodedText(std::move(loaded.text), std::move(loaded.lineStarts),
                                        std::move(loaded.wide), loaded.encoding)) {
            m_layout.clear();
            m_topRow = m_widestRow = 0;
        }
        m_fileName = name;
        m_encodingChoice = choice;
        m_fileSize = loaded.fileSize;
        m_sauce = std::move(loaded.sauce);
        setHoveredLink(std::nullopt);
        m_widthPending = m_buffer.size() >= kMeasureAfterFrame;
        emit textReplaced();
        refresh();
    } catch (...) {
        viewport()->update();
        throw;
    }
}

void TextView::setFontSize(int size)
{
    m_fontSize = size;
    updateViewportSize();
    viewport()->update();
}

void TextView::setTextLook(TextLook look)
{
    m_glyphs.setLook(look);
    viewport()->update();
}

void TextView::setShades(Shades shades)
{
    m_glyphs.setShades(shades);
    viewport()->update();
}

void TextView::setTextColor(const QColor& color)
{
    m_textColor = color;
    viewport()->update();
}

void TextView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    viewport()->update();
}

QSize TextView::deviceCellSize(qreal ratio) const
{
    return quellmir::deviceCellSize(m_fontSize, m_zoom, ratio, m_glyphs.fontCell(),
                                    m_glyphs.style().aspect);
}

void TextView::setChosenFont(std::optional<RasterFont> font, const std::string& file)
{
    m_chosenFont = font;
    if (!file.empty())
        m_chosenFontFile = file;
    applyGlyphStyle();
}

void TextView::setChosenAspect(std::optional<Aspect> aspect)
{
    m_chosenAspect = aspect;
    applyGlyphStyle();
}

void TextView::applyGlyphStyle()
{
    GlyphStyle style = m_glyphs.style();
    style.font = m_chosenFont.value_or(
        (m_sauce ? sauceFont(*m_sauce) : std::nullopt).value_or(RasterFont::Vga8x16));
    style.userFile = m_chosenFontFile;
    style.aspect = m_chosenAspect.value_or(
        (m_sauce ? sauceAspect(*m_sauce) : std::nullopt).value_or(Aspect::Square));
    if (style == m_glyphs.style())
        return;
    m_glyphs.setStyle(style);
    updateViewportSize();
    viewport()->update();
}

QSizeF TextView::cellSize() const
{
    const qreal ratio = viewport()->devicePixelRatioF();
    return QSizeF(deviceCellSize(ratio)) / ratio;
}

void TextView::updateViewportSize()
{
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize cell = deviceCellSize(ratio);
    const QSize area = (QSizeF(viewport()->size()) * ratio).toSize();
    const auto lines = static_cast<std::size_t>(std::max(area.height() / cell.height(), 1));
    const auto columns = static_cast<std::size_t>(std::max(area.width() / cell.width(), 1));
    m_visibleRows = lines;
    if (!m_wrap) {
        m_buffer.setViewport(lines, columns);
        syncScrollBar();
        return;
    }
    // A new width lays the rows out anew; the character at the top stays in the top row, so the
    // line at the top stays at the top.
    const WrapLayout::Row top = topRow();
    const std::size_t topOffset = m_buffer.lineStart(top.line) + m_layout.rowFirst(top);
    m_buffer.setViewport(1, columns);
    if (m_layout.width() != wrapWidth()) {
        m_layout.setWidth(wrapWidth());
        m_widestRow = 0;
        m_topRow = m_layout.rowOf(topOffset).row;
    }
    setTopRow(topRow());
    syncScrollBar();
}

void TextView::syncScrollBar()
{
    m_syncingScrollBar = true;
    QScrollBar* bar = verticalScrollBar();
    if (m_wrap) {
        // The bar counts file lines; its end stands for the top row that shows the last one.
        bar->setRange(0, static_cast<int>(m_layout.lastTop(m_visibleRows).line));
        for (const WrapLayout::Row& row : shownRows(m_visibleRows))
            m_widestRow = std::max(m_widestRow, m_layout.rowWidth(row));
    } else {
        bar->setRange(0, static_cast<int>(m_buffer.maxTopLine()));
    }
    bar->setPageStep(static_cast<int>(m_visibleRows));
    bar->setSingleStep(1);
    bar->setValue(static_cast<int>(m_buffer.topLine()));
    // Qt's ranges are ints: columns beyond that are reached by the caret alone.
    constexpr std::size_t kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
    const std::size_t columns = m_buffer.visibleColumns();
    const std::size_t last = lastLeftColumn();
    QScrollBar* sideways = horizontalScrollBar();
    sideways->setRange(0, static_cast<int>(std::min(last, kIntMax)));
    sideways->setPageStep(static_cast<int>(std::min(columns, kIntMax)));
    sideways->setSingleStep(1);
    sideways->setValue(static_cast<int>(std::min(m_buffer.leftColumn(), kIntMax)));
    m_syncingScrollBar = false;
}

std::size_t TextView::lastLeftColumn() const
{
    // The caret may have taken the view past the widest line's end; scrolling reaches that far.
    const std::size_t width =
        m_wrap ? m_widestRow : (m_widthPending ? 0 : m_buffer.maxDisplayWidth());
    const std::size_t columns = m_buffer.visibleColumns();
    return std::max(width > columns ? width - columns : 0, m_buffer.leftColumn());
}

void TextView::refresh()
{
    syncScrollBar();
    viewport()->update();
    emit refreshed();
}

void TextView::setReadPictures(bool on)
{
    if (on == m_readPictures)
        return;
    m_readPictures = on;
    emit readPicturesChanged(on);
}

void TextView::scrollContentsBy(int, int)
{
    if (!m_syncingScrollBar && m_wrap) {
        const auto line = static_cast<std::size_t>(verticalScrollBar()->value());
        const WrapLayout::Row last = m_layout.lastTop(m_visibleRows);
        setTopRow(line >= last.line ? last : WrapLayout::Row{line, 0});
        m_buffer.setLeftColumn(static_cast<std::size_t>(horizontalScrollBar()->value()));
    } else if (!m_syncingScrollBar) {
        m_buffer.setTopLine(static_cast<std::size_t>(verticalScrollBar()->value()));
        m_buffer.setLeftColumn(static_cast<std::size_t>(horizontalScrollBar()->value()));
    }
    viewport()->update();
}

void TextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateViewportSize();
}

bool TextView::event(QEvent* event)
{
    // Moving to a screen of another pixel ratio changes how many cells fit.
    if (event->type() == QEvent::ScreenChangeInternal)
        updateViewportSize();
    return QAbstractScrollArea::event(event);
}

void TextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const qreal ratio = paintRatio(painter);
    // From here on one unit is one device pixel, with the viewport's corner on a whole pixel.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF corner = toDevice.map(QPointF(0, 0));
    painter.setWorldTransform(
        QTransform::fromTranslate(std::round(corner.x()), std::round(corner.y())) *
        toDevice.inverted() * painter.worldTransform());

    const QSize cell = deviceCellSize(ratio);
    m_glyphs.setCellSize(cell);
    const QSize area = (QSizeF(viewport()->size()) * ratio).toSize() + QSize(1, 1);
    painter.fillRect(QRect(QPoint(0, 0), area), m_backgroundColor);

    // Whole cells that fit plus the partly visible last line and column.
    const int rows = (area.height() + cell.height() - 1) / cell.height();
    const int columns = (area.width() + cell.width() - 1) / cell.width();
    TextPainter cells(m_buffer, m_glyphs, {m_textColor, m_backgroundColor});
    cells.setSelection(m_buffer.selStart(), m_buffer.selStart() + m_buffer.selLength());
    if (m_wrap) {
        const std::vector<WrapLayout::Row> shown = shownRows(static_cast<std::size_t>(rows));
        std::vector<TextPainter::Row> painted;
        painted.reserve(shown.size());
        for (const WrapLayout::Row& row : shown)
            painted.push_back({row.line, m_layout.rowFirst(row), m_layout.rowEnd(row),
                               row.row > 0 ? m_layout.rows(row.line).indent : 0});
        cells.paintRows(painter, painted, m_buffer.leftColumn(), static_cast<std::size_t>(columns));
        paintWrappedLinkUnderline(painter, cell, shown);
        if (hasFocus())
            paintWrappedCaret(painter, cell, shown, columns);
    } else {
        cells.paint(painter, {m_buffer.topLine(), static_cast<std::size_t>(rows),
                              m_buffer.leftColumn(), static_cast<std::size_t>(columns)});
        paintLinkUnderline(painter, cell, rows);
        if (hasFocus())
            paintCaret(painter, cell, rows, columns);
    }
    if (m_widthPending) {
        // Once this frame is on its way.
        QTimer::singleShot(0, this, [this] {
            if (!m_widthPending)
                return;
            m_widthPending = false;
            syncScrollBar();
        });
    }
}

void TextView::paintCaret(QPainter& painter, QSize cell, int rows, int columns) const
{
    const TextBuffer::Position caret = m_buffer.position(m_buffer.caret());
    if (caret.line < m_buffer.topLine() ||
        caret.line >= m_buffer.topLine() + static_cast<std::size_t>(rows))
        return;
    const std::size_t display = m_buffer.displayColumn(caret.line, caret.column);
    if (display < m_buffer.leftColumn() ||
        display > m_buffer.leftColumn() + static_cast<std::size_t>(columns))
        return;
    // A bar on the cell's left edge, one device-independent pixel wide, inverting what is under
    // it so that it shows on text, blocks and selection alike.
    const int width = std::max(1, cell.width() / 8);
    const QRect bar(static_cast<int>(display - m_buffer.leftColumn()) * cell.width(),
                    static_cast<int>(caret.line - m_buffer.topLine()) * cell.height(), width,
                    cell.height());
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(bar, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

std::size_t TextView::offsetAt(QPointF position, bool nearestBoundary) const
{
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize cell = deviceCellSize(ratio);
    const double y = std::floor(position.y() * ratio / cell.height());
    if (m_wrap) {
        constexpr double kFar = 1e15;
        const WrapLayout::Row row =
            m_layout.advance(topRow(), static_cast<std::ptrdiff_t>(std::clamp(y, -kFar, kFar)));
        const std::size_t start = m_buffer.lineStart(row.line);
        const double x =
            position.x() * ratio + static_cast<double>(m_buffer.leftColumn()) * cell.width();
        const std::size_t end = m_layout.rowEnd(row);
        std::size_t column = m_layout.rowFirst(row);
        if (x > 0) {
            column = m_layout.columnAt(row, static_cast<std::size_t>(x / cell.width()));
            if (nearestBoundary && column < end) {
                const std::size_t first = m_layout.rowDisplay(row, column);
                const std::size_t next = m_layout.rowDisplay(row, column + 1);
                if (2 * x > static_cast<double>((first + next) * cell.width()))
                    ++column;
            }
        }
        // A row's end is the next row's start: past a wrapped row's text the caret stays on the
        // row, before the blank it ends with.
        const std::string_view text = m_buffer.line(row.line);
        if (!m_layout.isLastOfLine(row) && column >= end && end > 0 &&
            (text[end - 1] == ' ' || text[end - 1] == '\t'))
            column = end - 1;
        return start + column;
    }
    const double top = static_cast<double>(m_buffer.topLine());
    const double lastLine = static_cast<double>(m_buffer.lineCount() - 1);
    const auto line = static_cast<std::size_t>(std::clamp(top + y, 0.0, lastLine));

    // x in device pixels from the left edge of the line's first cell.
    const double x =
        position.x() * ratio + static_cast<double>(m_buffer.leftColumn()) * cell.width();
    if (x <= 0)
        return m_buffer.lineStart(line);
    std::size_t column = m_buffer.columnAtDisplay(line, static_cast<std::size_t>(x / cell.width()));
    if (nearestBoundary && column < m_buffer.lineLength(line)) {
        // Past the middle of a character's cells the boundary after it is nearer.
        const std::size_t first = m_buffer.displayColumn(line, column);
        const std::size_t next = m_buffer.displayColumn(line, column + 1);
        if (2 * x > static_cast<double>((first + next) * cell.width()))
            ++column;
    }
    return m_buffer.offsetOf(line, column);
}

void TextView::extendSelectionTo(QPointF position)
{
    m_buffer.select(m_buffer.anchor(), offsetAt(position, true));
    scrollCaretIntoView();
    refresh();
    m_dragPosition = position;
    if (m_selecting && !viewport()->rect().contains(position.toPoint()))
        m_autoScroll.start(kAutoScrollMs, this);
    else
        m_autoScroll.stop();
}

void TextView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_autoScroll.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    extendSelectionTo(m_dragPosition);
}

void TextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Ctrl+click opens an address; a plain click selects (and so copies) as ever.
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (const auto link = linkAtPosition(event->position())) {
            const std::string address =
                m_buffer.text().substr(link->first, link->second - link->first);
            QDesktopServices::openUrl(QUrl(QString::fromLatin1(linkTarget(address))));
            event->accept();
            return;
        }
    }
    m_selecting = true;
    const std::size_t offset = offsetAt(event->position(), true);
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    m_buffer.select(extend ? m_buffer.anchor() : offset, offset);
    scrollCaretIntoView();
    refresh();
}

void TextView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton))
        extendSelectionTo(event->position());
    else if (event->buttons() == Qt::NoButton)
        setHoveredLink(linkAtPosition(event->position()));
}

void TextView::leaveEvent(QEvent* event)
{
    setHoveredLink(std::nullopt);
    QAbstractScrollArea::leaveEvent(event);
}

std::optional<std::pair<std::size_t, std::size_t>> TextView::linkAtPosition(QPointF position) const
{
    const std::size_t offset = offsetAt(position, false);
    const TextBuffer::Position at = m_buffer.position(offset);
    // Past a line's end, or below the last line, is over no character.
    const QSizeF cell = cellSize();
    if (m_wrap) {
        const WrapLayout::Row row = m_layout.rowOf(offset);
        const double column =
            position.x() / cell.width() + static_cast<double>(m_buffer.leftColumn());
        // Below the last row the rows run out before the pointer's.
        const auto below = static_cast<std::size_t>(std::max(0.0, position.y() / cell.height()));
        if (position.x() < 0 || position.y() < 0 || shownRows(below + 1).size() <= below ||
            at.column >= m_layout.rowEnd(row) ||
            column >= static_cast<double>(m_layout.rowDisplay(row, at.column + 1)))
            return std::nullopt;
    } else {
        const double column =
            position.x() / cell.width() + static_cast<double>(m_buffer.leftColumn());
        const double line = position.y() / cell.height() + static_cast<double>(m_buffer.topLine());
        if (position.x() < 0 || position.y() < 0 || line >= static_cast<double>(at.line + 1) ||
            column >= static_cast<double>(m_buffer.displayColumn(at.line, at.column + 1)))
            return std::nullopt;
    }
    const auto link = linkAt(m_buffer.line(at.line), at.column);
    if (!link)
        return std::nullopt;
    const std::size_t start = m_buffer.lineStart(at.line);
    return std::make_pair(start + link->begin, start + link->end);
}

void TextView::setHoveredLink(std::optional<std::pair<std::size_t, std::size_t>> link)
{
    if (link == m_hoveredLink)
        return;
    m_hoveredLink = link;
    viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::IBeamCursor);
    viewport()->setToolTip(link ? tr("Ctrl+click to open") : QString());
    viewport()->update();
}

void TextView::paintLinkUnderline(QPainter& painter, QSize cell, int rows) const
{
    if (!m_hoveredLink || m_hoveredLink->second > m_buffer.size())
        return;
    const TextBuffer::Position first = m_buffer.position(m_hoveredLink->first);
    if (first.line < m_buffer.topLine() ||
        first.line >= m_buffer.topLine() + static_cast<std::size_t>(rows))
        return;
    const auto cellX = [&](std::size_t column) {
        const std::size_t display = m_buffer.displayColumn(first.line, column);
        return (static_cast<std::ptrdiff_t>(display) -
                static_cast<std::ptrdiff_t>(m_buffer.leftColumn())) *
               cell.width();
    };
    const std::size_t end = first.column + (m_hoveredLink->second - m_hoveredLink->first);
    // One device-independent pixel thick, on the cell's lowest row but one.
    const int thickness = std::max(1, cell.height() / 16);
    const int y =
        static_cast<int>(first.line - m_buffer.topLine() + 1) * cell.height() - 2 * thickness;
    const std::ptrdiff_t left = cellX(first.column);
    const std::ptrdiff_t right = cellX(end);
    painter.fillRect(QRect(static_cast<int>(left), y, static_cast<int>(right - left), thickness),
                     m_textColor);
}

void TextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // The release that ends a double-click finds no selection under way and is no click.
    const bool selecting = m_selecting;
    m_selecting = false;
    m_autoScroll.stop();
    if (!selecting)
        return;
    extendSelectionTo(event->position());
    // X11's primary selection holds whatever the mouse selected last, wherever it was released.
    if (m_buffer.selLength() != 0 && QGuiApplication::clipboard()->supportsSelection())
        copyToClipboard(QClipboard::Selection);
    if (viewport()->rect().contains(event->position().toPoint()))
        emit clicked();
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    m_selecting = false;
    m_autoScroll.stop();
    const auto [first, last] = m_buffer.wordAt(offsetAt(event->position(), false));
    m_buffer.select(first, last);
    scrollCaretIntoView();
    refresh();
    if (m_buffer.selLength() != 0 && QGuiApplication::clipboard()->supportsSelection())
        copyToClipboard(QClipboard::Selection);
    emit doubleClicked();
}

int TextView::wheelSteps(int delta, int& remainder, int unitsPerStep)
{
    // Turning back drops what was left over from the other direction.
    if ((delta > 0) != (remainder > 0))
        remainder = 0;
    remainder += delta;
    const int steps = remainder / unitsPerStep;
    remainder -= steps * unitsPerStep;
    return steps;
}

void TextView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint angle = event->angleDelta();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::ControlModifier)) {
        const int levels = wheelSteps(angle.y(), m_zoomWheelRemainder, kWheelUnitsPerZoomLevel);
        for (int i = 0; i < std::abs(levels); ++i)
            levels > 0 ? zoomIn() : zoomOut();
        return;
    }
    // A tilted wheel or a touchpad turns sideways on its own; Shift turns an upright wheel
    // sideways (Qt may already have swapped the axes for it).
    const int sideways = angle.x() != 0                          ? angle.x()
                         : modifiers.testFlag(Qt::ShiftModifier) ? angle.y()
                                                                 : 0;
    const int upright = modifiers.testFlag(Qt::ShiftModifier) ? 0 : angle.y();
    const auto moved = [](std::size_t from, int steps) -> std::size_t {
        const auto step = static_cast<std::size_t>(std::abs(steps));
        return steps > 0 ? (from > step ? from - step : 0) : from + step;
    };
    const int lines = wheelSteps(upright, m_wheelRemainder, kWheelUnitsPerLine);
    const int columns = wheelSteps(sideways, m_sidewaysWheelRemainder, kWheelUnitsPerColumn);
    if (lines != 0 && m_wrap)
        setTopRow(m_layout.advance(topRow(), -lines));
    else if (lines != 0)
        m_buffer.setTopLine(moved(m_buffer.topLine(), lines));
    if (columns != 0) {
        // Asked for now, the widest line is measured now.
        m_widthPending = false;
        m_buffer.setLeftColumn(std::min(moved(m_buffer.leftColumn(), columns), lastLeftColumn()));
    }
    if (lines != 0 || columns != 0)
        refresh();
}

bool TextView::moveForKey(const QKeyEvent* event)
{
    using Move = TextBuffer::Move;
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    Move move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = control ? Move::WordLeft : Move::Left;
        break;
    case Qt::Key_Right:
        move = control ? Move::WordRight : Move::Right;
        break;
    case Qt::Key_Up:
        move = Move::Up;
        break;
    case Qt::Key_Down:
        move = Move::Down;
        break;
    case Qt::Key_Home:
        move = control ? Move::DocumentStart : Move::LineStart;
        break;
    case Qt::Key_End:
        move = control ? Move::DocumentEnd : Move::LineEnd;
        break;
    case Qt::Key_PageUp:
        move = Move::PageUp;
        break;
    case Qt::Key_PageDown:
        move = Move::PageDown;
        break;
    default:
        return false;
    }
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    if (m_wrap) {
        // Up and Down go by shown rows, a page by the rows the view shows.
        const auto page = static_cast<std::ptrdiff_t>(
            std::max<std::size_t>(m_visibleRows - (m_visibleRows > 1), 1));
        switch (move) {
        case Move::Up:
            moveRows(-1, extend, false);
            return true;
        case Move::Down:
            moveRows(1, extend, false);
            return true;
        case Move::PageUp:
            moveRows(-page, extend, true);
            return true;
        case Move::PageDown:
            moveRows(page, extend, true);
            return true;
        case Move::LineStart:
        case Move::LineEnd: {
            // Home and End keep to the shown row. A row's end is the next row's start, so End
            // stops before the blank a wrapped row ends with.
            const WrapLayout::Row row = m_layout.rowOf(m_buffer.caret());
            std::size_t column = m_layout.rowFirst(row);
            if (move == Move::LineEnd) {
                column = m_layout.rowEnd(row);
                const std::string_view text = m_buffer.line(row.line);
                if (!m_layout.isLastOfLine(row) && column > m_layout.rowFirst(row) &&
                    (text[column - 1] == ' ' || text[column - 1] == '\t'))
                    --column;
            }
            const std::size_t target = m_buffer.lineStart(row.line) + column;
            m_buffer.select(extend ? m_buffer.anchor() : target, target);
            scrollCaretIntoView();
            refresh();
            return true;
        }
        default:
            break;
        }
        // The rest move by characters and lines; the view follows by rows.
        const WrapLayout::Row top = topRow();
        const std::size_t left = m_buffer.leftColumn();
        m_buffer.moveCaret(move, extend);
        setTopRow(top);
        m_buffer.setLeftColumn(left);
        scrollCaretIntoView();
        refresh();
        return true;
    }
    m_buffer.moveCaret(move, extend);
    refresh();
    return true;
}

void TextView::keyPressEvent(QKeyEvent* event)
{
    // The window's key handler sees every typed character first, whatever the view does with it.
    const int code = typedCharacter(event);
    if (code != 0)
        emit characterTyped(code);
    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard();
        event->accept();
        return;
    }
    // Shift+F10 is the Menu key of keyboards that have none: the same menu in the same place.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at),
                               event->modifiers());
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && openLinkAtCaret()) {
        event->accept();
        return;
    }
    // Read-only: a typed character changes nothing but is used up here, as an edit control does;
    // keys that type nothing and move nothing go on to the window.
    event->setAccepted(moveForKey(event) || code != 0);
}

bool TextView::openLinkAtCaret()
{
    // The address the selection starts in, or the one the caret is in or just after.
    const std::size_t offset = m_buffer.selLength() != 0 ? m_buffer.selStart() : m_buffer.caret();
    const TextBuffer::Position at = m_buffer.position(offset);
    const std::string_view line = m_buffer.line(at.line);
    auto link = linkAt(line, at.column);
    if (!link && m_buffer.selLength() == 0 && at.column > 0)
        link = linkAt(line, at.column - 1);
    if (!link)
        return false;
    const std::string address(line.substr(link->begin, link->end - link->begin));
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(linkTarget(address))));
    return true;
}

void TextView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, [this] { copyToClipboard(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(m_buffer.selLength() != 0);
    menu.addSeparator();
    menu.addAction(tr("Select &All"), this, &TextView::selectAll);
    menu.addSeparator();
    addMenuSections(menu, MenuPlace::Reading);
    QAction* information = menu.addAction(tr("File &Information..."), this,
                                          &TextView::showFileInformation, Qt::QueuedConnection);
    information->setEnabled(!m_fileName.empty());
    addZoomMenu(menu);
    addMenuSections(menu, MenuPlace::Drawing);
    menu.addAction(actWrap);
    menu.addAction(actFitWindow);
    menu.addAction(actFitOnOpen);
    QAction* readPictures =
        menu.addAction(tr("&Read Pictures as a Whole"), this, &TextView::setReadPictures);
    readPictures->setCheckable(true);
    readPictures->setChecked(m_readPictures);
    menu.addSeparator();
    addMenuSections(menu, MenuPlace::Output);
    menu.exec(event->globalPos());
}

void TextView::addMenuSection(MenuPlace place, std::function<void(QMenu&)> section)
{
    m_menuSections.emplace_back(place, std::move(section));
}

void TextView::addMenuSections(QMenu& menu, MenuPlace place)
{
    for (const auto& [at, section] : m_menuSections) {
        if (at == place)
            section(menu);
    }
}

FileInformation TextView::fileInformation() const
{
    FileInformation file;
    file.fileName = m_fileName;
    file.size = m_fileSize;
    file.lines = m_buffer.lineCount();
    if (file.lines > 0 && m_buffer.lineStart(file.lines - 1) == m_buffer.size())
        --file.lines;
    file.widestLine = m_buffer.maxDisplayWidth();
    file.encoding = encoding();
    file.encodingChosen = m_encodingChoice != EncodingChoice::Automatic;
    file.sauce = m_sauce;
    file.font = fontInUse();
    return file;
}

QString TextView::fontInUse() const
{
    const RasterFonts::Loaded& loaded = m_glyphs.loadedFont();
    if (m_glyphs.look() == TextLook::Outline || !loaded.glyphs)
        return QString::fromLatin1(GlyphPainter::kFontFamily);
    const QString file = fileNames::displayed(fileNames::fromNative(loaded.file));
    if (loaded.font == RasterFont::UserFile)
        return file;
    QString title = QString::fromLatin1(fontTitle(loaded.font).data(),
                                        static_cast<qsizetype>(fontTitle(loaded.font).size()));
    if (loaded.glyphs->width() != fontDots(loaded.font))
        title = tr("%1 in 9-dot cells").arg(title);
    return tr("%1, from %2").arg(title, file);
}

void TextView::showFileInformation()
{
    if (m_fileName.empty())
        return;
    FileInfoDialog dialog(fileInformation(), this);
    dialog.exec();
}

void TextView::createZoomActions()
{
    actZoomIn = new QAction(tr("Zoom &In"), this);
    actZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    actZoomOut = new QAction(tr("Zoom &Out"), this);
    actZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actZoomReset = new QAction(tr("&Reset Zoom"), this);
    actZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    for (QAction* action : {actZoomIn, actZoomOut, actZoomReset}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(actZoomIn, &QAction::triggered, this, &TextView::zoomIn);
    connect(actZoomOut, &QAction::triggered, this, &TextView::zoomOut);
    connect(actZoomReset, &QAction::triggered, this, [this] { setZoom(100); });
}

void TextView::addZoomMenu(QMenu& menu)
{
    QMenu* zoom = menu.addMenu(tr("&Zoom (%1%)").arg(m_zoom));
    zoom->addAction(actZoomIn);
    zoom->addAction(actZoomOut);
    zoom->addAction(actZoomReset);
}

void TextView::setZoom(int percent)
{
    // Whatever a settings file says, within the levels (and far from int's ends, for abs()).
    percent = std::clamp(percent, kZoomLevels[0], std::end(kZoomLevels)[-1]);
    const int* nearest =
        std::min_element(std::begin(kZoomLevels), std::end(kZoomLevels), [percent](int a, int b) {
            return std::abs(a - percent) < std::abs(b - percent);
        });
    if (*nearest == m_zoom)
        return;
    m_zoom = *nearest;
    actZoomIn->setEnabled(m_zoom < std::end(kZoomLevels)[-1]);
    actZoomOut->setEnabled(m_zoom > kZoomLevels[0]);
    // The line at the top stays at the top.
    updateViewportSize();
    viewport()->update();
    emit zoomChanged(m_zoom);
}

void TextView::zoomIn()
{
    const int* next = std::upper_bound(std::begin(kZoomLevels), std::end(kZoomLevels), m_zoom);
    if (next != std::end(kZoomLevels))
        setZoom(*next);
}

void TextView::zoomOut()
{
    const int* at = std::lower_bound(std::begin(kZoomLevels), std::end(kZoomLevels), m_zoom);
    if (at != std::begin(kZoomLevels))
        setZoom(*(at - 1));
}

void TextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Wrapping long lines.

void TextView::createWrapActions()
{
    actWrap = new QAction(tr("&Wrap Long Lines"), this);
    actWrap->setCheckable(true);
    actWrap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    actFitWindow = new QAction(tr("&Fit Window to Art"), this);
    actFitWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    for (QAction* action : {actWrap, actFitWindow}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(actWrap, &QAction::toggled, this, &TextView::setWrapLongLines);
    actFitOnOpen = new QAction(tr("Fit the Window When a File &Opens"), this);
    actFitOnOpen->setCheckable(true);
}

std::size_t TextView::wrapWidth() const
{
    return std::max(m_buffer.visibleColumns(), kWrapColumns);
}

void TextView::setWrapLongLines(bool on)
{
    if (on == m_wrap)
        return;
    // The line at the top stays at the top.
    const std::size_t top = m_buffer.topLine();
    m_wrap = on;
    actWrap->setChecked(on);
    m_layout.clear();
    m_topRow = m_widestRow = 0;
    if (on) {
        // Wrapped rows fit the width; what is wider still scrolls.
        m_buffer.setLeftColumn(0);
        m_buffer.setViewport(1, m_buffer.visibleColumns());
        m_layout.setWidth(wrapWidth());
    }
    updateViewportSize();
    m_buffer.setTopLine(top);
    if (on)
        setTopRow({top, 0});
    refresh();
    emit wrapChanged(on);
}

void TextView::setTopRow(WrapLayout::Row row)
{
    row.line = std::min(row.line, m_buffer.lineCount() - 1);
    row.row = std::min(row.row, m_layout.rowCount(row.line) - 1);
    row = std::min(row, m_layout.lastTop(m_visibleRows));
    m_buffer.setTopLine(row.line);
    m_topRow = row.row;
}

std::vector<WrapLayout::Row> TextView::shownRows(std::size_t count) const
{
    std::vector<WrapLayout::Row> rows;
    rows.reserve(count);
    WrapLayout::Row row = topRow();
    for (std::size_t i = 0; i < count; ++i) {
        rows.push_back(row);
        const WrapLayout::Row next = m_layout.advance(row, 1);
        if (next == row)
            break;
        row = next;
    }
    return rows;
}

void TextView::scrollCaretIntoView()
{
    if (!m_wrap) {
        m_buffer.scrollCaretIntoView();
        return;
    }
    const WrapLayout::Row caret = m_layout.rowOf(m_buffer.caret());
    const auto below = static_cast<std::ptrdiff_t>(m_visibleRows) - 1;
    if (caret < topRow())
        setTopRow(caret);
    else if (caret > m_layout.advance(topRow(), below))
        setTopRow(m_layout.advance(caret, -below));

    // Sideways as the buffer does it, in the row's own columns.
    const std::size_t display =
        m_layout.rowDisplay(caret, m_buffer.position(m_buffer.caret()).column);
    const std::size_t columns = m_buffer.visibleColumns();
    const std::size_t left = m_buffer.leftColumn();
    const std::size_t jump = std::max<std::size_t>(columns / 4, 1);
    if (display < left)
        m_buffer.setLeftColumn(display - std::min({display, jump, columns - 1}));
    else if (display >= left + columns)
        m_buffer.setLeftColumn(display - columns + jump);
}

void TextView::moveRows(std::ptrdiff_t count, bool extend, bool page)
{
    const std::size_t caret = m_buffer.caret();
    const WrapLayout::Row from = m_layout.rowOf(caret);
    // Up and Down aim at the column the caret started from, as long as they move it.
    if (m_desiredAt != caret)
        m_desiredColumn = m_layout.rowDisplay(from, m_buffer.position(caret).column);
    const WrapLayout::Row to = m_layout.advance(from, count);
    std::size_t target;
    if (to == from) {
        // Up in the first row goes to the start, Down in the last to the end.
        target = count < 0 ? 0 : m_buffer.size();
        m_desiredAt = static_cast<std::size_t>(-1);
    } else {
        std::size_t column = m_layout.columnAt(to, m_desiredColumn);
        // The end of a row that is not its line's last is the next row's start.
        if (!m_layout.isLastOfLine(to) && column >= m_layout.rowEnd(to))
            column = m_layout.rowEnd(to) - 1;
        target = m_buffer.lineStart(to.line) + column;
    }
    if (page)
        setTopRow(m_layout.advance(topRow(), count));
    m_buffer.select(extend ? m_buffer.anchor() : target, target);
    if (to != from)
        m_desiredAt = target;
    scrollCaretIntoView();
    refresh();
}

void TextView::paintWrappedCaret(QPainter& painter, QSize cell,
                                 const std::vector<WrapLayout::Row>& rows, int columns) const
{
    const WrapLayout::Row caret = m_layout.rowOf(m_buffer.caret());
    const auto at = std::find(rows.begin(), rows.end(), caret);
    if (at == rows.end())
        return;
    const std::size_t display =
        m_layout.rowDisplay(caret, m_buffer.position(m_buffer.caret()).column);
    if (display < m_buffer.leftColumn() ||
        display > m_buffer.leftColumn() + static_cast<std::size_t>(columns))
        return;
    const int width = std::max(1, cell.width() / 8);
    const QRect bar(static_cast<int>(display - m_buffer.leftColumn()) * cell.width(),
                    static_cast<int>(at - rows.begin()) * cell.height(), width, cell.height());
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(bar, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TextView::paintWrappedLinkUnderline(QPainter& painter, QSize cell,
                                         const std::vector<WrapLayout::Row>& rows) const
{
    if (!m_hoveredLink || m_hoveredLink->second > m_buffer.size())
        return;
    const TextBuffer::Position first = m_buffer.position(m_hoveredLink->first);
    const std::size_t end = first.column + (m_hoveredLink->second - m_hoveredLink->first);
    const int thickness = std::max(1, cell.height() / 16);
    const auto left = static_cast<std::ptrdiff_t>(m_buffer.leftColumn());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const WrapLayout::Row& row = rows[i];
        if (row.line != first.line)
            continue;
        // The part of the address in this row.
        const std::size_t from = std::max(first.column, m_layout.rowFirst(row));
        const std::size_t to = std::min(end, m_layout.rowEnd(row));
        if (from >= to)
            continue;
        const auto x = [&](std::size_t column) {
            return (static_cast<std::ptrdiff_t>(m_layout.rowDisplay(row, column)) - left) *
                   cell.width();
        };
        const int y = static_cast<int>(i + 1) * cell.height() - 2 * thickness;
        painter.fillRect(
            QRect(static_cast<int>(x(from)), y, static_cast<int>(x(to) - x(from)), thickness),
            m_textColor);
    }
}

} // namespace quellmir
