// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WindowFit.h"

#include "GuiTest.h"
#include "TestFiles.h"
#include "shell/TfmMain.h"

#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using quellmir::fittedWindow;
using quellmir::TfmMain;
using quellmir::test::writeFile;

namespace {

// A picture `columns` wide and `lines` high, with prose lines of `prose` characters under it.
QByteArray artFile(int columns, int lines, int prose = 0, int proseLines = 0)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += QByteArray(columns, '\xDB') + "\r\n";
    for (int i = 0; i < proseLines; ++i) {
        QByteArray line;
        while (line.size() < prose)
            line += "word ";
        text += line.left(prose) + "\r\n";
    }
    return text;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const char* name) const { return m_dir->filePath(QLatin1String(name)); }

private slots:
    // The small text (8 x 16 cells), so that 90 columns fit the offscreen screen's 800 pixels.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        writeFile(path("Quellmir.ini"), "[Main]\r\nLarge=0\r\n");
    }

    // The fitted rectangle for a few screens: the text and its chrome when they fit, the screen's
    // area when they do not, moved in only as far as needed, never below the minimum.
    void fitsWithinTheScreen_data()
    {
        QTest::addColumn<QSize>("text");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect fullHd(0, 0, 1920, 1040);
        QTest::newRow("too tall: as high as the screen")
            << QSize(632, 1264) << QRect(5, 5, 600, 400) << fullHd << QRect(5, 0, 652, 1040);
        QTest::newRow("small art, at least the minimum")
            << QSize(96, 32) << QRect(5, 5, 600, 400) << fullHd << QRect(5, 5, 490, 140);
        QTest::newRow("short art")
            << QSize(632, 320) << QRect(100, 50, 600, 400) << fullHd << QRect(100, 50, 652, 400);
        QTest::newRow("small screen: both sides bounded")
            << QSize(3536, 8000) << QRect(5, 5, 600, 400) << QRect(0, 0, 1024, 740)
            << QRect(0, 0, 1024, 740);
        QTest::newRow("near the right edge: moved in")
            << QSize(632, 320) << QRect(1600, 700, 600, 400) << fullHd
            << QRect(1268, 640, 652, 400);
        QTest::newRow("a second screen's area")
            << QSize(632, 320) << QRect(1800, 0, 600, 400) << QRect(1920, 0, 1280, 1000)
            << QRect(1920, 0, 652, 400);
    }

    void fitsWithinTheScreen()
    {
        QFETCH(QSize, text);
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        // A frame, toolbar and scroll bar of 20 x 80 pixels; the window's minimum.
        QCOMPARE(fittedWindow(text, QSize(20, 80), frame, available, QSize(490, 140)), fitted);
    }

    // Fit Window to Art shows the widest picture line and every line whole; a long prose line
    // does not widen it past 80 columns, and a tall file stops at the screen.
    void fitsTheWindowToTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("lines");
        QTest::newRow("a release note") << artFile(79, 20) << 79 << 20;
        QTest::newRow("a wide picture") << artFile(90, 10) << 90 << 10;
        QTest::newRow("a 442-column prose line under the art")
            << artFile(70, 10, 442, 1) << 80 << 11;
    }

    void fitsTheWindowToTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, columns);
        QFETCH(int, lines);
        writeFile(path("art.nfo"), bytes);
        TfmMain window({path("art.nfo")}, path("Quellmir.ini"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.mmText->actFitWindow->trigger();
        QTest::qWait(0);
        const QSizeF cell = window.mmText->cellSize();
        const QSize viewport = window.mmText->viewport()->size();
        QCOMPARE(int(viewport.width() / cell.width()), columns);
        QVERIFY(viewport.height() / cell.height() >= lines);
        QCOMPARE(window.mmText->verticalScrollBar()->maximum(), 0);
    }

    void aTallFileStopsAtTheScreen()
    {
        writeFile(path("tall.nfo"), artFile(40, 500));
        TfmMain window({path("tall.nfo")}, path("Quellmir.ini"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.fitWindowToArt();
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(available.contains(QRect(window.pos(), window.outerSize())));
        QCOMPARE(window.outerSize().height(), available.height());
    }

    // Off, the window keeps the geometry a start gives it; on, each file opened fits it. Both
    // choices, and wrapping (Ctrl+R), are kept in [View].
    void fitOnOpenAndWrapAreKept()
    {
        writeFile(path("art.nfo"), artFile(79, 20));
        {
            TfmMain window({}, path("Quellmir.ini"));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.outerSize(), QSize(600, 400));
            window.openFile(path("art.nfo"));
            QCOMPARE(window.outerSize(), QSize(600, 400));
            QVERIFY(!window.mmText->wrapLongLines());
            QTest::keyClick(window.mmText, Qt::Key_R, Qt::ControlModifier);
            QVERIFY(window.mmText->wrapLongLines());
            window.mmText->actFitOnOpen->setChecked(true);
            window.close();
        }
        const QSettings stored(path("Quellmir.ini"), QSettings::IniFormat);
        QCOMPARE(stored.value("View/Wrap").toString(), QStringLiteral("1"));
        QCOMPARE(stored.value("View/Fit").toString(), QStringLiteral("1"));

        // The file the start opens (from a file manager, say) is fitted as well.
        TfmMain window({path("art.nfo")}, path("Quellmir.ini"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.mmText->wrapLongLines());
        QVERIFY(window.mmText->actFitOnOpen->isChecked());
        const auto fittedColumns = [&window] {
            return int(window.mmText->viewport()->width() / window.mmText->cellSize().width());
        };
        QTRY_COMPARE(fittedColumns(), 79);
        window.openFile(path("art.nfo"));
        QCOMPARE(fittedColumns(), 79);
    }

    // Off, a start with a file keeps the stored geometry.
    void aStartWithAFileKeepsTheStoredGeometryWhenFittingIsOff()
    {
        writeFile(path("art.nfo"), artFile(79, 20));
        writeFile(path("Quellmir.ini"), "[Main]\r\nLarge=0\r\n[Window]\r\nLeft=5\r\nTop=5\r\n"
                                        "Width=600\r\nHeight=400\r\n");
        TfmMain window({path("art.nfo")}, path("Quellmir.ini"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        QCOMPARE(window.outerSize(), QSize(600, 400));
    }
};

QUELLMIR_GUI_TEST(WindowFitTest, ProgramWithSafetyNet)

#include "WindowFitTest.moc"
