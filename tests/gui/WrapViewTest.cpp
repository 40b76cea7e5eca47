// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTest.h"
#include "ViewImages.h"
#include "view/TextView.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

using quellmir::TextView;
using quellmir::WrapLayout;
using quellmir::test::cellRect;
using quellmir::test::makeView;
using quellmir::test::renderViewport;

namespace {

const QSize kCell(8, 16);
const QSize kWide(110 * 8, 20 * 16);

// A view whose viewport is exactly `cells` (the scroll bars and frame around it), so that rows
// wrap at its columns.
std::unique_ptr<TextView> makeCellView(const std::string& text, QSize cells)
{
    auto view = makeView(text, 12, cells);
    view->resize(cells + view->size() - view->viewport()->size());
    return view;
}

// `count` words "word", one blank apart: 5 cells a word.
std::string words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += i ? " word" : "word";
    return text;
}

// The cells of the first `rows` rows and `columns` columns as drawn: '#' where a cell has ink,
// a blank where it is background.
QStringList inkOf(const QImage& image, int rows, int columns)
{
    QStringList shown;
    for (int row = 0; row < rows; ++row) {
        QString cells;
        for (int column = 0; column < columns; ++column) {
            const QRect cell = cellRect(kCell, row, column);
            bool ink = false;
            for (int y = cell.top(); y <= cell.bottom() && !ink; ++y)
                for (int x = cell.left(); x <= cell.right() && !ink; ++x)
                    ink = image.pixel(x, y) != qRgb(0, 0, 0);
            cells += ink ? '#' : ' ';
        }
        while (cells.endsWith(' '))
            cells.chop(1);
        shown << cells;
    }
    return shown;
}

// The ink a row of text leaves: '#' for each character but a blank.
QString inkFor(const std::string& text)
{
    QString cells;
    for (char c : text)
        cells += c == ' ' ? ' ' : '#';
    while (cells.endsWith(' '))
        cells.chop(1);
    return cells;
}

QPoint cellPoint(const TextView& view, int row, int column)
{
    const QSizeF cell = view.cellSize();
    return QPoint(int(column * cell.width() + cell.width() / 4),
                  int(row * cell.height() + cell.height() / 2));
}

// 60 words (22, 22 and 16 to a row at 110 columns), a picture line of 150 blocks, a short line.
const std::string kProse = words(60);
const std::string kArt(150, '\xDB');
const std::string kText = kProse + "\r\n" + kArt + "\r\nend";

} // namespace

// Stands in for the desktop's handler of web addresses.
class WrapUrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class WrapViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    // Off by default; on, the prose breaks between words at the view's width and the picture
    // keeps its line, cut at the view's edge as before.
    void prosewrapsAndThePictureKeepsItsLine()
    {
        auto view = makeCellView(kText, kWide);
        QVERIFY(!view->wrapLongLines());
        const QString full(110, '#');
        QCOMPARE(inkOf(renderViewport(*view), 3, 110),
                 (QStringList{inkFor(kProse.substr(0, 110)), full, "###"}));

        view->actWrap->trigger();
        QVERIFY(view->wrapLongLines());
        QCOMPARE(view->wrapLayout().width(), std::size_t{110});
        QCOMPARE(inkOf(renderViewport(*view), 6, 110),
                 (QStringList{inkFor(words(22)), inkFor(words(22)), inkFor(words(16)), full, "###",
                              ""}));
        // The text is the file's: copy and Select All take its lines as they are.
        view->selectAll();
        view->copyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(TextView::kRawMimeType),
                 QByteArray::fromStdString(kText));

        view->setSelStart(0);
        view->actWrap->trigger();
        QCOMPARE(inkOf(renderViewport(*view), 2, 110),
                 (QStringList{inkFor(kProse.substr(0, 110)), full}));
    }

    // A narrow view still wraps at 80 columns, and a continuation row takes the first word's
    // indent.
    void narrowViewWrapsAtEightyColumnsWithTheIndent()
    {
        const std::string line = "    " + words(30);
        auto view = makeView(line, 12, QSize(60 * 8 + 40, 10 * 16));
        view->setWrapLongLines(true);
        QCOMPARE(view->wrapLayout().width(), std::size_t{80});
        // "    " and 15 words fill 78 cells; the rest hangs at the indent. Sideways the view
        // scrolls as far as the widest row shown, not the line's own length.
        QScrollBar* sideways = view->horizontalScrollBar();
        sideways->setValue(sideways->maximum());
        const std::size_t columns = view->buffer().visibleColumns();
        QCOMPARE(std::size_t(sideways->value()), 78 - columns);
        const QString row = inkFor(("    " + words(15)).substr(78 - columns));
        QCOMPARE(inkOf(renderViewport(*view), 3, int(columns)), (QStringList{row, row, ""}));
    }

    // Down and Up move one shown row, keeping the column; Shift extends; the view follows the
    // caret a row at a time. Clicks and drags land on the row under the pointer.
    void caretAndSelectionMoveOverRows()
    {
        std::string text;
        for (int i = 0; i < 10; ++i)
            text += kProse + "\r\n";
        auto view = makeCellView(text, QSize(kWide.width(), 5 * 16 + 8));
        view->setWrapLongLines(true);
        view->setFocus();
        const std::size_t visible = view->visibleRows();
        QVERIFY(visible >= 2 && visible < 10);

        view->setSelStart(7);
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(view->selStart(), std::size_t{110 + 7});
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(view->selStart(), std::size_t{220 + 7});
        QTest::keyClick(view.get(), Qt::Key_Down); // the next line's first row
        QCOMPARE(view->selStart(), kProse.size() + 2 + 7);
        QTest::keyClick(view.get(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(view->selStart(), std::size_t{220 + 7});
        QCOMPARE(view->selLength(), kProse.size() + 2 - 220);

        // Home and End keep to the shown row: the second row's start, and its last word's end
        // (before the blank the row ends with); Ctrl+End goes to the text's end.
        view->setSelStart(110 + 7);
        QTest::keyClick(view.get(), Qt::Key_Home);
        QCOMPARE(view->selStart(), std::size_t{110});
        QTest::keyClick(view.get(), Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(view->selStart(), std::size_t{110});
        QCOMPARE(view->selLength(), std::size_t{109});
        QTest::keyClick(view.get(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view->selStart(), text.size());

        // Down from the last shown row scrolls one row.
        view->setSelStart(0);
        for (std::size_t i = 0; i < visible; ++i)
            QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(view->topRow(), (WrapLayout::Row{0, 1}));
        QTest::keyClick(view.get(), Qt::Key_PageDown);
        QCOMPARE(view->topRow(), view->wrapLayout().advance({0, 1}, std::ptrdiff_t(visible) - 1));

        // Find selects a match with the view's operations: the match's row comes into view.
        const std::size_t match = 8 * (kProse.size() + 2) + 230;
        view->setSelStart(match);
        view->setSelLength(4);
        const WrapLayout::Row row = view->wrapLayout().rowOf(match + 4);
        QCOMPARE(row, (WrapLayout::Row{8, 2}));
        QCOMPARE(view->wrapLayout().advance(view->topRow(), std::ptrdiff_t(visible) - 1), row);

        view->verticalScrollBar()->setValue(0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellPoint(*view, 1, 5));
        QCOMPARE(view->selStart(), std::size_t{110 + 5});
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cellPoint(*view, 0, 2));
        QTest::mouseMove(view->viewport(), cellPoint(*view, 2, 4));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, cellPoint(*view, 2, 4));
        QCOMPARE(view->selStart(), std::size_t{2});
        QCOMPARE(view->selLength(), std::size_t{220 + 4 - 2});
    }

    // An address broken over two rows is one link: hovering either part underlines both, and
    // Ctrl+click opens it whole; below the last row there is none.
    void aBrokenAddressIsOneLink()
    {
        const std::string address = "http://example.com/" + std::string(120, 'a');
        auto view = makeCellView("Get it at " + address, kWide);
        view->setWrapLongLines(true);
        WrapUrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QWidget* area = view->viewport();
        const auto hover = [&](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, {});
            QApplication::sendEvent(area, &move);
        };
        const auto underlined = [&](int row, int column) {
            const QImage image = renderViewport(*view);
            const QRect rect = cellRect(kCell, row, column);
            return image.pixel(rect.center().x(), rect.bottom() - 1) == qRgb(192, 192, 192);
        };
        // "Get it at" on the first row; the address from the second row on, 110 cells and 29.
        hover(cellPoint(*view, 2, 5));
        QCOMPARE(area->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(underlined(1, 0) && underlined(1, 109) && underlined(2, 28));
        QVERIFY(!underlined(0, 2) && !underlined(2, 29));
        hover(cellPoint(*view, 3, 5));
        QCOMPARE(area->cursor().shape(), Qt::IBeamCursor);
        QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, cellPoint(*view, 1, 3));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QString::fromStdString(address))});
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    // A resize lays the rows out anew with the line at the top still there; a reload keeps the
    // top row; the scroll bar counts lines and reaches the last row.
    void resizeAndReloadKeepTheTop()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("prose.nfo"));
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += std::to_string(i) + " " + kProse + "\r\n";
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        file.close();

        auto view = makeCellView("", kWide);
        view->loadFromFile(name.toStdString());
        view->setWrapLongLines(true);
        view->verticalScrollBar()->setValue(20);
        QCOMPARE(view->topRow(), (WrapLayout::Row{20, 0}));
        const auto scroll = [&](int notches) {
            const QPointF at(10, 10);
            QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, QPoint(0, -40 * notches),
                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &wheel);
        };
        scroll(1); // one row
        QCOMPARE(view->topRow(), (WrapLayout::Row{20, 1}));
        view->reload();
        QCOMPARE(view->topRow(), (WrapLayout::Row{20, 1}));

        for (const int columns : {85, 140, 110}) {
            view->resize(view->size() + QSize(columns * 8 - view->viewport()->width(), 0));
            QCOMPARE(view->topRow().line, std::size_t{20});
        }
        QCOMPARE(inkOf(renderViewport(*view), 1, 3), QStringList{"##"});

        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        const WrapLayout& layout = view->wrapLayout();
        QCOMPARE(layout.advance(view->topRow(), std::ptrdiff_t(view->visibleRows()) - 1),
                 layout.lastRow());
        QCOMPARE(std::size_t(view->verticalScrollBar()->maximum()), view->topRow().line);
    }
};

QUELLMIR_GUI_TEST(WrapViewTest, PlainQt)

#include "WrapViewTest.moc"
