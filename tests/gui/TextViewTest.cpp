// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextView.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "UrlRecorder.h"
#include "ViewImages.h"
#include "text/Cp437.h"
#include "view/RasterFonts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using quellmir::TextView;
using quellmir::test::bytesOf;
using quellmir::test::cellRect;
using quellmir::test::fixture;
using quellmir::test::makeView;
using quellmir::test::renderViewport;

namespace {

// The colours expected of a view whose colours no test has set. qRgb yields a fully opaque value,
// which is also what QImage::pixel returns for an RGB32 image, so the two can be compared
// directly.
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

// The byte comes before the count, the reverse of the std::string constructor it wraps. Most
// callers pass '\xDB', the full block of code page 437, which lights its whole cell.
std::string repeat(char byte, std::size_t count)
{
    return std::string(count, byte);
}

// The cell in device pixels: 8x16 at size 12, 10x19 at size 14, each side rounded to whole
// device pixels.
QSize deviceCell(int fontSize, qreal ratio)
{
    // Any size other than 14 gets the cell of size 12. Each side is scaled and rounded on its own,
    // halves upwards: size 14 at ratio 1.25 gives 12.5 by 23.75, so 13 by 24 device pixels.
    const QSize logical = fontSize == 14 ? QSize(10, 19) : QSize(8, 16);
    return QSize(int(std::lround(logical.width() * ratio)),
                 int(std::lround(logical.height() * ratio)));
}

// Stops at the first pixel that differs. QRect's right() and bottom() are the last pixels inside,
// hence the <= in the loops; a rectangle 8 wide starting at 0 runs from 0 to 7. An empty area
// passes, as there is nothing in it to differ.
bool allPixels(const QImage& image, const QRect& area, QRgb color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != color)
                return false;
    return true;
}

// The average brightness from 0 to 255, which compares shade patterns by how much they light up
// and not by where their dots lie. The area must not be empty, since its pixel count is the
// divisor.
double meanGray(const QImage& image, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

// Number of connected regions of pixels inside area for which inRegion holds.
int regions(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& inRegion,
            bool eightConnected)
{
    std::vector<char> seen(std::size_t(area.width()) * std::size_t(area.height()), 0);
    // Maps image coordinates to the flat array, row by row from the area's own corner. It does no
    // range check, so callers must know that the point lies inside area.
    auto index = [&](int x, int y) {
        return std::size_t(y - area.top()) * std::size_t(area.width()) +
               std::size_t(x - area.left());
    };
    int count = 0;
    std::vector<QPoint> stack;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index(x, y)] || !inRegion(image.pixel(x, y)))
                continue;
            ++count;
            stack.push_back({x, y});
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!eightConnected && dx != 0 && dy != 0))
                            continue;
                        const QPoint q(p.x() + dx, p.y() + dy);
                        // The order matters: contains() has to come first, because the index of a
                        // point outside the area would reach outside the array or into a different
                        // row.
                        if (!area.contains(q) || seen[index(q.x(), q.y())] ||
                            !inRegion(image.pixel(q)))
                            continue;
                        // Marked when pushed and not when popped, so a pixel with several
                        // neighbours in the region enters the stack just once.
                        seen[index(q.x(), q.y())] = 1;
                        stack.push_back(q);
                    }
                }
            }
        }
    }
    return count;
}

// A point in the left quarter of a cell, where the nearest character boundary is the cell's left
// edge. Logical pixels, at the view's own pixel ratio.
QPoint cellPoint(const TextView& view, int line, int column)
{
    const QSizeF cell = view.cellSize();
    return QPoint(int(column * cell.width() + cell.width() / 4),
                  int(line * cell.height() + cell.height() / 2));
}

// The selection as the clipboard gets it from a copy, in the text's own bytes.
std::string copied(const TextView& view)
{
    view.copyToClipboard();
    const QByteArray bytes =
        QGuiApplication::clipboard()->mimeData()->data(QLatin1String(TextView::kRawMimeType));
    return bytes.toStdString();
}

// Opens the view's context menu over its second cell and hands it to act, which picks from it;
// the menu closes after.
void useContextMenu(TextView& view, const std::function<void(QMenu&)>& act)
{
    // Queued before the event is sent, because an open menu runs its own event loop and sendEvent
    // returns only after it closes; the timer fires inside that loop. The lambda holds act by
    // reference, which is sound as long as it runs before this function returns. If no menu is
    // open at that moment act is not called, so callers check what it collected.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            act(*menu);
            // Reached even when a QVERIFY inside act fails, since that macro returns from the
            // callback alone. Without the close the menu's loop would go on waiting for input.
            menu->close();
        }
    });
    const QPoint at = cellPoint(view, 0, 1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
}

// The entries of the context menu's Encoding submenu, a checked one marked " (checked)", after
// triggering the one named choose, if any.
QStringList useEncodingMenu(TextView& view, const QString& choose = {})
{
    QStringList entries;
    useContextMenu(view, [&](QMenu& menu) {
        QMenu* encodings = nullptr;
        for (QAction* action : menu.actions()) {
            if (action->text() == QStringLiteral("&Encoding"))
                encodings = action->menu();
        }
        if (!encodings || !encodings->isEnabled())
            return;
        QAction* chosen = nullptr;
        for (QAction* action : encodings->actions()) {
            entries << action->text() + (action->isChecked() ? " (checked)" : "");
            if (action->text() == choose)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
    });
    return entries;
}

// Both text sizes at the whole and fractional pixel ratios screens use.
void addSizesAndRatios()
{
    // The column names must match those the tests fetch. Two sizes by four ratios give eight rows,
    // named like "size 14 at 1.25".
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<qreal>("ratio");
    for (int size : {12, 14})
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0})
            QTest::addRow("size %d at %g", size, ratio) << size << ratio;
}

} // namespace

class TextViewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each row of each test. Some tests require that the clipboard is still empty at
    // their end, which text left by an earlier one would spoil.
    void init() { QGuiApplication::clipboard()->clear(); }

    void blockIsOneSolidRectangle_data() { addSizesAndRatios(); }

    void blockIsOneSolidRectangle()
    {
        QFETCH(int, fontSize);
        QFETCH(qreal, ratio);
        const std::string row = repeat('\xDB', 6);
        auto view = makeView(row + "\r\n" + row + "\r\n" + row, fontSize);
        const QImage image = renderViewport(*view, ratio);
        const QSize cell = deviceCell(fontSize, ratio);
        const QRect block(0, 0, 6 * cell.width(), 3 * cell.height());
        // Silver on black: every pixel of the block is the text colour, and it ends exactly at
        // the cell grid.
        QVERIFY(allPixels(image, block, kSilver));
        QVERIFY(allPixels(image, QRect(block.right() + 1, 0, 1, block.height() + 1), kBlack));
        QVERIFY(allPixels(image, QRect(0, block.bottom() + 1, block.width() + 1, 1), kBlack));
    }

    void doubleFrameJoins_data() { addSizesAndRatios(); }

    void doubleFrameJoins()
    {
        QFETCH(int, fontSize);
        QFETCH(qreal, ratio);
        auto view = makeView("\xC9\xCD\xCD\xBB\r\n"
                             "\xBA  \xBA\r\n"
                             "\xC8\xCD\xCD\xBC",
                             fontSize);
        const QImage image = renderViewport(*view, ratio);
        const QSize cell = deviceCell(fontSize, ratio);
        const QRect box(0, 0, 4 * cell.width(), 3 * cell.height());
        const QRect margin = box.adjusted(0, 0, cell.width(), cell.height());
        auto ink = [](QRgb pixel) { return pixel == kSilver; };
        auto empty = [](QRgb pixel) { return pixel == kBlack; };

        // Two closed rings: any gap at a seam or a corner would join the background inside, the
        // background between the lines and the outside (even through a one-pixel diagonal step).
        QCOMPARE(regions(image, margin, ink, false), 2);
        QCOMPARE(regions(image, margin, empty, true), 3);

        // Along the top row the lines cross each vertical seam on the same pixel rows, and down
        // the left column on the same pixel columns.
        for (int seam = 1; seam < 4; ++seam) {
            const int x = seam * cell.width();
            for (int y = 0; y < cell.height(); ++y)
                QCOMPARE(ink(image.pixel(x - 1, y)), ink(image.pixel(x, y)));
        }
        for (int seam = 1; seam < 3; ++seam) {
            const int y = seam * cell.height();
            for (int x = 0; x < cell.width(); ++x)
                QCOMPARE(ink(image.pixel(x, y - 1)), ink(image.pixel(x, y)));
        }
    }

    void shadesGiveThreeLevels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
    }

    void shadesGiveThreeLevels()
    {
        QFETCH(qreal, ratio);
        auto view = makeView("\xB0\xB1\xB2");
        const QImage image = renderViewport(*view, ratio);
        const QSize cell = deviceCell(12, ratio);
        double previous = qGray(kBlack);
        for (int column = 0; column < 3; ++column) {
            const double level = meanGray(image, cellRect(cell, 0, column));
            QVERIFY2(level > previous, qPrintable(QString::number(column)));
            previous = level;
        }
        QVERIFY(previous < qGray(kSilver));
    }

    void fontGlyphsStayInTheirCell_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("letter") << QByteArray("A");
        QTest::newRow("DOS picture smiley") << QByteArray("\x01");
        QTest::newRow("u umlaut") << QByteArray("\x81");
        QTest::newRow("pi") << QByteArray("\xE3");
    }

    void fontGlyphsStayInTheirCell()
    {
        QFETCH(QByteArray, byte);
        auto view = makeView(byte.toStdString() + "  ");
        const QImage image = renderViewport(*view, 1.5);
        const QSize cell = deviceCell(12, 1.5);
        int inked = 0;
        const QRect glyph = cellRect(cell, 0, 0);
        for (int y = glyph.top(); y <= glyph.bottom(); ++y)
            for (int x = glyph.left(); x <= glyph.right(); ++x)
                inked += qGray(image.pixel(x, y)) > 96;
        QVERIFY2(inked >= 10, qPrintable(QString::number(inked)));
        // Nothing but the faint edge of antialiasing reaches the next cell.
        const QRect next = cellRect(cell, 0, 1);
        for (int y = next.top(); y <= next.bottom(); ++y)
            for (int x = next.left(); x <= next.right(); ++x)
                QVERIFY(qGray(image.pixel(x, y)) < qGray(kSilver) / 4);
    }

    void textIsCrispInTheRasterLook_data() { addSizesAndRatios(); }

    // The default look draws text from the bitmap font on whole pixels: only the text colour and
    // the background, at both sizes and any pixel ratio.
    void textIsCrispInTheRasterLook()
    {
        QFETCH(int, fontSize);
        QFETCH(qreal, ratio);
        auto view = makeView("Quellmir |m@ \x01\x82\xE3", fontSize);
        QCOMPARE(view->textLook(), quellmir::TextLook::Raster);
        const QImage image = renderViewport(*view, ratio);
        const QSize cell = deviceCell(fontSize, ratio);
        int ink = 0;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < 16 * cell.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(pixel == kSilver || pixel == kBlack,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ink += pixel == kSilver;
            }
        }
        QVERIFY(ink > 16 * cell.width() * cell.height() / 30);
    }

    // Each look has its own shades until the user chooses: dithered in the raster look, flat in
    // the outline look.
    void lookMenuSwitchesLookAndShades()
    {
        auto view = makeView("Am \xB1\xB1");
        const auto useLookMenu = [&](const QString& trigger) {
            QStringList entries;
            useContextMenu(*view, [&](QMenu& menu) {
                QMenu* looks = nullptr;
                for (QAction* action : menu.actions()) {
                    if (action->text() == QStringLiteral("Text &Look"))
                        looks = action->menu();
                }
                QVERIFY(looks);
                for (QAction* action : looks->actions()) {
                    if (action->isSeparator())
                        continue;
                    entries << action->text() + (action->isChecked() ? " (checked)" : "");
                    if (action->text() == trigger)
                        action->trigger();
                }
            });
            return entries;
        };
        QCOMPARE(
            useLookMenu(QStringLiteral("&Outline Font")),
            (QStringList{"&Raster Font (checked)", "&Outline Font", "&Dithered Shades (checked)"}));
        QCOMPARE(view->shades(), quellmir::Shades::Flat);
        QCOMPARE(useLookMenu(QStringLiteral("&Dithered Shades")),
                 (QStringList{"&Raster Font", "&Outline Font (checked)", "&Dithered Shades"}));
        QCOMPARE(view->textLook(), quellmir::TextLook::Outline);
        QCOMPARE(view->shades(), quellmir::Shades::Dither);

        // Smoothed letters; the shade cells of text colour and background alone.
        const QImage image = renderViewport(*view, 1.0);
        const QSize cell = deviceCell(12, 1.0);
        const auto greys = [&](const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += image.pixel(x, y) != kSilver && image.pixel(x, y) != kBlack;
            return count;
        };
        QVERIFY(greys(cellRect(cell, 0, 0).united(cellRect(cell, 0, 1))) > 0);
        QCOMPARE(greys(cellRect(cell, 0, 3).united(cellRect(cell, 0, 4))), 0);
        QVERIFY(!allPixels(image, cellRect(cell, 0, 3), kBlack));
    }

    void tabAdvancesToMultipleOfEight_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QList<int>>("inked");
        // Each row lists the columns that must be lit. A TAB goes to the next multiple of eight
        // beyond its own column, so it is at least one cell wide: from column 7 it reaches 8, but
        // from column 8 it reaches 16.
        QTest::newRow("after one") << QByteArray("\xDB\t\xDB") << QList<int>{0, 8};
        QTest::newRow("from column 7") << QByteArray("\xDB\xDB\xDB\xDB\xDB\xDB\xDB\t\xDB")
                                       << QList<int>{0, 1, 2, 3, 4, 5, 6, 8};
        QTest::newRow("from column 8") << QByteArray("\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\t\xDB")
                                       << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 16};
        QTest::newRow("two tabs") << QByteArray("\t\t\xDB") << QList<int>{16};
    }

    void tabAdvancesToMultipleOfEight()
    {
        QFETCH(QByteArray, line);
        QFETCH(QList<int>, inked);
        auto view = makeView(line.toStdString());
        const QImage image = renderViewport(*view, 1.0);
        const QSize cell = deviceCell(12, 1.0);
        for (int column = 0; column < 20; ++column) {
            const QRect area = cellRect(cell, 0, column);
            QVERIFY2(allPixels(image, area, inked.contains(column) ? kSilver : kBlack),
                     qPrintable(QString::number(column)));
        }
    }

    void selectionIsInvertedWithoutFocus()
    {
        auto view = makeView("\xDB \xDB ");
        view->setTextColor(QColor(255, 255, 0));
        view->setBackgroundColor(QColor(0, 0, 128));
        view->setSelStart(1);
        view->setSelLength(2);
        QVERIFY(!view->hasFocus());
        const QImage image = renderViewport(*view, 1.25);
        const QSize cell = deviceCell(12, 1.25);
        QVERIFY(allPixels(image, cellRect(cell, 0, 0), qRgb(255, 255, 0)));
        QVERIFY(allPixels(image, cellRect(cell, 0, 1), qRgb(255, 255, 0)));
        QVERIFY(allPixels(image, cellRect(cell, 0, 2), qRgb(0, 0, 128)));
        QVERIFY(allPixels(image, cellRect(cell, 0, 3), qRgb(0, 0, 128)));
    }

    void viewportHoldsWholeCells_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::newRow("12") << 12;
        QTest::newRow("14") << 14;
    }

    void viewportHoldsWholeCells()
    {
        QFETCH(int, fontSize);
        auto view = makeView("x", fontSize);
        const QSize cell = deviceCell(fontSize, 1.0);
        QCOMPARE(view->cellSize(), QSizeF(cell));
        const QSize area = view->viewport()->size();
        // The integer division drops a partly visible last line or column, so the buffer may count
        // only cells that fit completely.
        QCOMPARE(view->buffer().visibleLines(), std::size_t(area.height() / cell.height()));
        QCOMPARE(view->buffer().visibleColumns(), std::size_t(area.width() / cell.width()));
        // The vertical bar stays even for a text of one character, while the horizontal one is
        // absent when nothing extends past the right edge.
        QVERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(!view->horizontalScrollBar()->isVisible());
    }

    void dragInsideSelectsAndClicksOnce()
    {
        auto view = makeView("alpha beta gamma\r\ndelta epsilon\r\nzeta");
        QSignalSpy clicked(view.get(), &TextView::clicked);
        QSignalSpy doubleClicked(view.get(), &TextView::doubleClicked);
        QWidget* area = view->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, cellPoint(*view, 0, 6));
        QTest::mouseMove(area, cellPoint(*view, 1, 5));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseRelease(area, Qt::LeftButton, {}, cellPoint(*view, 1, 5));
        QCOMPARE(view->selStart(), std::size_t{6});
        QCOMPARE(copied(*view), std::string("beta gamma\r\ndelta"));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(doubleClicked.count(), 0);
    }

    void dragReleasedOutsideSelectsButDoesNotClick()
    {
        auto view = makeView("alpha beta gamma\r\ndelta epsilon\r\nzeta");
        QSignalSpy clicked(view.get(), &TextView::clicked);
        QWidget* area = view->viewport();
        const QPoint outside(area->width() + 30, cellPoint(*view, 0, 0).y());
        QTest::mousePress(area, Qt::LeftButton, {}, cellPoint(*view, 0, 6));
        QTest::mouseMove(area, outside);
        QTest::mouseRelease(area, Qt::LeftButton, {}, outside);
        QCOMPARE(copied(*view), std::string("beta gamma"));
        QCOMPARE(clicked.count(), 0);
    }

    void dragHeldBelowTheViewKeepsScrolling()
    {
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        auto view = makeView(text);
        QWidget* area = view->viewport();
        const QPoint below(20, area->height() + 4);
        QTest::mousePress(area, Qt::LeftButton, {}, cellPoint(*view, 0, 2));
        QTest::mouseMove(area, below);
        QTRY_VERIFY(view->buffer().topLine() >= 5);
        QTest::mouseRelease(area, Qt::LeftButton, {}, below);
        const std::size_t top = view->buffer().topLine();
        QCOMPARE(view->selStart(), std::size_t{2});
        QVERIFY(view->document().position(view->buffer().caret()).line >= top);
        QTest::qWait(200);
        QCOMPARE(view->buffer().topLine(), top);
    }

    void shiftClickExtends()
    {
        auto view = makeView("alpha beta gamma\r\ndelta epsilon\r\nzeta");
        QWidget* area = view->viewport();
        QTest::mouseClick(area, Qt::LeftButton, {}, cellPoint(*view, 0, 6));
        QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, cellPoint(*view, 1, 2));
        QCOMPARE(copied(*view), std::string("beta gamma\r\nde"));
        QTest::mouseClick(area, Qt::LeftButton, {}, cellPoint(*view, 1, 2));
        QCOMPARE(view->selLength(), std::size_t{0});
        QCOMPARE(view->selStart(), std::size_t{20});
    }

    void doubleClickSelectsWordAndItsReleaseDoesNotClick()
    {
        auto view = makeView("alpha beta gamma\r\ndelta epsilon\r\nzeta");
        QSignalSpy clicked(view.get(), &TextView::clicked);
        QSignalSpy doubleClicked(view.get(), &TextView::doubleClicked);
        std::string selectedAtDoubleClick;
        connect(view.get(), &TextView::doubleClicked,
                [&] { selectedAtDoubleClick = copied(*view); });
        QWidget* area = view->viewport();
        // What the system sends for a double-click: press, release, double-click, release.
        const QPoint at = cellPoint(*view, 1, 8);
        QTest::mouseClick(area, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseDClick(area, Qt::LeftButton, {}, at);
        QCOMPARE(selectedAtDoubleClick, std::string("epsilon"));
        QCOMPARE(doubleClicked.count(), 1);
        QTest::mouseRelease(area, Qt::LeftButton, {}, at);
        QCOMPARE(copied(*view), std::string("epsilon"));
        QCOMPARE(clicked.count(), 1);
    }

    // The code is the character the signal must carry, or 0 when the key types none and no signal
    // may come. Ctrl with a letter gives the letter's place in the alphabet, so A is 1 and F is 6.
    void typedCharactersComeFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("code");
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 1;
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 6;
        QTest::newRow("ESC") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 27;
        QTest::newRow("letter") << int(Qt::Key_X) << Qt::KeyboardModifiers() << int('x');
        QTest::newRow("arrow") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("Shift+End")
            << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    }

    void typedCharactersComeFirst()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, code);
        auto view = makeView("some text");
        // A caret away from the start makes a change visible: selecting everything or jumping to
        // the beginning would move the selection start from 2.
        view->setSelStart(2);
        QList<int> codes;
        std::size_t caretAtSignal = 0;
        connect(view.get(), &TextView::characterTyped, [&](int typed) {
            codes.append(typed);
            caretAtSignal = view->buffer().caret();
        });
        QTest::keyClick(view.get(), Qt::Key(key), modifiers);
        // Compares the whole list, so a signal sent twice for one key fails as well.
        QCOMPARE(codes, code ? QList<int>{code} : QList<int>{});
        // The view itself does nothing with a typed character; Ctrl+A is the window's to handle.
        if (code) {
            QCOMPARE(caretAtSignal, std::size_t{2});
            QCOMPARE(view->selStart(), std::size_t{2});
            QCOMPARE(view->selLength(), std::size_t{0});
        }
    }

    void keysMoveAndShiftExtends_data()
    {
        // Equal values for anchorAfter and caretAfter mean that nothing is selected. The Shift
        // rows keep the anchor where the caret started and move only the caret.
        QTest::addColumn<std::size_t>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<std::size_t>("anchorAfter");
        QTest::addColumn<std::size_t>("caretAfter");
        // "one two\r\nthree four\r\nsix": lines start at 0, 9 and 21.
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers control = Qt::ControlModifier;
        using S = std::size_t;
        QTest::newRow("Right") << S(1) << int(Qt::Key_Right) << none << S(2) << S(2);
        QTest::newRow("Shift+Right") << S(1) << int(Qt::Key_Right) << shift << S(1) << S(2);
        // CR LF counts as one step: from the start of the second line at 9 the caret passes both
        // bytes to 7, the end of "one two".
        QTest::newRow("Left over CR LF") << S(9) << int(Qt::Key_Left) << none << S(7) << S(7);
        // Down and Up keep the column: offset 2 is column 2 of the first line, and 9 + 2 = 11 is
        // the same column of the second.
        QTest::newRow("Down") << S(2) << int(Qt::Key_Down) << none << S(11) << S(11);
        QTest::newRow("Shift+Up") << S(11) << int(Qt::Key_Up) << shift << S(11) << S(2);
        QTest::newRow("End") << S(10) << int(Qt::Key_End) << none << S(19) << S(19);
        QTest::newRow("Shift+Home") << S(12) << int(Qt::Key_Home) << shift << S(12) << S(9);
        QTest::newRow("Ctrl+Right") << S(0) << int(Qt::Key_Right) << control << S(4) << S(4);
        QTest::newRow("Ctrl+Left") << S(11) << int(Qt::Key_Left) << control << S(9) << S(9);
        QTest::newRow("Ctrl+End") << S(3) << int(Qt::Key_End) << control << S(24) << S(24);
        QTest::newRow("Ctrl+Shift+Home")
            << S(12) << int(Qt::Key_Home) << (control | shift) << S(12) << S(0);
        // All three lines fit in the view, so a page down stops at the last one and keeps column
        // 1: 21 + 1 = 22.
        QTest::newRow("PgDn") << S(1) << int(Qt::Key_PageDown) << none << S(22) << S(22);
    }

    void keysMoveAndShiftExtends()
    {
        QFETCH(std::size_t, caret);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(std::size_t, anchorAfter);
        QFETCH(std::size_t, caretAfter);
        auto view = makeView("one two\r\nthree four\r\nsix");
        view->setSelStart(caret);
        QTest::keyClick(view.get(), Qt::Key(key), modifiers);
        QCOMPARE(view->buffer().anchor(), anchorAfter);
        QCOMPARE(view->buffer().caret(), caretAfter);
        // Extending a selection by keyboard must not copy it. This relies on init() having emptied
        // the clipboard.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void caretMovesTheViewSideways()
    {
        auto view = makeView(repeat('\xDB', 200) + "\r\nnext");
        QTest::keyClick(view.get(), Qt::Key_End);
        const std::size_t left = view->buffer().leftColumn();
        QVERIFY(left > 0);
        const QImage image = renderViewport(*view, 1.0);
        const QSize cell = deviceCell(12, 1.0);
        const int last = int(200 - left) - 1;
        QVERIFY(allPixels(image, cellRect(cell, 0, 0), kSilver));
        QVERIFY(allPixels(image, cellRect(cell, 0, last), kSilver));
        QVERIFY(allPixels(image, cellRect(cell, 0, last + 1), kBlack));
    }

    void decodedFilesShowAsTheirCodePage437Twin_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file :
             {"utf8.nfo", "utf8-bom.nfo", "utf16le.nfo", "utf16be.nfo", "sauce.nfo"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }

    // The same picture in any encoding, or with a SAUCE record, gives the same pixels.
    void decodedFilesShowAsTheirCodePage437Twin()
    {
        QFETCH(QString, file);
        auto reference = makeView("");
        reference->loadFromFile(fixture("blocks-frames.nfo").toStdString());
        auto view = makeView("");
        view->loadFromFile(fixture(file).toStdString());
        QCOMPARE(renderViewport(*view, 1.0), renderViewport(*reference, 1.0));
    }

    void charactersCodePage437LacksAreDrawnAndCopied()
    {
        auto view = makeView("");
        view->loadFromFile(fixture("utf8-wide.nfo").toStdString());
        const QImage image = renderViewport(*view, 1.0);
        const QSize cell = deviceCell(12, 1.0);
        // "Preis: 5 € — gut ✓": the euro, the dash and the check mark are drawn.
        for (const int column : {9, 11, 17})
            QVERIFY2(!allPixels(image, cellRect(cell, 0, column), kBlack),
                     qPrintable(QString::number(column)));
        QVERIFY(allPixels(image, cellRect(cell, 0, 10), kBlack));

        view->selectAll();
        view->copyToClipboard();
        const QByteArray bytes = QByteArray::fromStdString(bytesOf(fixture("utf8-wide.nfo")));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(),
                 QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(data->data(QLatin1String(TextView::kRawMimeType)), bytes);

        // A NUL of the file is an empty cell, and a blank on the clipboard.
        view->loadFromFile(fixture("nul-inside.nfo").toStdString());
        QVERIFY(allPixels(renderViewport(*view, 1.0), cellRect(cell, 1, 4), kBlack));
        view->selectAll();
        view->copyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("before the NUL\nleft right\nafter it\n"));
    }

    // A stray byte in a UTF-8 file, or UTF-16's odd last byte, is drawn as its code page 437
    // glyph, copied as that glyph in the text and as itself in the file's bytes.
    void strayBytesAreDrawnAndCopiedAsThemselves()
    {
        auto view = makeView("");
        view->loadFromFile(fixture("utf8-stray.nfo").toStdString());
        QCOMPARE(view->encoding(), quellmir::Encoding::Utf8);
        auto twin = makeView(view->text());
        QCOMPARE(renderViewport(*view, 1.0), renderViewport(*twin, 1.0));
        view->selectAll();
        view->copyToClipboard();
        const QByteArray bytes = QByteArray::fromStdString(bytesOf(fixture("utf8-stray.nfo")));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->data(QLatin1String(TextView::kRawMimeType)), bytes);
        QString shown = QString::fromUtf8(QByteArray(bytes).replace("\xff", "\xc2\xa0"));
        QCOMPARE(data->text(), shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        view->loadFromFile(fixture("utf16le-odd.nfo").toStdString());
        QCOMPARE(view->encoding(), quellmir::Encoding::Utf16Le);
        const QSize cell = deviceCell(12, 1.0);
        const std::string text = view->text();
        const int lastLine = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        QVERIFY(allPixels(renderViewport(*view, 1.0), cellRect(cell, lastLine, 0), kSilver));
        view->selectAll();
        view->copyToClipboard();
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\n\u2588")));
        QVERIFY(QGuiApplication::clipboard()
                    ->mimeData()
                    ->data(QLatin1String(TextView::kRawMimeType))
                    .endsWith(QByteArray("\r\0\n\0\xdb", 5)));
    }

    void encodingMenuReloadsTheFile()
    {
        auto view = makeView("");
        view->loadFromFile(fixture("utf8.nfo").toStdString());
        QSignalSpy changed(view.get(), &TextView::encodingChanged);
        QCOMPARE(useEncodingMenu(*view, QStringLiteral("&CP437")),
                 (QStringList{"&Automatic (UTF-8) (checked)", "&CP437", "UTF-&8", "UTF-&16",
                              "&Windows-1252"}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(view->encoding(), quellmir::Encoding::Cp437);
        QVERIFY(view->text() == bytesOf(fixture("utf8.nfo")));
        QCOMPARE(useEncodingMenu(*view).filter(QStringLiteral("(checked)")),
                 QStringList{"&CP437 (checked)"});

        // Another file starts from Automatic again.
        view->loadFromFile(fixture("utf16le.nfo").toStdString());
        QCOMPARE(useEncodingMenu(*view).filter(QStringLiteral("(checked)")),
                 QStringList{"&Automatic (UTF-16LE) (checked)"});
        QCOMPARE(view->encoding(), quellmir::Encoding::Utf16Le);
    }

    // Reading the file again fails once it is gone: the error box says so, and the text, its
    // encoding and the choice stay as they were.
    void encodingMenuFailureShowsTheErrorBox()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gone.nfo"));
        QVERIFY(QFile::copy(fixture("utf8.nfo"), file));
        auto view = makeView("");
        view->loadFromFile(file.toStdString());
        const std::string before = view->text();
        QVERIFY(QFile::remove(file));
        QSignalSpy changed(view.get(), &TextView::encodingChanged);
        quellmir::test::ModalWatcher watcher;
        useEncodingMenu(*view, QStringLiteral("&CP437"));
        QCOMPARE(watcher.boxes().size(), 1);
        QCOMPARE(watcher.boxes()[0].section(QLatin1Char('|'), 1),
                 QStringLiteral("Cannot open file ") + file + QLatin1Char('.'));
        QCOMPARE(changed.size(), 0);
        QVERIFY(view->text() == before);
        QCOMPARE(view->encoding(), quellmir::Encoding::Utf8);
        QCOMPARE(view->encodingChoice(), quellmir::EncodingChoice::Automatic);
    }

    // A copy holds its selection through whatever the view does next: another file loaded,
    // other text set, the view closed. Each form is what a pasting program asks for: the
    // characters as shown, the same as UTF-8 bytes (X11's text), and the file's own bytes.
    void copyOutlivesTheText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("raw");

        const QByteArray allBytes = QByteArray::fromStdString(bytesOf(fixture("all-bytes.nfo")));
        QString glyphs;
        for (qsizetype i = 0; i < allBytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(allBytes[i]);
            if (byte == '\r')
                continue;
            // TAB and the line feed of each CR LF stay themselves.
            const char32_t shown =
                byte == '\t' || byte == '\n' ? char32_t(byte) : quellmir::cp437::toUnicode(byte);
            glyphs += QString::fromUcs4(&shown, 1);
        }
        QTest::newRow("every byte") << "all-bytes.nfo" << 0 << glyphs << allBytes;
        QTest::newRow("NUL") << "nul-inside.nfo" << 0 << "before the NUL\nleft right\nafter it\n"
                             << QByteArray::fromStdString(bytesOf(fixture("nul-inside.nfo")));
        const QByteArray wide = QByteArray::fromStdString(bytesOf(fixture("utf8-wide.nfo")));
        const QString wideText =
            QString::fromUtf8(wide).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QTest::newRow("UTF-8") << "utf8-wide.nfo" << 0 << wideText << wide;
        // From the euro sign on: the characters code page 437 lacks after the selection's start.
        QTest::newRow("UTF-8 from the middle")
            << "utf8-wide.nfo" << 9 << wideText.mid(9) << wide.mid(9);
        const QByteArray utf16 = QByteArray::fromStdString(bytesOf(fixture("utf16le.nfo")));
        QTest::newRow("UTF-16") << "utf16le.nfo" << 0
                                << QString::fromUtf16(
                                       reinterpret_cast<const char16_t*>(utf16.constData() + 2),
                                       (utf16.size() - 2) / 2)
                                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                << utf16.mid(2);
    }

    void copyOutlivesTheText()
    {
        QFETCH(QString, file);
        QFETCH(int, from);
        QFETCH(QString, text);
        QFETCH(QByteArray, raw);
        auto view = makeView("");
        view->loadFromFile(fixture(file).toStdString());
        view->setSelStart(std::size_t(from));
        view->setSelLength(view->text().size() - std::size_t(from));
        view->copyToClipboard();
        const QString rawType = QLatin1String(TextView::kRawMimeType);
        const char* const stages[] = {"copied", "another file loaded", "text set", "view closed"};
        for (const char* stage : stages) {
            if (stage == stages[1])
                view->loadFromFile(fixture("blocks-frames.nfo").toStdString());
            else if (stage == stages[2])
                view->setText("other");
            else if (stage == stages[3])
                view.reset();
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            QVERIFY2(data, stage);
            QCOMPARE(data->formats(), (QStringList{QStringLiteral("text/plain"), rawType}));
            QVERIFY2(data->text() == text, stage);
            QVERIFY2(data->data(QStringLiteral("text/plain")) == text.toUtf8(), stage);
            QVERIFY2(data->data(rawType) == raw, stage);
        }
    }

    void copyPutsUnicodeAndRawBytes()
    {
        auto view = makeView("\xDB\xB0 x\r\ny");
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        // Nothing is selected yet, and copying then must leave the clipboard as it was instead of
        // emptying it.
        view->copyToClipboard();
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        view->setSelLength(2);
        view->copyToClipboard();
        const QMimeData* data = clipboard->mimeData();
        QCOMPARE(data->text(), QStringLiteral("█░"));
        QCOMPARE(data->data(QLatin1String(TextView::kRawMimeType)), QByteArray("\xDB\xB0"));

        // Ctrl+C copies too, after the window has seen the character.
        view->selectAll();
        // Starts as true so that a signal that never arrives fails the test too. The handler
        // clears it only if the clipboard still holds the two characters of the previous copy.
        bool copiedAlready = true;
        connect(view.get(), &TextView::characterTyped,
                [&] { copiedAlready = clipboard->text() != QStringLiteral("█░"); });
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!copiedAlready);
        QCOMPARE(clipboard->mimeData()->data(QLatin1String(TextView::kRawMimeType)),
                 QByteArray("\xDB\xB0 x\r\ny"));
    }

    void contextMenuCopiesAndSelectsAll()
    {
        auto view = makeView("one two");
        QStringList entries;
        useContextMenu(*view, [&](QMenu& menu) {
            QAction* selectAll = nullptr;
            for (QAction* action : menu.actions()) {
                if (action->isSeparator())
                    continue;
                entries << action->text() + (action->isEnabled() ? "" : " (off)");
                if (action->text() == QStringLiteral("Select &All"))
                    selectAll = action;
            }
            if (selectAll)
                selectAll->trigger();
        });
        // Text that came from no file has no encoding to choose.
        QCOMPARE(entries, (QStringList{"&Copy (off)", "Select &All", "&Encoding (off)",
                                       "A&NSI (off)", "File &Information... (off)", "&Zoom (100%)",
                                       "Text &Look", "Colour&s", "&Wrap Long Lines",
                                       "&Fit Window to Art", "Fit the Window When a File &Opens",
                                       "&Read Pictures as a Whole", "E&xport...", "&Print..."}));
        QCOMPARE(view->selLength(), std::size_t{7});
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    // File Information, from the context menu: the box's texts, label and value a line each.
    static QStringList fileInformation(TextView& view)
    {
        QStringList shown;
        quellmir::test::ModalWatcher watcher([&](QWidget* modal) {
            shown << modal->windowTitle();
            const auto* form = modal->findChild<QFormLayout*>();
            for (int row = 0; form && row < form->rowCount(); ++row) {
                QStringList pair;
                QWidget* last = nullptr;
                for (const auto role :
                     {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
                    QLayoutItem* item = form->itemAt(row, role);
                    if (item && item->widget() != last)
                        pair << qobject_cast<QLabel*>(last = item->widget())->text();
                }
                shown << pair.join(QLatin1Char(' '));
            }
        });
        useContextMenu(view, [](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->text() == QStringLiteral("File &Information..."))
                    action->trigger();
            }
        });
        if (!QTest::qWaitFor([&] { return watcher.modalCount() > 0; }) ||
            !QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
            qWarning("The information box did not come and go");
        return shown;
    }

    void fileInformationShowsTheFileAndItsRecord()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.nfo"));
        {
            QFile file(plain);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("ab\r\nwider line\r\n");
        }
        struct Case {
            QString file;
            quellmir::EncodingChoice choice;
            QStringList expected;
        };
        // The font the text is drawn in, and where it came from.
        const QString vga =
            QStringLiteral("Font in use: IBM VGA 8x16, from ") +
            QString::fromStdString(quellmir::RasterFonts::load(quellmir::RasterFont::Vga8x16).file);
        const Case cases[] = {
            {fixture("sauce.nfo"),
             quellmir::EncodingChoice::Automatic,
             {"File Information", "Name: " + fixture("sauce.nfo"), "Size: 618 bytes", "Lines: 13",
              "Widest line: 44 columns", "Encoding: CP437",
              "Detected from: nothing else: code page 437 is the default", vga,
              "Title: Quellmir fixture", "Author: Quellmir", "Group: Night Owls",
              "Date: 2026-12-15", "Type: Character / ASCII", "Width: 80 columns", "iCE colours: no",
              "Letter spacing: not given", "Aspect ratio: not given", "Font: IBM VGA"}},
            // ANSI art in an encoding chosen: how it is drawn, its comment line and iCE colours.
            {fixture("ansi-wrap.ans"),
             quellmir::EncodingChoice::Cp437,
             {"Lines: 4", "Widest line: 80 columns", "Encoding: CP437, chosen by you",
              "Shown as: ANSI art, 80 columns, iCE colours", "Title: Wrap and iCE",
              "Type: Character / ANSi", "iCE colours: yes", "Font: IBM VGA",
              "Comments: Rows of 80 cells, wrapped"}},
            {plain,
             quellmir::EncodingChoice::Automatic,
             {"File Information", "Name: " + plain, "Size: 16 bytes", "Lines: 2",
              "Widest line: 10 columns", "Encoding: CP437",
              "Detected from: nothing else: code page 437 is the default", vga, "No SAUCE record"}},
            // What in its bytes decided it.
            {fixture("utf8-wide.nfo"),
             quellmir::EncodingChoice::Automatic,
             {"Encoding: UTF-8", "Detected from: its UTF-8 multibyte sequences"}},
        };
        for (const Case& c : cases) {
            auto view = std::make_unique<TextView>();
            view->resize(400, 300);
            view->show();
            view->loadFromFile(c.file.toStdString());
            if (c.choice != quellmir::EncodingChoice::Automatic)
                view->reloadAs(c.choice);
            const QStringList shown = fileInformation(*view);
            // The rows named, in their order (the first case names them all).
            QStringList named;
            for (const QString& row : shown) {
                if (c.expected.contains(row))
                    named << row;
            }
            QVERIFY2(named == c.expected, qPrintable(shown.join(" | ")));
            if (c.file == plain || c.file == fixture("sauce.nfo"))
                QCOMPARE(shown, c.expected);
        }
    }

    // Shift+F10 opens the context menu, as the Menu key does, over the view; F10 alone does not.
    void shiftF10OpensTheContextMenu()
    {
        auto view = makeView("one two");
        for (const bool shift : {false, true}) {
            QString opened;
            QTimer::singleShot(0, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    opened = menu->actions().value(0)->text();
                    QVERIFY(view->rect().contains(view->mapFromGlobal(menu->pos())));
                    menu->close();
                }
            });
            QTest::keyClick(view.get(), Qt::Key_F10, shift ? Qt::ShiftModifier : Qt::NoModifier);
            QCoreApplication::processEvents();
            QCOMPARE(opened, shift ? QStringLiteral("&Copy") : QString());
        }
    }

    void sidewaysScrollBarAndWheels()
    {
        // 40 blanks, then blocks: the first lit cell tells the left column.
        const std::string wide = repeat(' ', 40) + repeat('\xDB', 160);
        auto view = makeView("short\r\n" + wide);
        QScrollBar* bar = view->horizontalScrollBar();
        const QSize cell = deviceCell(12, 1.0);
        const auto firstLitColumn = [&] {
            const QImage image = renderViewport(*view, 1.0);
            for (int column = 0; (column + 1) * cell.width() <= image.width(); ++column) {
                if (allPixels(image, cellRect(cell, 1, column), kSilver))
                    return column;
            }
            return -1;
        };
        QTRY_VERIFY(bar->isVisible());
        const int columns = int(view->buffer().visibleColumns());
        QCOMPARE(bar->maximum(), 200 - columns);
        QCOMPARE(bar->pageStep(), columns);

        bar->setValue(30);
        QCOMPARE(view->buffer().leftColumn(), std::size_t{30});
        QCOMPARE(firstLitColumn(), 10);

        struct Turn {
            const char* name;
            QPoint angle;
            Qt::KeyboardModifiers modifiers;
            int left;
        };
        // A notch is six columns; turning the wheel down (or right) moves the text left.
        const Turn turns[] = {
            {"Shift+wheel down", QPoint(0, -120), Qt::ShiftModifier, 36},
            {"a tilted wheel to the left", QPoint(120, 0), {}, 30},
            {"half a column waits", QPoint(-10, 0), {}, 30},
            {"the other half moves", QPoint(-10, 0), {}, 31},
            {"no further left than the start", QPoint(0, 1200), Qt::ShiftModifier, 0},
            {"no further right than the end", QPoint(-12000, 0), {}, 200 - columns},
        };
        for (const Turn& turn : turns) {
            const QPointF at = cellPoint(*view, 0, 2);
            QWheelEvent event(at, view->viewport()->mapToGlobal(at), {}, turn.angle, Qt::NoButton,
                              turn.modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &event);
            QVERIFY2(view->buffer().leftColumn() == std::size_t(turn.left), turn.name);
            QCOMPARE(bar->value(), turn.left);
            QCOMPARE(view->buffer().topLine(), std::size_t{0});
        }

        // A large text's widest line is measured once its first frame is painted.
        std::string large(std::size_t(5) << 20, 'x');
        for (std::size_t at = 100; at < large.size(); at += 100)
            large.replace(at - 2, 2, "\r\n");
        large.replace(large.size() / 2, 2, "\t\t");
        view->setText(large);
        QCOMPARE(bar->maximum(), 0);
        renderViewport(*view, 1.0);
        // 40 columns, two TABs to 56, and 56 more.
        QCOMPARE(view->document().maxDisplayWidth(), std::size_t{112});
        QTRY_COMPARE(bar->maximum(), 112 - columns);

        // Text no wider than the view has no bar (Qt hides it once the events queued are done).
        view->setText("short");
        QTRY_VERIFY(!bar->isVisible());
    }

    void zoomScalesTheCellInWholePixels_data()
    {
        // The expected cells fit a height of 16 or 19 scaled and rounded, and a width of half that
        // height, with halves rounded up. Size 14 at 175% gives 33.25, so 33 high, and 16.5, so 17
        // wide. Scaling the unzoomed width of 10 would give 40 at 400% and not the 38 listed.
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("cell");
        QTest::newRow("12 at 50%") << 12 << 50 << QSize(4, 8);
        QTest::newRow("12 at 67%") << 12 << 67 << QSize(6, 11);
        QTest::newRow("12 at 100%") << 12 << 100 << QSize(8, 16);
        QTest::newRow("12 at 110%") << 12 << 110 << QSize(9, 18);
        QTest::newRow("14 at 125%") << 14 << 125 << QSize(12, 24);
        QTest::newRow("14 at 175%") << 14 << 175 << QSize(17, 33);
        QTest::newRow("14 at 400%") << 14 << 400 << QSize(38, 76);
    }

    void zoomScalesTheCellInWholePixels()
    {
        QFETCH(int, fontSize);
        QFETCH(int, zoom);
        QFETCH(QSize, cell);
        // A 2 x 2 square of blocks beside a blank.
        auto view = makeView("\xDB\xDB \r\n\xDB\xDB ", fontSize);
        view->setZoom(zoom);
        QCOMPARE(view->zoom(), zoom);
        QCOMPARE(view->fontSize(), fontSize);
        QCOMPARE(view->cellSize(), QSizeF(cell));
        const QImage image = renderViewport(*view, 1.0);
        const QRect square(0, 0, 2 * cell.width(), 2 * cell.height());
        QVERIFY(allPixels(image, square, kSilver));
        QVERIFY(
            allPixels(image, QRect(square.right() + 1, 0, cell.width(), square.height()), kBlack));
        QVERIFY(allPixels(image, QRect(0, square.bottom() + 1, square.width(), 1), kBlack));
    }

    void zoomStepsThroughTheLevels()
    {
        auto view = makeView("x");
        QSignalSpy changed(view.get(), &TextView::zoomChanged);
        view->setZoom(130); // the nearest level
        QCOMPARE(view->zoom(), 125);
        view->actZoomIn->trigger();
        QCOMPARE(view->zoom(), 150);
        view->actZoomOut->trigger();
        view->actZoomOut->trigger();
        QCOMPARE(view->zoom(), 110);
        view->actZoomReset->trigger();
        QCOMPARE(view->zoom(), 100);
        // One signal for each change so far: to 125, 150, 125, 110 and 100.
        QCOMPARE(changed.size(), 5);

        // Ctrl+wheel: a notch up is one level in, and the text does not scroll.
        const QPointF at = cellPoint(*view, 0, 0);
        const auto turn = [&](int delta) {
            QWheelEvent event(at, view->viewport()->mapToGlobal(at), {}, QPoint(0, delta),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &event);
        };
        turn(120);
        QCOMPARE(view->zoom(), 110);
        // Two notches in one event count as two levels, from 110 through 100 to 90.
        turn(-240);
        QCOMPARE(view->zoom(), 90);

        // At either end the step goes no further, and its command is off.
        view->setZoom(1000);
        QCOMPARE(view->zoom(), 400);
        QVERIFY(!view->actZoomIn->isEnabled());
        // Called directly, since a disabled action would ignore a trigger. The limit has to hold
        // in the method itself too.
        view->zoomIn();
        QCOMPARE(view->zoom(), 400);
        // The lowest int is a hard case for finding the nearest level: its distance to 50 does not
        // fit in an int.
        view->setZoom(std::numeric_limits<int>::min());
        QCOMPARE(view->zoom(), 50);
        QVERIFY(!view->actZoomOut->isEnabled());
        QVERIFY(view->actZoomIn->isEnabled());
        // Zooming in has two shortcuts because on many keyboards plus is typed as Shift with the
        // equals key, and Ctrl with that key should work without Shift.
        QCOMPARE(view->actZoomIn->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                      QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
        QCOMPARE(view->actZoomOut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(view->actZoomReset->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    }

    void linkIsUnderlinedOnHoverAndCtrlClickOpensIt()
    {
        auto view = makeView("see http://a.org/x now\r\nwww.b.com");
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QWidget* area = view->viewport();
        const QSize cell = deviceCell(12, 1.0);
        // The underline: the lowest rows but one of the link's cells, and no further.
        const auto underlined = [&](int line, int column) {
            const QImage image = renderViewport(*view, 1.0);
            const QRect rect = cellRect(cell, line, column);
            return image.pixel(rect.center().x(), rect.bottom() - 1) == kSilver;
        };
        QVERIFY(!underlined(0, 5));

        const auto hover = [&](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, {});
            QApplication::sendEvent(area, &move);
        };
        hover(cellPoint(*view, 0, 8));
        QCOMPARE(area->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(underlined(0, 4) && underlined(0, 17));
        QVERIFY(!underlined(0, 3) && !underlined(0, 18));

        // Past the line's end is over no link.
        hover(cellPoint(*view, 1, 12));
        QCOMPARE(area->cursor().shape(), Qt::IBeamCursor);
        QVERIFY(!underlined(0, 8));

        // A plain click selects as ever; Ctrl+click opens, a www. address as http.
        QSignalSpy clicked(view.get(), &TextView::clicked);
        QTest::mouseClick(area, Qt::LeftButton, {}, cellPoint(*view, 0, 8));
        QCOMPARE(clicked.size(), 1);
        QVERIFY(recorder.opened.isEmpty());
        QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, cellPoint(*view, 0, 8));
        QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, cellPoint(*view, 1, 2));
        QCOMPARE(recorder.opened, (QList<QUrl>{QUrl("http://a.org/x"), QUrl("http://www.b.com")}));
        QCOMPARE(clicked.size(), 1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void reloadKeepsTheScrollPosition()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("r.nfo"));
        QByteArray lines;
        for (int i = 0; i < 300; ++i)
            lines += "line " + QByteArray::number(i) + "\r\n";
        quellmir::test::writeFile(path, lines);
        auto view = makeView("");
        view->loadFromFile(path.toStdString());
        view->verticalScrollBar()->setValue(120);
        view->buffer().setLeftColumn(2);

        quellmir::test::writeFile(path, "changed\r\n" + lines);
        view->reload();
        QCOMPARE(view->document().line(0), std::string_view("changed"));
        QCOMPARE(view->buffer().topLine(), std::size_t{120});
        QCOMPARE(view->verticalScrollBar()->value(), 120);
        QCOMPARE(view->buffer().leftColumn(), std::size_t{2});

        // A shorter text shows as much of its end as reaches there.
        quellmir::test::writeFile(path, "a\r\nb\r\n");
        view->reload();
        QCOMPARE(view->buffer().topLine(), std::size_t{0});
    }

    void setSelLengthScrollsAndSetSelStartDoesNot()
    {
        std::string text;
        for (int i = 0; i < 300; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        auto view = makeView(text);
        QScrollBar* bar = view->verticalScrollBar();
        const std::size_t far = view->document().lineStart(200);
        view->setSelStart(far);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(view->buffer().topLine(), std::size_t{0});

        view->setSelLength(4);
        const std::size_t top = view->buffer().topLine();
        QVERIFY(top <= 200 && 200 < top + view->buffer().visibleLines());
        QCOMPARE(bar->value(), int(top));
        QCOMPARE(bar->maximum(), int(view->buffer().maxTopLine()));
    }

    void scrollBarAndWheelMoveWhatIsShown()
    {
        // Line i is a bar of i % 17 + 1 blocks, so the top row tells which line is on top.
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += repeat('\xDB', std::size_t(i % 17 + 1)) + "\r\n";
        auto view = makeView(text);
        const QSize cell = deviceCell(12, 1.0);
        auto topRowWidth = [&] {
            const QImage image = renderViewport(*view, 1.0);
            int cells = 0;
            while (allPixels(image, cellRect(cell, 0, cells), kSilver))
                ++cells;
            return cells;
        };

        view->verticalScrollBar()->setValue(40);
        QCOMPARE(view->buffer().topLine(), std::size_t{40});
        QCOMPARE(topRowWidth(), 40 % 17 + 1);

        const QPointF at = cellPoint(*view, 2, 2);
        QWheelEvent notch(at, view->viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &notch);
        QCOMPARE(view->buffer().topLine(), std::size_t{43});
        QCOMPARE(view->verticalScrollBar()->value(), 43);
        QCOMPARE(topRowWidth(), 43 % 17 + 1);
    }
};

QUELLMIR_GUI_TEST(TextViewTest, PlainQt)

#include "TextViewTest.moc"
