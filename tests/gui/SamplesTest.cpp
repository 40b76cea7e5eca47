// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every fixture, and every real file of the sample corpus where the checkout has one beside it,
// opened in the main window as the command line opens it, shows its characters as their DOS
// glyphs in the cells where they belong.
//
// Where each character belongs comes from the file's own bytes, not from the view: decoded by Qt
// in the encoding the caption names (code page 437 when it names none), without a SAUCE record
// at the end, its lines split at CR LF, lone CR and lone LF, TABs taken to the next multiple of 8
// columns. A NUL is an empty cell; a character code page 437 lacks is not checked here.
// On the first screen the first cell of every byte value that occurs there must look like that
// byte drawn alone (but for the faint antialiased edge a neighbour's glyph may leave); a full
// block must be all text colour and a blank all background, whatever the glyph painter does.

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "ViewImages.h"
#include "shell/TfmMain.h"
#include "text/Cp437Encode.h"
#include "text/TextLoader.h"
#include "view/TextView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using quellmir::TextView;
using quellmir::TfmMain;
using quellmir::test::ModalWatcher;
using quellmir::test::renderViewport;

namespace {

// The file's lines as the view lays them out, each byte with its cell column.
struct Cell {
    int line;
    int column;
    unsigned char byte;
};

// What the cells show, a byte for each: a decoded character as the byte that shows it in code
// page 437, and 0x7F (never in a decoded text's cells as such) where it has none.
QByteArray shownBytes(QByteArray bytes, quellmir::Encoding encoding)
{
    bytes.chop(qsizetype(quellmir::sauceRecordLength(bytes.toStdString())));
    if (encoding == quellmir::Encoding::Cp437)
        return bytes;
    QStringDecoder decode(quellmir::encodingName(encoding));
    const QString text = decode(bytes);
    QByteArray shown;
    for (const char32_t character : text.toStdU32String()) {
        const auto byte = character < 0x80 ? std::optional<unsigned char>(character)
                                           : quellmir::cp437::fromUnicode(character);
        shown += static_cast<char>(byte.value_or(0x7F));
    }
    return shown;
}

std::vector<std::vector<Cell>> layOut(const QByteArray& bytes)
{
    std::vector<std::vector<Cell>> lines(1);
    int column = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.emplace_back();
            column = 0;
            continue;
        }
        lines.back().push_back({int(lines.size()) - 1, column, byte});
        column = byte == '\t' ? column / 8 * 8 + 8 : column + 1;
    }
    return lines;
}

// The byte drawn alone in the first cell of a view like the window's. Every sample is shown with
// the same size and colours, so each byte is drawn once.
QImage glyphAlone(unsigned char byte, const TextView& like)
{
    static std::map<unsigned char, QImage> drawn;
    if (const auto known = drawn.find(byte); known != drawn.end())
        return known->second;
    TextView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(200, 100);
    view.setFontSize(like.fontSize());
    view.setTextColor(like.textColor());
    view.setBackgroundColor(like.backgroundColor());
    view.setText(std::string(1, static_cast<char>(byte)));
    view.show();
    const QSize cell = view.cellSize().toSize();
    return drawn[byte] = renderViewport(view).copy(QRect(QPoint(0, 0), cell));
}

// Whether a cell shows the same glyph as the reference. A font glyph may reach into its neighbour
// with the faint edge of its antialiasing, less than a quarter of the text colour's brightness.
bool sameGlyph(const QImage& shown, const QImage& reference, QRgb ink)
{
    if (shown.size() != reference.size())
        return false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (std::abs(qGray(shown.pixel(x, y)) - qGray(reference.pixel(x, y))) >= qGray(ink) / 4)
                return false;
        }
    }
    return true;
}

} // namespace

class SamplesTest : public QObject {
    Q_OBJECT

    static void addFiles(const QString& folder, const QString& kind)
    {
        const QDir files(folder);
        // Neither the script that draws the fixtures nor the list of where the samples come from
        // is a file to show.
        const QStringList names = files.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!names.isEmpty(), qPrintable(folder));
        for (const QString& name : names) {
            if (!name.endsWith(QLatin1String(".md")) && !name.endsWith(QLatin1String(".py")))
                QTest::newRow(qPrintable(kind + QLatin1Char(' ') + name)) << files.filePath(name);
        }
    }

private slots:
    void showsEveryByteAsItsGlyph_data()
    {
        QTest::addColumn<QString>("path");
        addFiles(QStringLiteral(QUELLMIR_SOURCE_DIR "/tests/fixtures"), QStringLiteral("fixture"));
        const QDir samples(QStringLiteral(QUELLMIR_SAMPLES_DIR));
        if (samples.exists())
            addFiles(samples.path(), QStringLiteral("sample"));
        else
            QTest::newRow("sample corpus") << QString();
    }

    void showsEveryByteAsItsGlyph()
    {
        QFETCH(QString, path);
        if (path.isEmpty())
            QSKIP("no sample corpus at " QUELLMIR_SAMPLES_DIR);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        QTemporaryDir settings;
        ModalWatcher watcher;
        TfmMain window({path}, settings.filePath(QStringLiteral("Quellmir.ini")));
        QCOMPARE(watcher.boxes(), QStringList());
        quellmir::Encoding encoding = window.mmText->encoding();
        // ANSI art is drawn as its screen; with ANSI Off it shows its bytes as any file does.
        const bool ansi = window.mmText->ansi().has_value();
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Quellmir - ") + path +
                     (encoding == quellmir::Encoding::Cp437
                          ? QString(ansi ? QStringLiteral(" (ANSI)") : QString())
                          : QStringLiteral(" (%1)").arg(quellmir::encodingName(encoding))));
        if (ansi) {
            window.mmText->reloadAsAnsi(quellmir::AnsiChoice::Off);
            encoding = window.mmText->encoding();
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TextView& view = *window.mmText;
        // No caret in the picture.
        view.clearFocus();
        const QImage screen = renderViewport(view);
        const QSize cell = view.cellSize().toSize();
        const int rows = screen.height() / cell.height();
        const int columns = screen.width() / cell.width();
        const QRgb ink = view.textColor().rgb();
        const QRgb paper = view.backgroundColor().rgb();

        const QByteArray shown = shownBytes(bytes, encoding);
        const std::vector<std::vector<Cell>> lines = layOut(shown);
        QCOMPARE(view.document().lineCount(), lines.size());
        std::set<unsigned char> seen;
        for (int line = 0; line < rows && line < int(lines.size()); ++line) {
            for (const Cell& cellOfByte : lines[std::size_t(line)]) {
                if (cellOfByte.column >= columns || !seen.insert(cellOfByte.byte).second ||
                    (encoding != quellmir::Encoding::Cp437 && cellOfByte.byte == 0x7F))
                    continue;
                const QImage drawn = screen.copy(
                    QRect(QPoint(cellOfByte.column * cell.width(), line * cell.height()), cell));
                const QString where = QStringLiteral("byte %1 at line %2, column %3")
                                          .arg(cellOfByte.byte)
                                          .arg(line + 1)
                                          .arg(cellOfByte.column + 1);
                QVERIFY2(sameGlyph(drawn, glyphAlone(cellOfByte.byte, view), ink),
                         qPrintable(where));
                if (cellOfByte.byte == 219 || cellOfByte.byte == ' ') {
                    QImage plain(cell, QImage::Format_RGB32);
                    plain.fill(cellOfByte.byte == 219 ? ink : paper);
                    QVERIFY2(drawn == plain, qPrintable(where));
                }
            }
        }
        if (seen.empty()) {
            // An empty file: an empty view.
            QImage empty(screen.size(), QImage::Format_RGB32);
            empty.fill(paper);
            QVERIFY(screen == empty);
        }
        window.close();
    }
};

QUELLMIR_GUI_TEST(SamplesTest, ProgramWithSafetyNet)

#include "SamplesTest.moc"
