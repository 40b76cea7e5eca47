// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextViewAccessible.h"

#include "GuiTest.h"
#include "TestFiles.h"
#include "ViewImages.h"
#include "shell/TfmMain.h"
#include "view/TextView.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using quellmir::TextView;
using quellmir::test::fixture;
using quellmir::test::makeView;

namespace {

QAccessibleTextInterface* textOf(TextView& view)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    return accessible ? accessible->textInterface() : nullptr;
}

} // namespace

class TextViewAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void namedTextInUnicode()
    {
        auto view = makeView("Hi \x01\xDB\r\nthere");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("File contents"));
        QVERIFY(accessible->state().readOnly);
        QVERIFY(accessible->state().multiLine);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Hi ☺█\nthere"));

        view->loadFromFile(fixture(QStringLiteral("utf8-wide.nfo")).toStdString());
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("utf8-wide.nfo"));
        QCOMPARE(text->text(0, 19), QStringLiteral("Preis: 5 € — gut ✓\n"));
    }

    void caretAndSelectionBothWays()
    {
        auto view = makeView("ab\r\ncd\r\nef");
        QAccessibleTextInterface* text = textOf(*view);
        QVERIFY(text);
        // Index 4 is "d": offset 5, past the CR LF of the first line.
        text->setCursorPosition(4);
        QCOMPARE(view->buffer().caret(), std::size_t(5));
        QCOMPARE(text->cursorPosition(), 4);
        text->setSelection(0, 1, 7);
        QCOMPARE(view->selStart(), std::size_t(1));
        QCOMPARE(view->selLength(), std::size_t(8));
        int start = 0;
        int end = 0;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(1, 7));
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);

        // Moved by the keyboard, the caret and selection read as moved.
        view->setSelStart(0);
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(text->cursorPosition(), 3);
        QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(3, 4));
    }

    void boundariesAroundAPicture()
    {
        auto view = makeView("");
        view->loadFromFile(fixture(QStringLiteral("reading.nfo")).toStdString());
        QAccessibleTextInterface* text = textOf(*view);
        QVERIFY(text);
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Picture, 3 lines\n"));
        QCOMPARE(std::pair(start, end), std::pair(0, 17));
        QCOMPARE(text->textAfterOffset(3, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("\n"));
        const int prose = 18;
        QCOMPARE(text->textAtOffset(prose + 5, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("is "));
        QCOMPARE(text->textBeforeOffset(prose + 5, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("This "));
        QCOMPARE(text->textAfterOffset(prose, QAccessible::SentenceBoundary, &start, &end),
                 QStringLiteral("It reads as text!\n"));
        QCOMPARE(text->textAtOffset(prose, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("T"));
        // -2 is the caret, at the start.
        QCOMPARE(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Picture, 3 lines\n"));
        // Moving the caret down through the picture's lines stays on its label.
        view->setSelStart(view->document().lineStart(2));
        QCOMPARE(text->cursorPosition(), 0);

        // With pictures read as characters, the logo is its blocks.
        view->setReadPictures(false);
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral(" ▄▄▄ ▄▄▄ ▄▄▄\n"));
    }

    void readingPicturesIsKeptInTheSettingsFile()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("Quellmir.ini"));
        {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[View]\r\nReadArt=0\r\n");
        }
        {
            quellmir::TfmMain window({}, settings);
            QVERIFY(!window.mmText->readPictures());
            window.mmText->setReadPictures(true);
            window.close();
        }
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[View]\r\nReadArt=1\r\n"));
    }

    void characterExtentsAreTheCells()
    {
        auto view = makeView("ab\r\nc\tde");
        QAccessibleTextInterface* text = textOf(*view);
        QVERIFY(text);
        const QSize cell = view->cellSize().toSize();
        const QPoint origin = view->viewport()->mapToGlobal(QPoint(0, 0));
        // "d" sits after the TAB, at column 8 of the second line.
        const QRect d = text->characterRect(5);
        QCOMPARE(d, QRect(origin + QPoint(8 * cell.width(), cell.height()), cell));
        // The TAB covers the cells it advances over.
        QCOMPARE(text->characterRect(4).width(), 7 * cell.width());
        QCOMPARE(text->offsetAtPoint(d.center()), 5);
        QCOMPARE(text->offsetAtPoint(origin + QPoint(cell.width() * 3 / 2, cell.height() / 2)), 1);
        // Past a line's end is over no character.
        QCOMPARE(text->offsetAtPoint(origin + QPoint(cell.width() * 30, cell.height() / 2)), -1);
    }
};

QUELLMIR_GUI_TEST(TextViewAccessibleTest, Program)

#include "TextViewAccessibleTest.moc"
