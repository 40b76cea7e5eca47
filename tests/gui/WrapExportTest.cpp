// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTest.h"
#include "ViewImages.h"
#include "export/ArtExport.h"

#include <QBuffer>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using quellmir::ArtExport;
using quellmir::ExportFormat;
using quellmir::ExportStyle;
using quellmir::test::makeView;

namespace {

// 20 lines of a 79-column picture, then one prose line of 442 columns.
std::string releaseNote()
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += std::string(79, '\xDB') + "\r\n";
    std::string prose;
    for (int i = 0; prose.size() < 442; ++i)
        prose += (i ? " release" : "release") + std::to_string(i % 10);
    return text + prose.substr(0, 442) + "\r\n";
}

QStringList linesOf(const QByteArray& text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class WrapExportTest : public QObject {
    Q_OBJECT

private slots:
    // One very long prose line no longer shrinks the page: 80 columns fill its width, and the
    // line goes on over rows of its own, the picture's lines whole above them.
    void printWrapsALongLineInsteadOfShrinkingThePage()
    {
        auto view = makeView(releaseNote());
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("note.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const ArtExport art(view->buffer(), view->glyphPainter(), ExportStyle());
        const ArtExport::PageLayout layout = art.pageLayout(printer);
        QCOMPARE(layout.cell.width(), printer.width() / 80);
        QCOMPARE(layout.pages, std::size_t{1});
        art.print(printer, QStringLiteral("note.nfo"));
        // The export's own pictures still take the file's lines as they are.
        QCOMPARE(art.columns(), std::size_t{442});

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed (scripts/setup test installs it)");
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
        QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
        QStringList lines = linesOf(process.readAllStandardOutput());
        lines.removeFirst(); // the header
        QStringList prose;
        for (const QString& line : lines) {
            QVERIFY2(line.trimmed().size() <= 80, qPrintable(line));
            if (line.contains(QLatin1String("release")))
                prose << line.trimmed();
        }
        QCOMPARE(prose.size(), 6); // 442 columns of words in rows of at most 80
        QCOMPARE(prose.join(QLatin1Char(' ')).toStdString(), releaseNote().substr(20 * 81, 442));
    }

    // Export wraps at the columns asked for: the prose in rows of at most that many, the
    // picture wider than them kept whole, so the PNG is as wide as the picture.
    void exportWrapsAtTheColumnsAskedFor()
    {
        auto view = makeView(releaseNote());
        ExportStyle style;
        style.wrap = 40;
        const ArtExport art(view->buffer(), view->glyphPainter(), style);
        QCOMPARE(art.columns(), std::size_t{79});
        QCOMPARE(art.lines(), std::size_t{20 + 13});
        QBuffer text;
        text.open(QIODevice::WriteOnly);
        art.write(ExportFormat::Text, text, QStringLiteral("note.nfo"));
        const QStringList lines = linesOf(text.data());
        QCOMPARE(lines.size(), 20 + 13);
        for (int i = 20; i < lines.size(); ++i)
            QVERIFY2(lines[i].size() <= 40, qPrintable(lines[i]));
        QCOMPARE(art.image(0, art.lines()).width(), 79 * art.cellSize().width());
    }
};

QUELLMIR_GUI_TEST(WrapExportTest, PlainQt)

#include "WrapExportTest.moc"
