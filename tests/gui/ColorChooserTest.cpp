// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ColorChooser.h"

#include "GuiTest.h"
#include "settings/ColorGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using quellmir::ColorChooser;
using quellmir::ColorGrid;

// The colour chooser as the user sees and works it.
class ColorChooserTest : public QObject {
    Q_OBJECT

private slots:
    void showsBasicAndCustomColoursWithTheCurrentOneFramed()
    {
        ColorChooser chooser;
        chooser.setCurrentColor(QColor(192, 192, 192));
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const QImage image = chooser.grab().toImage();
        // Takes a point in a grid's own coordinates to the same spot in the grabbed picture. The
        // picture is in device pixels, so the mapped point is scaled: at a ratio of 2, (10, 20) in
        // the dialog is read at (20, 40).
        auto at = [&](const ColorGrid* grid, QPoint point) {
            return image.pixelColor(
                (QPointF(grid->mapTo(&chooser, point)) * image.devicePixelRatio()).toPoint());
        };
        const ColorGrid* basic = chooser.basicGrid;
        const ColorGrid* custom = chooser.customGrid;
        QCOMPARE(basic->count(), 48);
        QCOMPARE(custom->count(), 16);
        QSet<QRgb> shown;
        for (int i = 0; i < basic->count(); ++i) {
            // Six rows of eight.
            QCOMPARE(basic->cellRect(i).topLeft(),
                     QPoint(basic->cellRect(i % 8).left(), basic->cellRect(i / 8 * 8).top()));
            const QColor color = at(basic, basic->cellRect(i).center());
            QCOMPARE(color, QColor(basic->color(i)));
            // The mask drops the alpha byte, so that 0xFFC0C0C0 goes in as 0xC0C0C0 and can be
            // found by the plain values below.
            shown.insert(color.rgb() & 0xFFFFFF);
        }
        // QRect::bottom() is the last row inside the cell, hence the + 1: the last cell must end
        // exactly where the grid does.
        QCOMPARE(basic->cellRect(47).bottom() + 1, basic->height());
        // The sixteen colours of the DOS screen are all there to pick.
        for (QRgb dos :
             {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
              0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF})
            QVERIFY2(shown.contains(dos), qPrintable(QString::number(dos, 16)));
        QCOMPARE(shown.size(), 47); // one dark purple stands twice, as it always has
        // The custom colours start white, below the basic ones.
        QVERIFY(custom->mapTo(&chooser, QPoint()).y() > basic->mapTo(&chooser, QPoint()).y());
        for (int i = 0; i < custom->count(); ++i)
            QCOMPARE(at(custom, custom->cellRect(i).center()), QColor(Qt::white));
        // The current colour's cell is framed, the others are not.
        const int silver = basic->current();
        QCOMPARE(QColor(basic->color(silver)), QColor(192, 192, 192));
        const QColor face = chooser.palette().color(QPalette::Window);
        // A frame shows one pixel in from the cell's corner; a cell without one has the dialog's
        // background there. Cell 0 can stand for the unframed ones because it is not silver.
        QVERIFY(at(basic, basic->cellRect(silver).topLeft() + QPoint(1, 1)) != face);
        QCOMPARE(at(basic, basic->cellRect(0).topLeft() + QPoint(1, 1)), face);
        QCOMPARE(custom->current(), -1);
    }

    // An action is a single word for a key or button, or a verb, a grid and a cell number counted
    // from 0, as in "click custom 3". An invalid result colour means that the dialog must end as
    // rejected.
    void givesBackWhatIsPicked_data()
    {
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QColor>("result");
        const QColor silver(192, 192, 192);
        const QStringList enter{"enter"};
        QTest::newRow("preset, Enter") << silver << enter << silver;
        QTest::newRow("no cell of that colour") << QColor(1, 2, 3) << enter << QColor(1, 2, 3);
        QTest::newRow("translucent comes back plain")
            << QColor(10, 200, 30, 100) << enter << QColor(10, 200, 30);
        QTest::newRow("right arrow")
            << silver << QStringList{"right", "enter"} << QColor(0x40, 0x00, 0x40);
        QTest::newRow("up arrow") << silver << QStringList{"up", "enter"}
                                  << QColor(0x00, 0x00, 0x40);
        QTest::newRow("down stops at the last row")
            << silver << QStringList{"down", "enter"} << silver;
        QTest::newRow("left stops at the row's start")
            << QColor(Qt::black) << QStringList{"left", "enter"} << QColor(Qt::black);
        // Since (1, 2, 3) is in neither grid, no cell is current; the first arrow then lands on
        // cell 0, the light red, instead of moving one past it.
        QTest::newRow("an arrow with no cell picked starts at the first")
            << QColor(1, 2, 3) << QStringList{"right", "enter"} << QColor(0xFF, 0x80, 0x80);
        QTest::newRow("a custom cell clicked")
            << silver << QStringList{"click custom 3", "ok"} << QColor(Qt::white);
        // No "ok" follows: the double-click has to pick the colour and close the dialog by itself.
        QTest::newRow("a basic cell double-clicked")
            << silver << QStringList{"double-click basic 8"} << QColor(Qt::red);
        QTest::newRow("cancelled") << silver << QStringList{"click basic 8", "cancel"} << QColor();
    }

    void givesBackWhatIsPicked()
    {
        QFETCH(QColor, start);
        QFETCH(QStringList, actions);
        QFETCH(QColor, result);
        ColorChooser chooser;
        chooser.setCurrentColor(start);
        QSignalSpy finished(&chooser, &QDialog::finished);
        // open() returns at once, where exec() would block, so the actions below can be sent from
        // here.
        chooser.open();
        // Keys are sent to the application's focus widget, which is null until the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        for (const QString& action : actions) {
            const QStringList words = action.split(' ');
            ColorGrid* grid = words.value(1) == "custom" ? chooser.customGrid : chooser.basicGrid;
            // For one-word actions such as "enter" toInt() gives 0, so this is the centre of cell
            // 0, which those branches don't use.
            const QPoint cell = grid->cellRect(words.last().toInt()).center();
            if (action == "enter")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else if (action == "ok")
                QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
            else if (action == "cancel")
                QTest::mouseClick(chooser.btnCancel, Qt::LeftButton);
            else if (words.first() == "click")
                QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
            else if (words.first() == "double-click")
                QTest::mouseDClick(grid, Qt::LeftButton, {}, cell);
            else
                QTest::keyClick(QApplication::focusWidget(), action == "right"  ? Qt::Key_Right
                                                             : action == "left" ? Qt::Key_Left
                                                             : action == "up"   ? Qt::Key_Up
                                                                                : Qt::Key_Down);
        }
        // Checked before the signal's argument is read: with a dialog still open the list would be
        // empty, and first() must not be called on it.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(),
                 int(result.isValid() ? QDialog::Accepted : QDialog::Rejected));
        if (result.isValid()) {
            QCOMPARE(chooser.currentColor(), result);
            QCOMPARE(chooser.currentColor().alpha(), 255);
        }
        // One cell at most is picked in the two grids.
        QVERIFY(chooser.basicGrid->current() < 0 || chooser.customGrid->current() < 0);
    }
};

QUELLMIR_GUI_TEST(ColorChooserTest, Program)

#include "ColorChooserTest.moc"
