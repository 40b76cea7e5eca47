// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/RasterFonts.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "ViewImages.h"
#include "base/Error.h"
#include "shell/FontMenu.h"
#include "shell/TfmMain.h"
#include "view/CellSize.h"
#include "view/FileInfoDialog.h"
#include "view/PixelFont.h"
#include "view/TextView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>

using quellmir::Aspect;
using quellmir::FontMenu;
using quellmir::RasterFont;
using quellmir::RasterFonts;
using quellmir::TextView;
using quellmir::test::makeView;
using quellmir::test::ModalWatcher;
using quellmir::test::renderViewport;

namespace {

const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

// The cell the view draws at a device pixel ratio.
QSize cellOf(const TextView& view, qreal ratio)
{
    return quellmir::deviceCellSize(view.fontSize(), view.zoom(), ratio,
                                    view.glyphPainter().fontCell(), view.glyphStyle().aspect);
}

// A file's bytes with a SAUCE record of character data naming the font, with the flags
// (letter spacing in bits 1-2, aspect in bits 3-4).
std::string withSauce(const std::string& text, const std::string& font, char flags)
{
    const auto field = [](const std::string& value, std::size_t size) {
        std::string padded = value.substr(0, size);
        padded.resize(size, ' ');
        return padded;
    };
    std::string record = "SAUCE00" + field("art", 35) + field("", 20) + field("", 20) +
                         field("20270101", 8) + std::string(4, '\0');
    record += '\x01'; // character data
    record += '\x00'; // ASCII
    record += std::string("\x50\x00\x19\x00", 4) + std::string(4, '\0');
    record += '\x00'; // no comments
    record += flags;
    std::string name = font.substr(0, 22);
    name.resize(22, '\0');
    return text + '\x1A' + record + name;
}

// A PSF 1 font 8x8 in code page 437 order: each glyph's rows are its byte, shifted by the row.
QByteArray psfFont()
{
    QByteArray bytes("\x36\x04\x00\x08", 4);
    for (int glyph = 0; glyph < 256; ++glyph)
        for (int row = 0; row < 8; ++row)
            bytes += char((glyph << row | glyph >> (8 - row)) & 0xFF);
    return bytes;
}

// The entries of the context menu's Font submenu, a checked one marked " (checked)", after
// triggering the one named choose, if any.
QStringList useFontMenu(TextView& view, const QString& choose = {})
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() != QStringLiteral("Fon&t"))
                continue;
            for (QAction* item : action->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                entries << item->text() + (item->isChecked() ? " (checked)" : "");
                if (item->text() == choose)
                    item->trigger();
            }
        }
        menu->close();
    });
    const QPoint at(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    return entries;
}

} // namespace

class RasterFontsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { RasterFonts::setFolders({}, {}); }

    void picturesJoinAndLettersFillTheCell_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<Aspect>("aspect");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            for (const int zoom : {110, 125, 150, 175})
                QTest::addRow("%d %% at %g", zoom, ratio) << zoom << Aspect::Square << ratio;
            for (const int zoom : {100, 150})
                QTest::addRow("DOS %d %% at %g", zoom, ratio) << zoom << Aspect::Dos << ratio;
        }
    }

    // Between whole multiples, at the DOS aspect and at every pixel ratio: full blocks and upper
    // halves are one field without a seam, a double line runs straight across its cells, and a
    // letter reaches across its cell, leaving at most one font pixel's gap to the next (so that
    // text never looks letter-spaced).
    void picturesJoinAndLettersFillTheCell()
    {
        QFETCH(int, zoom);
        QFETCH(Aspect, aspect);
        QFETCH(qreal, ratio);
        auto view = makeView("\xDB\xDB\xDB\xDB\r\n\xDF\xDF\xDF\xDF\r\n\xCD\xCD\xCD\xCD\r\nMMMM", 12,
                             QSize(500, 400));
        view->setZoom(zoom);
        view->setChosenAspect(aspect);
        const QImage image = renderViewport(*view, ratio);
        const QSize cell = cellOf(*view, ratio);
        QVERIFY(view->glyphPainter().drawsRaster());
        if (aspect == Aspect::Dos)
            QVERIFY(cell.height() >= cell.width() * 2 * 1.3);

        const int width = 4 * cell.width();
        const auto rowIs = [&](int y, QRgb color) {
            for (int x = 0; x < width; ++x)
                if (image.pixel(x, y) != color)
                    return false;
            return true;
        };
        // The blocks and the upper halves: whole rows of ink from the top, then whole rows of
        // background, nothing in between.
        int y = 0;
        while (y < 2 * cell.height() && rowIs(y, kSilver))
            ++y;
        QVERIFY2(y > cell.height() + cell.height() / 3, qPrintable(QString::number(y)));
        for (; y < 2 * cell.height(); ++y)
            QVERIFY2(rowIs(y, kBlack), qPrintable(QString::number(y)));
        // ═: every row either ink all across or background all across, two of ink.
        int lines = 0;
        for (y = 2 * cell.height(); y < 3 * cell.height(); ++y) {
            lines += rowIs(y, kSilver);
            QVERIFY(rowIs(y, kSilver) || rowIs(y, kBlack));
        }
        QVERIFY(lines >= 2);
        // M: its ink reaches within one font pixel of its cell's right edge.
        int right = 0;
        for (y = 3 * cell.height(); y < 4 * cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                if (image.pixel(x, y) == kSilver)
                    right = std::max(right, x);
        const int fontPixel = (cell.width() + 7) / 8;
        QVERIFY2(right >= cell.width() - 1 - fontPixel, qPrintable(QString::number(right)));
    }

    // A file's SAUCE record picks the font and the aspect (the cell follows), until the user
    // chooses one; the choice then holds for every file.
    void sauceRecordPicksTheFontUnlessChosen()
    {
        QTemporaryDir folder;
        struct Case {
            const char* name;
            const char* font;
            char flags;
            RasterFont expected;
            QSize cell;
        };
        const Case cases[] = {
            {"ega.nfo", "IBM EGA", 0, RasterFont::Ega8x14, {8, 14}},
            {"vga9.nfo", "IBM VGA", 2 << 1, RasterFont::Vga9x16, {9, 16}},
            {"vga50.nfo", "IBM VGA50 437", 0, RasterFont::Vga8x8, {8, 8}},
            {"dos.nfo", "IBM VGA", 1 << 3, RasterFont::Vga8x16, {8, 22}},
            {"topaz.nfo", "Amiga Topaz 1", 0, RasterFont::Vga8x16, {8, 16}},
        };
        auto view = makeView("");
        for (const Case& c : cases) {
            const QString path = folder.filePath(QLatin1String(c.name));
            quellmir::test::writeFile(
                path, QByteArray::fromStdString(withSauce("\xDB art", c.font, c.flags)));
            view->loadFromFile(path.toStdString());
            QCOMPARE(view->glyphStyle().font, c.expected);
            QCOMPARE(cellOf(*view, 1.0), c.cell);
        }
        view->setChosenFont(RasterFont::Mda9x14);
        view->setChosenAspect(Aspect::Square);
        view->loadFromFile(folder.filePath(QStringLiteral("dos.nfo")).toStdString());
        QCOMPARE(view->glyphStyle().font, RasterFont::Mda9x14);
        QCOMPARE(cellOf(*view, 1.0), QSize(9, 14));
    }

    // Without fonts-pc the VGA font comes from console-data, and without that from the outline
    // font: the window starts with no message box, and the File Information box names the font.
    void withoutFontsPcTheNextFontDrawsQuietly()
    {
        QTemporaryDir empty;
        struct Case {
            const char* name;
            QStringList console;
            QString font;
            bool raster;
        };
        const Case cases[] = {
            {"no fonts-pc", {}, QStringLiteral("console-data VGA 8x16, from "), true},
            {"no bitmap font", {empty.path()}, QStringLiteral("DejaVu Sans Mono"), false},
        };
        for (const Case& c : cases) {
            RasterFonts::setFolders({empty.path()}, c.console);
            QTemporaryDir settings;
            ModalWatcher watcher;
            quellmir::TfmMain window({quellmir::test::fixture(QStringLiteral("sauce.nfo"))},
                                     settings.filePath(QStringLiteral("Quellmir.ini")));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(watcher.boxes(), QStringList());
            TextView& view = *window.mmText;
            QVERIFY2(view.fileInformation().font.startsWith(c.font), c.name);
            QCOMPARE(view.glyphPainter().drawsRaster(), c.raster);
            // The cell stays the VGA's.
            QCOMPARE(cellOf(view, 1.0), QSize(10, 19));
            QVERIFY(!renderViewport(view).isNull());
        }
        // A 9-dot font falls back to console-data's in 9-dot cells: ─ runs on into the 9th column,
        // A leaves it blank.
        RasterFonts::setFolders({empty.path()}, {});
        const RasterFonts::Loaded nine = RasterFonts::load(RasterFont::Vga9x16);
        QCOMPARE(nine.font, RasterFont::ConsoleData);
        QVERIFY(nine.glyphs);
        QCOMPARE(nine.glyphs->width(), 9);
        for (int y = 0; y < nine.glyphs->height(); ++y) {
            QCOMPARE(nine.glyphs->pixel(0xC4, 8, y), nine.glyphs->pixel(0xC4, 7, y));
            QVERIFY(!nine.glyphs->pixel('A', 8, y));
        }
    }

    // The Font menu lists the fonts with the one in use checked; choosing one, or the DOS aspect,
    // makes it the user's, and the next start has it.
    void fontMenuChoosesTheFontAndAspect()
    {
        QTemporaryDir settings;
        const QString ini = settings.filePath(QStringLiteral("Quellmir.ini"));
        {
            quellmir::TfmMain window({}, ini);
            TextView& view = *window.mmText;
            const QStringList entries = useFontMenu(view, QStringLiteral("IBM &EGA 8x14"));
            QCOMPARE(entries,
                     (QStringList{"IBM &VGA 8x16 (checked)", "IBM VGA &9x16 (9 Dots)",
                                  "IBM &EGA 8x14", "IBM VGA 80x&50 (8x8)", "IBM &MDA 9x14",
                                  "&console-data VGA", "Font &File...", "&DOS Aspect Ratio"}));
            QCOMPARE(view.chosenFont(), RasterFont::Ega8x14);
            // Size 14, Large: the EGA's 14 rows grow as the VGA's 16 do, to 16.625.
            QCOMPARE(cellOf(view, 1.0), QSize(10, 17));
            useFontMenu(view, QStringLiteral("&DOS Aspect Ratio"));
            QCOMPARE(view.chosenAspect(), Aspect::Dos);
            QCOMPARE(cellOf(view, 1.0), QSize(10, 23));
            QVERIFY(useFontMenu(view).contains(QStringLiteral("&DOS Aspect Ratio (checked)")));
            window.close();
        }
        quellmir::TfmMain window({}, ini);
        QCOMPARE(window.mmText->chosenFont(), RasterFont::Ega8x14);
        QCOMPARE(window.mmText->chosenAspect(), Aspect::Dos);
    }

    // A font file of the user's is its glyphs in the cell it asks for, and stays in the menu by
    // its name; a file that is no font is refused with the reason and changes nothing.
    void fontFileIsTheUsersOwn()
    {
        QTemporaryDir folder;
        const QString font = folder.filePath(QStringLiteral("mine.psf"));
        quellmir::test::writeFile(font, psfFont());
        auto view = makeView("A");
        view->addMenuSection(TextView::MenuPlace::Drawing,
                             [&view](QMenu& menu) { FontMenu::addTo(menu, *view); });
        FontMenu::useFontFile(*view, font.toStdString());
        QCOMPARE(view->glyphStyle().font, RasterFont::UserFile);
        QCOMPARE(cellOf(*view, 1.0), QSize(8, 8));
        const QImage image = renderViewport(*view);
        const auto& glyphs = view->glyphPainter().rasterFont();
        QVERIFY(glyphs);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(image.pixel(x, y) == kSilver, glyphs->pixel('A', x, y));
        QVERIFY(useFontMenu(*view).contains(QStringLiteral("mine.psf (checked)")));
        QCOMPARE(view->fileInformation().font, font);

        const QString junk = folder.filePath(QStringLiteral("junk.psf"));
        quellmir::test::writeFile(junk, QByteArray(600, 'x'));
        for (const auto& [file, message] :
             {std::pair(junk, QStringLiteral("Not a usable pixel font")),
              std::pair(folder.filePath(QStringLiteral("none.psf")),
                        QStringLiteral("Cannot open file"))}) {
            try {
                FontMenu::useFontFile(*view, file.toStdString());
                QFAIL("no error");
            } catch (const quellmir::Error& error) {
                QVERIFY2(QString::fromStdString(error.what()).startsWith(message), error.what());
            }
            QCOMPARE(view->chosenFontFile(), font.toStdString());
        }
    }

    // A decoded text's DOS pictures and blocks are drawn as the code page 437 bytes are, in the
    // raster look's glyphs (♫ rather than ♪, whose byte is a CR).
    void decodedPicturesAreTheirBytesGlyphs()
    {
        QTemporaryDir folder;
        const QString utf8 = folder.filePath(QStringLiteral("pictures.txt"));
        const QString dos = folder.filePath(QStringLiteral("pictures.nfo"));
        quellmir::test::writeFile(utf8, QStringLiteral("\uFEFFA☺►♫⌂▲◘▄░═é").toUtf8());
        quellmir::test::writeFile(dos, QByteArray("A\x01\x10\x0E\x7F\x1E\x08\xDC\xB0\xCD\x82"));
        auto view = makeView("");
        view->loadFromFile(utf8.toStdString());
        QCOMPARE(view->encoding(), quellmir::Encoding::Utf8);
        const QImage decoded = renderViewport(*view);
        view->loadFromFile(dos.toStdString());
        view->reloadAs(quellmir::EncodingChoice::Cp437);
        QCOMPARE(renderViewport(*view), decoded);
    }
};

QUELLMIR_GUI_TEST(RasterFontsTest, Program)

#include "RasterFontsTest.moc"
