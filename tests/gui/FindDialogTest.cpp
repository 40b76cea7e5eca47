// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FindDialog.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "shell/TfmMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using quellmir::FindDialog;
using quellmir::TfmMain;

class FindDialogTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithFindNextOff()
    {
        FindDialog dialog;
        QVERIFY(dialog.findText().isEmpty());
        QVERIFY(!dialog.matchCase());
        QVERIFY(!dialog.btnFindNext->isEnabled());
        QVERIFY(!dialog.isModal());
        // The line edit itself enforces this limit: typing past 255 characters adds nothing.
        QCOMPARE(dialog.edtFindWhat->maxLength(), 255);
    }

    void findNextIsOfferedOnlyWithText()
    {
        FindDialog dialog;
        // The spy's count is never reset, so the numbers checked below are running totals: 0 after
        // the empty Enter, 1 after Enter with text, 2 after the click, and still 2 once the field
        // is cleared.
        QSignalSpy findNext(&dialog, &FindDialog::findNext);
        dialog.showOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Enter with nothing typed does nothing and keeps the dialog open.
        QTest::keyClick(dialog.edtFindWhat, Qt::Key_Return);
        QCOMPARE(findNext.count(), 0);
        QVERIFY(dialog.isVisible());

        QTest::keyClicks(dialog.edtFindWhat, QStringLiteral("Greets"));
        QVERIFY(dialog.btnFindNext->isEnabled());
        QTest::keyClick(dialog.edtFindWhat, Qt::Key_Return);
        QCOMPARE(findNext.count(), 1);
        QTest::mouseClick(dialog.btnFindNext, Qt::LeftButton);
        QCOMPARE(findNext.count(), 2);
        // The dialog stays open for the next step, and hands over the text as typed.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findText(), QStringLiteral("Greets"));

        // Mnemonics click after a short animation.
        QTest::keyClick(dialog.edtFindWhat, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(dialog.matchCase());

        dialog.edtFindWhat->clear();
        QVERIFY(!dialog.btnFindNext->isEnabled());
        QTest::keyClick(dialog.edtFindWhat, Qt::Key_Return);
        QCOMPARE(findNext.count(), 2);
    }

    void closingKeepsTextStateAndPlace()
    {
        FindDialog dialog;
        dialog.showOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // First shown centred horizontally, its top a third of the way down the screen.
        const QRect area = dialog.screen()->availableGeometry();
        const QRect frame = dialog.frameGeometry();
        QCOMPARE(frame.left(), area.left() + (area.width() - frame.width()) / 2);
        // What is divided is the free space left around the frame, not the screen size. With an
        // available area of 1920 by 1080 at 0,0 and a frame of 400 by 180, left is 760 and top is
        // 300.
        QCOMPARE(frame.top(), area.top() + (area.height() - frame.height()) / 3);

        QTest::keyClicks(dialog.edtFindWhat, QStringLiteral("ACiD"));
        dialog.chbMatchCase->setChecked(true);
        const QPoint moved(40, 30);
        dialog.move(moved);
        QTest::keyClick(dialog.edtFindWhat, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());

        dialog.showOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.pos(), moved);
        QCOMPARE(dialog.findText(), QStringLiteral("ACiD"));
        QVERIFY(dialog.matchCase());

        // The first close went through Escape, this one goes through the button; both must hide
        // the dialog without resetting it.
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        dialog.showOrRaise();
        QCOMPARE(dialog.pos(), moved);
        QCOMPARE(dialog.findText(), QStringLiteral("ACiD"));
    }

    void reopeningBringsItToTheTopUnchanged()
    {
        TfmMain window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The window owns the dialog, so it is deleted even when a failed check returns from the
        // test early.
        auto* dialog = new FindDialog(&window);
        dialog->showOrRaise();
        // The window system reports activation some time after the request, so this has to poll.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);

        QTest::keyClicks(dialog->edtFindWhat, QStringLiteral("release"));
        // Three characters from index 2 of "release" are "lea". A partial selection shows that
        // raising the dialog neither selects all nor drops the selection.
        dialog->edtFindWhat->setSelection(2, 3);
        const QPoint moved = dialog->pos() + QPoint(25, 15);
        dialog->move(moved);

        // The main window stays usable: it takes the focus back, and typing in it works.
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QVERIFY(!QApplication::activeModalWidget());
        QTest::keyClick(window.mmText, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window.mmText->selLength(), window.mmText->text().size());

        // Here the dialog is still visible, merely behind in focus, unlike the reopening after a
        // close in the test above.
        dialog->showOrRaise();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QCOMPARE(dialog->pos(), moved);
        QCOMPARE(dialog->findText(), QStringLiteral("release"));
        QCOMPARE(dialog->edtFindWhat->selectionStart(), 2);
        QCOMPARE(dialog->edtFindWhat->selectedText(), QStringLiteral("lea"));
    }

    void keysStayInTheDialog()
    {
        TfmMain window({});
        window.Esc = true; // ESC typed in the main window closes it
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.mmText->setSelStart(0);
        auto* dialog = new FindDialog(&window);
        QSignalSpy findNext(dialog, &FindDialog::findNext);
        dialog->showOrRaise();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);

        // Ctrl+A selects the search text, not the view's; Ctrl+F opens nothing more.
        QTest::keyClicks(dialog->edtFindWhat, QStringLiteral("NFO"));
        QTest::keyClick(dialog->edtFindWhat, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(dialog->edtFindWhat->selectedText(), QStringLiteral("NFO"));
        QTest::keyClick(dialog->edtFindWhat, Qt::Key_F, Qt::ControlModifier);
        // Had Ctrl+A reached the view, its text would now be selected and this length would be
        // above zero.
        QCOMPARE(window.mmText->selLength(), std::size_t{0});
        // Alt+F is the dialog's own Find Next, not the main window's "&Find".
        QSignalSpy mainFind(window.tbtnFind, &QToolButton::clicked);
        QTest::keyClick(dialog->edtFindWhat, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(findNext.count(), 1);
        // Checked only after the wait above, because a mnemonic's click comes late and a count
        // taken at once would prove nothing.
        QCOMPARE(mainFind.count(), 0);

        // ESC closes the dialog only.
        QTest::keyClick(dialog->edtFindWhat, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(window.isVisible());
        QCOMPARE(dialog->findText(), QStringLiteral("NFO"));
    }
};

QUELLMIR_GUI_TEST(FindDialogTest, ProgramWithSafetyNet)

#include "FindDialogTest.moc"
