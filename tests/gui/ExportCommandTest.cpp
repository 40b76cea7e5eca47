// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ExportCommand.h"

#include "GuiTest.h"
#include "TestFiles.h"
#include "view/RasterFonts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using quellmir::RasterFonts;

// What the command line's help says of the raster font, wherever the fonts are.
class ExportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { RasterFonts::setFolders({}, {}); }

    // The line names the font the renderer draws with by default and its file; without the ROM
    // font, console-data's that stands in for it; without either, the outline font. Small fonts
    // of our own stand in for the real ones under their names.
    void helpNamesTheRasterFontInUse()
    {
        QTemporaryDir pc;
        QTemporaryDir console;
        QTemporaryDir empty;
        const QString rom = pc.filePath(QStringLiteral("Px_IBM_VGA8.ttf"));
        const QString data = console.filePath(QStringLiteral("default8x16.psf.gz"));
        QVERIFY(QFile::copy(quellmir::test::fixture(QStringLiteral("tiny-pixel-font.ttf")), rom));
        QVERIFY(QFile::copy(quellmir::test::fixture(QStringLiteral("tiny-font.psf.gz")), data));
        struct Case {
            const char* name;
            QString pcFolder;
            QString consoleFolder;
            QString line;
        };
        const Case cases[] = {
            {"the ROM font", pc.path(), console.path(),
             QStringLiteral("Raster font: IBM VGA 8x16, from ") + rom},
            {"console-data's in its place", empty.path(), console.path(),
             QStringLiteral("Raster font: console-data VGA 8x16, from ") + data +
                 QStringLiteral(", in place of IBM VGA 8x16 (fonts-pc is not installed)")},
            {"none", empty.path(), empty.path(),
             QStringLiteral("Raster font: none found (IBM VGA 8x16 comes with fonts-pc, its "
                            "fallback with console-data); the outline font DejaVu Sans Mono "
                            "draws the text")},
        };
        for (const Case& c : cases) {
            RasterFonts::setFolders({c.pcFolder}, {c.consoleFolder});
            QCOMPARE(QString::fromStdString(quellmir::rasterFontLine()), c.line);
        }
    }
};

QUELLMIR_GUI_TEST(ExportCommandTest, Program)

#include "ExportCommandTest.moc"
