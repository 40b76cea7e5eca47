// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTest.h"
#include "TestFiles.h"
#include "ViewImages.h"
#include "export/ArtExport.h"
#include "shell/TfmMain.h"
#include "view/CellSize.h"
#include "view/TextView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using quellmir::AnsiChoice;
using quellmir::TextView;
using quellmir::test::cellRect;
using quellmir::test::fixture;
using quellmir::test::renderViewport;

namespace {

// The VGA colours the fixtures use.
const QRgb kRed = qRgb(0xAA, 0, 0);
const QRgb kGreen = qRgb(0, 0xAA, 0);
const QRgb kBlue = qRgb(0, 0, 0xAA);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(0xAA, 0xAA, 0xAA);
const QRgb kBrightRed = qRgb(0xFF, 0x55, 0x55);

std::unique_ptr<TextView> viewOf(const QString& file, int fontSize = 12)
{
    auto view = quellmir::test::makeView({}, fontSize, QSize(720, 300));
    view->loadFromFile(file.toStdString());
    return view;
}

// The colours an area of the image holds.
std::set<QRgb> coloursIn(const QImage& image, const QRect& area)
{
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000);
    return colours;
}

// The entries of the context menu's ANSI submenu, a checked one marked " (checked)", after
// triggering the one named choose, if any.
QStringList useAnsiMenu(TextView& view, const QString& choose = {})
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QStringList top;
        for (QAction* action : menu->actions())
            top << action->text();
        // After Encoding.
        const int at = int(top.indexOf(QStringLiteral("A&NSI")));
        if (at > 0 && top[at - 1] == QStringLiteral("&Encoding")) {
            QMenu* modes = menu->actions()[at]->menu();
            QAction* chosen = nullptr;
            for (QAction* action : modes->actions()) {
                entries << action->text() + (action->isChecked() ? " (checked)" : "");
                if (action->text() == choose)
                    chosen = action;
            }
            if (chosen)
                chosen->trigger();
        }
        menu->close();
    });
    const QPoint at(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    return entries;
}

// Runs a program of the test tools; false when it fails.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

#define SKIP_WITHOUT(program)                                                                      \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty())                     \
            QSKIP(program " is not installed (scripts/setup test installs it)");                   \
    } while (false)

// Whether a colour is within a few steps of another in each channel (a renderer's rounding).
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

} // namespace

class AnsiViewTest : public QObject {
    Q_OBJECT

private slots:
    void cellsShowTheirColoursAndJoin_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<qreal>("ratio");
        for (int size : {12, 14})
            for (int zoom : {100, 150, 67})
                for (qreal ratio : {1.0, 1.25, 2.0})
                    QTest::addRow("size %d, zoom %d, ratio %g", size, zoom, ratio)
                        << size << zoom << ratio;
    }

    // "Red" red on blue, " & " grey on black; a row of blocks, shades and blanks all green on
    // green, which must show as one green band without a seam.
    void cellsShowTheirColoursAndJoin()
    {
        QFETCH(int, fontSize);
        QFETCH(int, zoom);
        QFETCH(qreal, ratio);
        auto view = viewOf(fixture("ansi-colours.ans"), fontSize);
        view->setZoom(zoom);
        // The view's own colours are not the art's.
        view->setTextColor(Qt::yellow);
        view->setBackgroundColor(Qt::white);
        const QImage image = renderViewport(*view, ratio);
        const QSize cell = quellmir::deviceCellSize(fontSize, zoom, ratio);

        // The letter in its colour on its background; smoothed in the outline look that a cell
        // smaller than the bitmap font falls back to.
        const std::set<QRgb> red = coloursIn(image, cellRect(cell, 0, 0));
        if (view->glyphPainter().drawsRaster())
            QCOMPARE(red, (std::set<QRgb>{kRed, kBlue}));
        QVERIFY(red.count(kRed) && red.count(kBlue));
        QCOMPARE(coloursIn(image, cellRect(cell, 0, 3)), std::set<QRgb>{kBlack});
        const QRect band(QPoint(0, cell.height()), QSize(10 * cell.width(), cell.height()));
        QCOMPARE(coloursIn(image, band), std::set<QRgb>{kGreen});
        // Past the art's cells in its row, the art's default background; past its width the
        // view's.
        QCOMPARE(coloursIn(image, cellRect(cell, 1, 10)), std::set<QRgb>{kBlack});
        if (image.width() > 80 * cell.width())
            QCOMPARE(image.pixel(80 * cell.width(), 0) | 0xFF000000, qRgb(255, 255, 255));
    }

    void selectionSwapsEachCellsColours()
    {
        auto view = viewOf(fixture("ansi-colours.ans"));
        view->setSelStart(1);
        view->setSelLength(6);
        const QImage image = renderViewport(*view);
        const QSize cell = quellmir::deviceCellSize(12, 100, 1.0);
        QCOMPARE(coloursIn(image, cellRect(cell, 0, 0)), (std::set<QRgb>{kRed, kBlue}));
        // Its background is now the text colour: most of a letter's cell.
        const QRect e = cellRect(cell, 0, 1);
        QVERIFY(quellmir::test::pixelsOf(image, e, kRed) > e.width() * e.height() / 2);
        QCOMPARE(coloursIn(image, cellRect(cell, 0, 3)), std::set<QRgb>{kGrey});
        QCOMPARE(coloursIn(image, cellRect(cell, 0, 13)), std::set<QRgb>{kBlack});
    }

    void shadesMixTheCellsOwnColours_data()
    {
        QTest::addColumn<quellmir::TextLook>("look");
        QTest::addColumn<quellmir::Shades>("shades");
        QTest::newRow("raster, flat") << quellmir::TextLook::Raster << quellmir::Shades::Flat;
        QTest::newRow("raster, dithered") << quellmir::TextLook::Raster << quellmir::Shades::Dither;
        QTest::newRow("outline, flat") << quellmir::TextLook::Outline << quellmir::Shades::Flat;
    }

    // ansi-wrap.ans: a row of medium shades, light grey on the bright red that blink gives with
    // iCE colours.
    void shadesMixTheCellsOwnColours()
    {
        QFETCH(quellmir::TextLook, look);
        QFETCH(quellmir::Shades, shades);
        auto view = viewOf(fixture("ansi-wrap.ans"));
        view->setTextLook(look);
        view->setShades(shades);
        const QImage image = renderViewport(*view);
        const QSize cell = quellmir::deviceCellSize(12, 100, 1.0);
        const QRect row(QPoint(0, cell.height()), QSize(40 * cell.width(), cell.height()));
        const std::set<QRgb> colours = coloursIn(image, row);
        if (shades == quellmir::Shades::Dither && view->glyphPainter().drawsRaster()) {
            QCOMPARE(colours, (std::set<QRgb>{kGrey, kBrightRed}));
            return;
        }
        // Half of each.
        QCOMPARE(colours.size(), std::size_t{1});
        const QRgb mixed = *colours.begin();
        QVERIFY(std::abs(qRed(mixed) - (0xAA + 0xFF) / 2) <= 2);
        QVERIFY(std::abs(qGreen(mixed) - (0xAA + 0x55) / 2) <= 2);
    }

    // 24-bit art gives nearly every cell a colour of its own: each letter in its colour, the same
    // shape as the letter of a colour that many cells share.
    void everyCellItsOwnColour()
    {
        QTemporaryDir folder;
        std::string art;
        std::vector<QRgb> colours;
        for (int column = 0; column < 40; ++column) {
            const int red = 40 + column * 5;
            const int green = 200 - column * 3;
            const int blue = 17 + column;
            colours.push_back(qRgb(red, green, blue));
            art += "\x1b[38;2;" + std::to_string(red) + ';' + std::to_string(green) + ';' +
                   std::to_string(blue) + 'm' + char('A' + column % 26);
        }
        art += "\x1b[0m\r\n";
        for (int column = 0; column < 40; ++column)
            art += char('A' + column % 26);
        const QString file = folder.filePath(QStringLiteral("rgb.ans"));
        quellmir::test::writeFile(file, QByteArray::fromStdString(art));
        auto view = viewOf(file);
        QVERIFY(view->cells());
        const QImage image = renderViewport(*view);
        const QSize cell = quellmir::deviceCellSize(12, 100, 1.0);
        for (int column = 0; column < 40; ++column) {
            const QRect own = cellRect(cell, 0, column);
            const QRect shared = cellRect(cell, 1, column);
            const std::set<QRgb> inks = coloursIn(image, own);
            QVERIFY(inks.count(colours[std::size_t(column)]) && inks.count(kBlack));
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    QCOMPARE((image.pixel(own.topLeft() + QPoint(x, y)) | 0xFF000000) == kBlack,
                             (image.pixel(shared.topLeft() + QPoint(x, y)) | 0xFF000000) == kBlack);
        }
    }

    // Dithered shades first and letters after in one colour: the letters come out whole.
    void lettersAfterDitheredShadesOfTheirColour()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("shades.ans"));
        quellmir::test::writeFile(file, QByteArray("\x1b[0m\x1b[1;32m") + QByteArray(20, '\xB1') +
                                            QByteArray(20, 'A') + "\x1b[0m\r\n" +
                                            QByteArray(40, 'A'));
        auto view = viewOf(file);
        view->setShades(quellmir::Shades::Dither);
        const QImage image = renderViewport(*view);
        const QSize cell = quellmir::deviceCellSize(12, 100, 1.0);
        const QRgb brightGreen = qRgb(0x55, 0xFF, 0x55);
        QVERIFY(coloursIn(image, cellRect(cell, 0, 0)).count(brightGreen));
        for (int column = 20; column < 40; ++column) {
            const QRect letter = cellRect(cell, 0, column);
            const QRect plain = cellRect(cell, 1, column);
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x) {
                    const QPoint at(x, y);
                    QCOMPARE((image.pixel(letter.topLeft() + at) | 0xFF000000) == brightGreen,
                             (image.pixel(plain.topLeft() + at) | 0xFF000000) == kGrey);
                }
        }
    }

    // Art of cursor moves alone shows as the text it stands for, in the view's colours.
    void artWithoutColoursLooksLikeItsText()
    {
        auto art = viewOf(fixture("ansi-moves.nfo"));
        auto text = viewOf(fixture("blocks-frames.nfo"));
        for (TextView* view : {art.get(), text.get()}) {
            view->setTextColor(Qt::yellow);
            view->setBackgroundColor(Qt::darkBlue);
        }
        QVERIFY(art->ansi().has_value());
        QVERIFY(!art->cells());
        QCOMPARE(renderViewport(*art), renderViewport(*text));
    }

    // A copy of art: the characters as shown without each line's trailing blanks, the cells'
    // bytes, and HTML with the colours; a copy of plain text has no HTML.
    void copyGivesTextBytesAndHtml()
    {
        QGuiApplication::clipboard()->clear();
        auto view = viewOf(fixture("ansi-colours.ans"));
        view->selectAll();
        view->copyToClipboard();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("Red & <gold>\n\u2588\u2588\u2591\u2592\u2593"));
        QCOMPARE(data->data(QLatin1String(TextView::kRawMimeType)),
                 QByteArray("Red & <gold>\r\n\xDB\xDB\xB0\xB1\xB2"));
        QVERIFY(data->hasHtml());
        const QString html = data->html();
        QVERIFY2(html.contains(QStringLiteral("<span style=\"color:#AA0000;background:#0000AA\">"
                                              "Red</span>")),
                 qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("&lt;gold&gt;")));

        auto plain = viewOf(fixture("blocks-frames.nfo"));
        plain->selectAll();
        plain->copyToClipboard();
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
    }

    // The ANSI submenu reloads the file; the choice lasts for it, as the encoding's does, and
    // goes back to Automatic with another file.
    void ansiMenuChoosesHowTheFileIsShown()
    {
        auto view = viewOf(fixture("ansi-colours.ans"));
        QCOMPARE(useAnsiMenu(*view, QStringLiteral("O&ff")),
                 (QStringList{"&Automatic (checked)", "&On", "O&ff"}));
        QCOMPARE(view->ansiChoice(), AnsiChoice::Off);
        QVERIFY(!view->ansi());
        QVERIFY(!view->cells());
        QVERIFY(view->text().find('\x1B') != std::string::npos);
        view->reload();
        QCOMPARE(view->ansiChoice(), AnsiChoice::Off);
        QVERIFY(view->text().find('\x1B') != std::string::npos);

        view->loadFromFile(fixture("blocks-frames.nfo").toStdString());
        QCOMPARE(view->ansiChoice(), AnsiChoice::Automatic);
        QCOMPARE(useAnsiMenu(*view, QStringLiteral("&On")),
                 (QStringList{"&Automatic (checked)", "&On", "O&ff"}));
        QVERIFY(view->ansi().has_value());
        QCOMPARE(useAnsiMenu(*view), (QStringList{"&Automatic", "&On (checked)", "O&ff"}));
    }

    // A screen wider than 80 columns (a SAUCE width of 160) is a picture: Wrap Long Lines leaves
    // its rows whole, where the same prose as plain text wraps.
    void wideScreensDoNotWrap()
    {
        QTemporaryDir folder;
        std::string prose;
        for (int word = 0; word < 30; ++word)
            prose += "words ";
        std::string sauce = "SAUCE00" + std::string(35 + 20 + 20 + 8 + 4, ' ');
        sauce += std::string("\x01\x01\xA0\x00", 4) + std::string(6, '\0') + '\0' + '\0';
        sauce += std::string(22, '\0');
        QCOMPARE(sauce.size(), std::size_t{128});
        const QString art = folder.filePath(QStringLiteral("wide.ans"));
        quellmir::test::writeFile(art,
                                  QByteArray::fromStdString("\x1b[44m" + prose + "\x1a" + sauce));
        auto view = quellmir::test::makeView({}, 12, QSize(420, 300));
        view->setWrapLongLines(true);
        view->loadFromFile(art.toStdString());
        QVERIFY(view->cells());
        QCOMPARE(view->cells()->width(), std::size_t{160});
        QCOMPARE(view->wrapLayout().rowCount(0), std::size_t{1});
        view->reloadAsAnsi(AnsiChoice::Off);
        QVERIFY(view->wrapLayout().rowCount(0) > 1);
    }

    void captionSaysTheFileIsShownAsAnsi()
    {
        QTemporaryDir settings;
        const QString path = fixture("ansi-wrap.ans");
        quellmir::TfmMain window({path}, settings.filePath(QStringLiteral("Quellmir.ini")));
        QCOMPARE(window.windowTitle(), "Quellmir - " + path + " (ANSI)");
        window.mmText->reloadAsAnsi(AnsiChoice::Off);
        QCOMPARE(window.windowTitle(), "Quellmir - " + path);
    }
};

QUELLMIR_GUI_TEST(AnsiViewTest, ProgramWithSafetyNet)

// Exports and printing of ANSI art draw its colours; the view's colours ask for none of them.
class AnsiExportTest : public QObject {
    Q_OBJECT

    static quellmir::ExportStyle style()
    {
        quellmir::ExportStyle style;
        style.text = Qt::yellow;
        style.background = Qt::white;
        return style;
    }

private slots:
    void picturesDrawTheCellsColours()
    {
        auto view = viewOf(fixture("ansi-colours.ans"));
        const quellmir::ArtExport art(view->document(), view->glyphPainter(), style(),
                                      view->cells());
        QCOMPARE(art.columns(), std::size_t{80});
        QCOMPARE(art.lines(), std::size_t{2});
        const QImage png = art.image(0, art.lines()).convertToFormat(QImage::Format_RGB32);
        const QSize cell = art.cellSize();
        QCOMPARE(coloursIn(png, cellRect(cell, 0, 0)), (std::set<QRgb>{kRed, kBlue}));
        const QRect band(QPoint(0, cell.height()), QSize(10 * cell.width(), cell.height()));
        QCOMPARE(coloursIn(png, band), std::set<QRgb>{kGreen});
        QCOMPARE(coloursIn(png, cellRect(cell, 1, 40)), std::set<QRgb>{kBlack});

        // The SVG draws the same, as a renderer shows it.
        SKIP_WITHOUT("rsvg-convert");
        QTemporaryDir folder;
        const QString svg = folder.filePath(QStringLiteral("art.svg"));
        const QString raster = folder.filePath(QStringLiteral("art.png"));
        {
            QFile file(svg);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(art.svg(QStringLiteral("art")));
        }
        QVERIFY(run(QStringLiteral("rsvg-convert"), {svg, QStringLiteral("-o"), raster}));
        const QImage drawn = QImage(raster).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), png.size());
        for (const QPoint at : {QPoint(1, 1), QPoint(4, 24), QPoint(76, 24), QPoint(28, 8)})
            QVERIFY2(near(drawn.pixel(at), png.pixel(at)), qPrintable(QString::number(at.x())));
    }

    // The page: the characters in a span of their colour each, the backgrounds and shapes in the
    // picture behind.
    void htmlAndTextKeepTheColoursAndDropTrailingBlanks()
    {
        auto view = viewOf(fixture("ansi-colours.ans"));
        const quellmir::ArtExport art(view->document(), view->glyphPainter(), style(),
                                      view->cells());
        const QByteArray html = art.html(QStringLiteral("art"));
        QVERIFY(html.contains("<span style=\"color:#aa0000\">Red "));
        QVERIFY(html.contains("<span style=\"color:#ffff55\">&lt;gold&gt;"));
        QVERIFY(html.contains("<span class=\"s\">\u2588\u2588\u2591\u2592\u2593"));
        QVERIFY(html.contains("#0000aa") || html.contains("#0000AA"));
        QCOMPARE(art.text(), QByteArray("Red & <gold>\n\u2588\u2588\u2591\u2592\u2593"));
    }

    // A screen is a picture: wrapping leaves its rows whole, with colours or without.
    void screensAreNotWrapped()
    {
        QTemporaryDir folder;
        std::string prose;
        for (int word = 0; word < 30; ++word)
            prose += "words ";
        for (const std::string& bytes : {"\x1b[0m\x1b[44m" + prose, "\x1b[C\x1b[C" + prose}) {
            const QString file = folder.filePath(QStringLiteral("prose.ans"));
            quellmir::test::writeFile(file, QByteArray::fromStdString(bytes));
            auto view = viewOf(file);
            QVERIFY(view->ansi().has_value());
            quellmir::ExportStyle wrapped = style();
            wrapped.wrap = 20;
            wrapped.screen = true;
            const quellmir::ArtExport art(view->document(), view->glyphPainter(), wrapped,
                                          view->cells());
            QCOMPARE(art.lines(), view->document().lineCount());
        }
    }

    void printIsInColourOrBlackOnWhite_data()
    {
        QTest::addColumn<bool>("colours");
        QTest::newRow("colour") << true;
        QTest::newRow("black on white") << false;
    }

    void printIsInColourOrBlackOnWhite()
    {
        QFETCH(bool, colours);
        SKIP_WITHOUT("pdftoppm");
        QTemporaryDir folder;
        auto view = viewOf(fixture("ansi-colours.ans"));
        quellmir::ExportStyle printStyle = style();
        printStyle.printColours = colours;
        const quellmir::ArtExport art(view->document(), view->glyphPainter(), printStyle,
                                      view->cells());
        const QString pdf = folder.filePath(QStringLiteral("art.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        art.print(printer, QStringLiteral("art"));
        const quellmir::ArtExport::PageLayout layout = art.pageLayout(printer);
        constexpr int kDpi = 72;
        QVERIFY(run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))}));
        const QImage page = QImage(folder.filePath(QStringLiteral("page.png")))
                                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        const qreal scale = qreal(kDpi) / printer.resolution();
        const QPointF origin = printer.pageLayout().paintRectPixels(kDpi).topLeft();
        const auto at = [&](qreal row, qreal column) {
            return page.pixel((origin + QPointF(column * layout.cell.width(),
                                                layout.header + row * layout.cell.height()) *
                                            scale)
                                  .toPoint());
        };
        // The top of "Red"'s cell, above the letter; a green block; a blank on green.
        if (colours) {
            QVERIFY(near(at(0.1, 0.5), kBlue));
            QVERIFY(near(at(1.5, 0.5), kGreen));
            QVERIFY(near(at(1.5, 7.5), kGreen));
        } else {
            QVERIFY(near(at(0.1, 0.5), qRgb(255, 255, 255)));
            QVERIFY(near(at(1.5, 0.5), kBlack));
            QVERIFY(near(at(1.5, 7.5), qRgb(255, 255, 255)));
        }
    }
};

QUELLMIR_GUI_TEST(AnsiExportTest, ProgramWithSafetyNet)

#include "AnsiViewTest.moc"
