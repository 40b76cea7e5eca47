// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/TfmMain.h"

#include "../core/Unprivileged.h"
#include "ColorPicking.h"
#include "GuiTest.h"
#include "ModalWatcher.h"
#include "OpenDialogAsUser.h"
#include "TestFiles.h"
#include "ViewImages.h"
#include "base/FileNames.h"
#include "base/IniFile.h"
#include "settings/Associations.h"
#include "settings/ColorSwatch.h"
#include "settings/FreedesktopAssociations.h"
#include "settings/TdlgSettings.h"
#include "shell/Application.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>

using quellmir::Application;
using quellmir::ColorChooser;
using quellmir::TdlgSettings;
using quellmir::TfmMain;
using quellmir::test::bytesOf;
using quellmir::test::cellRect;
using quellmir::test::chooseFilter;
using quellmir::test::chosenFilter;
using quellmir::test::ModalWatcher;
using quellmir::test::pickWith;
using quellmir::test::pixelsOf;
using quellmir::test::renderViewport;
using quellmir::test::showFolder;
using quellmir::test::shownFolder;
using quellmir::test::Unprivileged;
using quellmir::test::writeFile;
using quellmir::test::writeNativeFile;
namespace fileNames = quellmir::fileNames;

namespace {

// Types a name into an open file dialog's name box and presses Enter, as a user would.
void typeFileName(quellmir::OpenDialog* dialog, const QString& name)
{
    dialog->edtFileName->setText(name);
    QTest::keyClick(dialog->edtFileName, Qt::Key_Return);
}

} // namespace

class TfmMainTest : public QObject {
    Q_OBJECT

    // Each test's own settings file, in a folder of its own.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    // Needs init() to have run, as the pointer is null before that. The path is just a name in an
    // empty folder, so the first window of a test finds no saved settings there.
    QString settingsPath() const { return m_settingsDir->filePath(QStringLiteral("Quellmir.ini")); }

private slots:
    void init()
    {
        // The clipboard outlives a single test, and later checks expect it to be empty unless the
        // test itself copied something.
        QGuiApplication::clipboard()->clear();
        // Replacing the old object destroys it, which also deletes the previous test's folder and
        // the settings in it.
        m_settingsDir = std::make_unique<QTemporaryDir>();
    }

    void startsWithBannerAndPlainCaption()
    {
        // An empty parameter list stands for a start without a file name, which is what brings up
        // the banner.
        TfmMain window({}, settingsPath());
        QCOMPARE(window.windowTitle(), QStringLiteral("Quellmir"));
        QCOMPARE(Application::title(), QStringLiteral("Quellmir"));
        QCOMPARE(window.mmText->text(), bytesOf(QStringLiteral(":/banner.nfo")));
        // Two empty strings would pass the comparison above, so the banner must be shown to have
        // content.
        QVERIFY(!window.mmText->text().empty());
        QCOMPARE(window.mmText->selStart(), std::size_t{0});
        QCOMPARE(window.minimumSize(), QSize(490, 100));
    }

    // The caption shows the first parameter, while the file opened comes from the parameters
    // joined by a blank. In the second row "My" and "Files/x.nfo" open "My Files/x.nfo", yet the
    // caption reads "Quellmir - My".
    void commandLineNamesTheFile_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("caption");
        // Relative to the temporary folder, which the test makes the current one.
        QTest::newRow("one parameter") << QStringList{"a.nfo"} << "Quellmir - a.nfo";
        QTest::newRow("unquoted path split at its blank")
            << QStringList{"My", "Files/x.nfo"} << "Quellmir - My";
        QTest::newRow("quoted path arrives whole")
            << QStringList{"My Files/x.nfo"} << "Quellmir - My Files/x.nfo";
    }

    void commandLineNamesTheFile()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("My Files")));
        writeFile(dir.filePath(QStringLiteral("a.nfo")), "A\n");
        writeFile(dir.filePath(QStringLiteral("My Files/x.nfo")), "X\xDB\n");
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process. It is put back straight after
        // construction, before the first QCOMPARE, because a failed check returns at once and
        // would leave later tests in a deleted folder. The window therefore has to read its file
        // inside the constructor.
        QDir::setCurrent(dir.path());
        TfmMain window(parameters, settingsPath());
        QDir::setCurrent(previous);

        QCOMPARE(window.windowTitle(), caption);
        // Line ends come back as CR LF: the two bytes "A\n" in the file become the three bytes
        // "A\r\n" in the view. The other two rows both load x.nfo, so the first parameter is
        // enough to choose the text.
        const std::string expected = parameters.first() == "a.nfo" ? "A\r\n" : "X\xDB\r\n";
        QCOMPARE(window.mmText->text(), expected);
    }

    // A decoded file's caption names its encoding after the path; choosing another encoding
    // changes it, and code page 437 gives back the plain caption.
    void captionNamesTheEncodingInUse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("u.nfo"));
        // The literal is split after \x9F because a hex escape takes in as many hex digits as
        // follow, and the "e" would become part of it. In UTF-8, C3 B6 is ö, C3 9F is ß and E2 96
        // 88 is the full block.
        writeFile(path, "gr\xC3\xB6\xC3\x9F"
                        "e \xE2\x96\x88\n");
        TfmMain window({path}, settingsPath());
        QCOMPARE(window.windowTitle(), "Quellmir - " + path + " (UTF-8)");
        // The call goes to the text view, not the window, so the caption has to follow the view's
        // change of encoding without further help.
        window.mmText->reloadAs(quellmir::EncodingChoice::Cp437);
        QCOMPARE(window.windowTitle(), "Quellmir - " + path);
        window.mmText->reloadAs(quellmir::EncodingChoice::Windows1252);
        QCOMPARE(window.windowTitle(), "Quellmir - " + path + " (Windows-1252)");
    }

    void missingFileIsReportedAndStartUpGoesOn()
    {
        // Must exist before the window, since the constructor itself shows the error box and would
        // wait there for an answer.
        ModalWatcher watcher;
        // Two blanks in a row come back as one, so this path is not found.
        TfmMain window({QStringLiteral("/nonexistent/My"), QStringLiteral("Files.nfo")},
                       settingsPath());
        QCOMPARE(watcher.boxes(),
                 QStringList{"Quellmir|Cannot open file /nonexistent/My Files.nfo."});
        // A failed start-up file leaves the banner and the plain caption. This differs from a
        // failure through the Open button, where the caption takes the missing file's name.
        QCOMPARE(window.mmText->text(), bytesOf(QStringLiteral(":/banner.nfo")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quellmir"));
    }

    // The rows fit a comparison of the last character's code with that of the full stop, 46. The
    // letter "o" (111), the digit "5" (53) and the slash (47) lie above it and gain a stop; the
    // quote (39), the bracket (41) and the stop itself do not.
    void errorTextGainsFullStopAfterLetterOrDigit_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Cannot open file a.nfo"
                                << "Cannot open file a.nfo.";
        QTest::newRow("digit") << "Error 5"
                               << "Error 5.";
        QTest::newRow("quote") << "Failed to set data for ''"
                               << "Failed to set data for ''";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("slash sorts after the stop") << "Unable to write to /"
                                                    << "Unable to write to /.";
        QTest::newRow("closing bracket") << "x)"
                                         << "x)";
        // There is no last character to look at here, and the text has to stay empty instead of
        // turning into a lone stop.
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorTextGainsFullStopAfterLetterOrDigit()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(Application::errorText(message), shown);
    }

    // The last resort: an exception that escaped an event handler in spite of the rule still
    // shows the error box, and the loop goes on serving the window.
    void escapedExceptionShowsBoxAndLoopGoesOn()
    {
        struct Thrower : QObject {
            bool thrown = false;
            bool event(QEvent* event) override
            {
                if (event->type() != QEvent::User)
                    return QObject::event(event);
                thrown = true;
                throw std::runtime_error("Something broke");
            }
        };
        TfmMain window({}, settingsPath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Thrower thrower;
        ModalWatcher watcher;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_VERIFY(thrower.thrown);
        QTRY_COMPARE(watcher.boxes(), QStringList{"Quellmir|Something broke."});
        QTest::keyClick(window.mmText, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window.mmText->selLength(), window.mmText->text().size());
    }

    void openFailureKeepsTextButCaptionNamesFile()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("gone.nfo"));
        TfmMain window({}, settingsPath());
        window.show();
        const std::string before = window.mmText->text();
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<quellmir::OpenDialog*>(modal)) {
                typeFileName(dialog, missing);
            }
        });
        QTest::mouseClick(window.tbtnOpen, Qt::LeftButton);
        QTRY_COMPARE(watcher.boxes(), QStringList{"Quellmir|Cannot open file " + missing + "."});
        QCOMPARE(window.windowTitle(), "Quellmir - " + missing);
        QCOMPARE(window.mmText->text(), before);
    }

    void openLoadsChosenFileAndRemembersIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pic.diz"));
        writeFile(path, "\xC9\xCD\xBB\n\xC8\xCD\xBC");
        TfmMain window({}, settingsPath());
        // Shown exactly as their captions are.
        const QComboBox* list = window.dlgOpen()->cbFileType;
        QStringList captions;
        for (int i = 0; i < list->count(); ++i)
            captions.append(list->itemText(i));
        QCOMPARE(captions, (QStringList{"All supported formats", "Nfo files (*.nfo)",
                                        "Diz file (*.diz)", "All files (*.*)"}));
        QCOMPARE(chosenFilter(*window.dlgOpen()), QStringLiteral("All supported formats"));
        {
            ModalWatcher watcher([&](QWidget* modal) {
                if (auto* dialog = qobject_cast<quellmir::OpenDialog*>(modal)) {
                    chooseFilter(*dialog, QStringLiteral("Diz file (*.diz)"));
                    typeFileName(dialog, path);
                }
            });
            window.tbtnOpenClick();
        }
        QCOMPARE(window.windowTitle(), "Quellmir - " + path);
        QCOMPARE(window.mmText->text(), std::string("\xC9\xCD\xBB\r\n\xC8\xCD\xBC"));

        // Next time the dialog starts with the last filter, and the file's full path in its name
        // box.
        // The dialog stands centred horizontally on the screen, its top a third of the way down.
        QString shownName;
        QString shownFilter;
        QString folderShown;
        QRect frame;
        QRect area;
        ModalWatcher again([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<quellmir::OpenDialog*>(modal)) {
                // The folder's listing arrives meanwhile, and must leave the name box alone.
                QTest::qWait(200);
                shownName = dialog->edtFileName->text();
                shownFilter = list->currentText();
                folderShown = shownFolder(*dialog);
                frame = dialog->frameGeometry();
                area = dialog->screen()->availableGeometry();
            }
        });
        window.tbtnOpenClick();
        QCOMPARE(shownName, path);
        QCOMPARE(shownFilter, QStringLiteral("Diz file (*.diz)"));
        QCOMPARE(folderShown, dir.path());
        QCOMPARE(frame.left(), area.left() + (area.width() - frame.width()) / 2);
        QCOMPARE(frame.top(), area.top() + (area.height() - frame.height()) / 3);
    }

    // The expected names are in case-insensitive order, to match the sorting done in the test.
    // SHOUT.NFO shows that *.nfo ignores case, and README that *.* also takes names without a dot.
    void filtersMatchWhatTheirCaptionsSay_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("supported")
            << "All supported formats" << QStringList{"a.nfo", "b.diz", "SHOUT.NFO"};
        QTest::newRow("nfo") << "Nfo files (*.nfo)" << QStringList{"a.nfo", "SHOUT.NFO"};
        QTest::newRow("diz") << "Diz file (*.diz)" << QStringList{"b.diz"};
        // Names without a dot too.
        QTest::newRow("all") << "All files (*.*)"
                             << QStringList{"a.nfo", "b.diz", "notes.txt", "README", "SHOUT.NFO"};
    }

    void filtersMatchWhatTheirCaptionsSay()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        for (const char* name : {"a.nfo", "b.diz", "SHOUT.NFO", "README", "notes.txt"})
            writeFile(dir.filePath(QString::fromLatin1(name)), "x");
        TfmMain window({}, settingsPath());
        quellmir::OpenDialog* dialog = window.dlgOpen();
        showFolder(*dialog, dir.path());
        dialog->show();
        chooseFilter(*dialog, caption);
        QCOMPARE(chosenFilter(*dialog), caption);
        const QTreeView* view = dialog->lvFiles;
        auto shown = [view] {
            QStringList names;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
            names.sort(Qt::CaseInsensitive);
            return names;
        };
        QTRY_COMPARE(shown(), listed);
    }

    void cancelledOpenChangesNothing()
    {
        TfmMain window({}, settingsPath());
        const std::string before = window.mmText->text();
        ModalWatcher watcher; // rejects the dialog
        window.tbtnOpenClick();
        // Shows that the dialog really came up. Without this, a click that did nothing would pass
        // the checks below as well.
        QCOMPARE(watcher.modalCount(), 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Quellmir"));
        QCOMPARE(window.mmText->text(), before);
    }

    void escClosesOnlyWithFlag_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void escClosesOnlyWithFlag()
    {
        QFETCH(bool, esc);
        TfmMain window({}, settingsPath());
        // Set after construction, so the window has to look at the flag when the key arrives.
        window.Esc = esc;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.mmText, Qt::Key_Escape);
        QCOMPARE(window.isVisible(), !esc);
    }

    void closeButtonCloses()
    {
        TfmMain window({}, settingsPath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.tbtnExit, Qt::LeftButton);
        // Nothing waits here, so the click must have hidden the window by the time it returns.
        QVERIFY(!window.isVisible());
    }

    void ctrlASelectsAllAndCopiesNothing()
    {
        TfmMain window({}, settingsPath());
        // The copy flag is on to show that it concerns selections made with the mouse; selecting
        // with the keyboard leaves the clipboard alone.
        window.Copy = true;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.mmText, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window.mmText->selStart(), std::size_t{0});
        QCOMPARE(window.mmText->selLength(), window.mmText->text().size());
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    // Copying needs both conditions: the flag, and a button release inside the view. The last row
    // drags like the second one but lets go above the view, and the clipboard must stay empty.
    void mouseSelectionCopiesOnlyWithFlag_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("releasedInside");
        QTest::newRow("flag off") << false << true;
        QTest::newRow("flag on") << true << true;
        QTest::newRow("flag on, released outside the view") << true << false;
    }

    void mouseSelectionCopiesOnlyWithFlag()
    {
        QFETCH(bool, copy);
        QFETCH(bool, releasedInside);
        TfmMain window({}, settingsPath());
        window.Copy = copy;
        window.mmText->setText("\xDB\xB1 text\r\nmore");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* area = window.mmText->viewport();
        const QSizeF cell = window.mmText->cellSize();
        const QPoint from(int(cell.width() / 2), int(cell.height() / 2));
        // The drag runs from the middle of cell 0 to the middle of cell 4. With cells 8 wide that
        // is x = 4 to x = 36, which selects the four characters in cells 0 to 3.
        const QPoint to(int(cell.width() * 4.5), int(cell.height() / 2));
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, to);
        // Above the view, over the toolbar.
        QTest::mouseRelease(area, Qt::LeftButton, {}, releasedInside ? to : QPoint(to.x(), -10));
        // A lower bound, because a release above the view need not leave the same selection. The
        // exact length is checked in the copying case.
        QVERIFY(window.mmText->selLength() >= 4);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (copy && releasedInside) {
            QCOMPARE(window.mmText->selLength(), std::size_t{4});
            // The clipboard carries the selection twice: as Unicode text, with DB and B1 turned
            // into block characters, and under the view's own type as the untouched bytes.
            QCOMPARE(data->text(), QStringLiteral("█▒ t"));
            QCOMPARE(data->data(QLatin1String(quellmir::TextView::kRawMimeType)),
                     QByteArray("\xDB\xB1 t"));
        } else {
            // A cleared clipboard may be reported either as no data object or as one without
            // formats, so both count as empty.
            QVERIFY(!data || data->formats().isEmpty());
        }
    }

    void iconSetsSwitch()
    {
        TfmMain window({}, settingsPath());
        QCOMPARE(window.tbMain->iconSize(), window.ilMain->size());
        QCOMPARE(window.tbtnOpen->iconSize(), QSize(32, 32));
        QCOMPARE(window.tbMain->contentsMargins().left(), 1);
        QVERIFY(window.tbtnOpen->font().bold());

        // The second round applies the small set while it is already in use, which must change
        // nothing: the margin stays 0 and the font stays plain.
        for (int round = 0; round < 2; ++round) {
            window.applySmallIconSet();
            QCOMPARE(window.tbMain->iconSize(), window.ilMain1->size());
            QCOMPARE(window.tbtnFind->iconSize(), QSize(16, 16));
            QCOMPARE(window.tbMain->contentsMargins().left(), 0);
            QVERIFY(!window.tbtnFind->font().bold());
        }
        window.applyLargeIconSet();
        QCOMPARE(window.tbtnExit->iconSize(), QSize(32, 32));
        QVERIFY(window.tbtnExit->font().bold());
    }

    void toolbarHasCaptionsInOrderWithMnemonics()
    {
        TfmMain window({}, settingsPath());
        const QList<QToolButton*> buttons{window.tbtnOpen, window.tbtnFind, window.tbtnSettings,
                                          window.tbtnAbout, window.tbtnExit};
        const QStringList captions{"&Open", "&Find", "&Settings", "&About", "&Close"};
        // Starts at -1 so that a first button at x = 0 still passes the strict comparison below.
        int previousRight = -1;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            QCOMPARE(buttons[i]->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            QVERIFY(buttons[i]->autoRaise());
            QVERIFY(buttons[i]->height() >= 38);
            // Being strictly to the right of the previous button's last pixel proves both the
            // order and that the two do not overlap.
            QVERIFY(buttons[i]->x() > previousRight);
            previousRight = buttons[i]->geometry().right();
        }
        // Alt+C is the Close button's mnemonic.
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        // Qt answers a mnemonic with an animated click, which lets go of the button a moment
        // later, so the window may still be visible right after the key.
        QTRY_VERIFY(!window.isVisible());
    }

    void findStepsThroughMatchesThenReportsNotFound()
    {
        TfmMain window({}, settingsPath());
        window.mmText->setText("abcabc");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.mmText, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(window.dlgFind()->isVisible());
        // The find dialog is not modal, so the test goes on while it is open, but it has to become
        // the active window before text is typed.
        QTRY_COMPARE(QApplication::activeWindow(), window.dlgFind());
        QTest::keyClicks(window.dlgFind()->edtFindWhat, QStringLiteral("bc"));

        ModalWatcher watcher;
        // In "abcabc" the text "bc" starts at 1 and at 4. The third search begins after the second
        // match, finds nothing and does not wrap round, so the selection stays at 4 and a box
        // appears.
        const std::pair<std::size_t, std::size_t> expected[] = {{1, 2}, {4, 2}, {4, 2}};
        for (const auto& [start, length] : expected) {
            QTest::keyClick(window.dlgFind()->edtFindWhat, Qt::Key_Return);
            QCOMPARE(window.mmText->selStart(), start);
            QCOMPARE(window.mmText->selLength(), length);
        }
        // One box for three key presses: the two searches that found a match must stay silent.
        QCOMPARE(watcher.boxes(), QStringList{"Information|String \"bc\" not found"});
        // The dialog stays open, and the button brings it back without changing it.
        QVERIFY(window.dlgFind()->isVisible());
        window.tbtnFindClick();
        QCOMPARE(window.dlgFind()->findText(), QStringLiteral("bc"));
    }

    void dialogsAreMadeOnceWhetherNeededBeforeTheFirstFrameOrNot()
    {
        TfmMain window({}, settingsPath());
        // Ctrl+F before the window has drawn anything: the find dialog is made there and then.
        QTest::keyClick(window.mmText, Qt::Key_F, Qt::ControlModifier);
        quellmir::FindDialog* find = window.dlgFind();
        QVERIFY(find->isVisible());
        QTest::keyClicks(find->edtFindWhat, QStringLiteral("abc"));
        QTest::keyClick(find->edtFindWhat, Qt::Key_Escape);
        QVERIFY(!find->isVisible());

        // The others follow once the window is on screen, unasked; none is made twice, and the
        // find dialog keeps its text.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto direct = Qt::FindDirectChildrenOnly;
        QTRY_COMPARE(window.findChildren<quellmir::OpenDialog*>(QString(), direct).size(), 1);
        QTRY_COMPARE(window.findChildren<TdlgSettings*>(QString(), direct).size(), 1);
        QCOMPARE(window.findChildren<quellmir::FindDialog*>(QString(), direct).size(), 1);
        QCOMPARE(window.dlgFind(), find);
        QCOMPARE(window.dlgFind()->findText(), QStringLiteral("abc"));
        QCOMPARE(window.dlgOpen(), window.findChild<quellmir::OpenDialog*>(QString(), direct));
        QVERIFY(!window.dlgOpen()->isVisible());
        QVERIFY(!window.dlgSettings()->isVisible());
    }

    void aboutShowsFiveLinesCentredOnTheScreen()
    {
        TfmMain window({}, settingsPath());
        QPoint offCentre;
        ModalWatcher watcher([&](QWidget* box) {
            // Measured inside the callback, while the box is still on screen and has its final
            // place.
            offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        });
        window.tbtnAboutClick();
        // A rectangle's centre is rounded down by a pixel on even sides.
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        // The offset starts as (0, 0), which would pass the centring check even if no box had
        // appeared, so this count is what proves that one did.
        QCOMPARE(watcher.boxes().size(), 1);
        // An entry is the title, a bar and then the text, so the part after the last bar holds the
        // message. This works as long as the message itself contains no bar.
        const QStringList lines =
            watcher.boxes().first().split(QLatin1Char('|')).last().split('\n');
        QCOMPARE(watcher.boxes().first().section('|', 0, 0), QStringLiteral("Information"));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("Quellmir v1.4"));
        QVERIFY(lines[1].isEmpty());
        QVERIFY(lines[2].startsWith("Programmer: "));
        QVERIFY(lines[3].startsWith("Home page: "));
        QVERIFY(lines[4].startsWith("E-mail: "));
    }
};

QUELLMIR_GUI_TEST(TfmMainTest, ProgramWithSafetyNet)

namespace {

// Opens the view's context menu and its Colours submenu, triggers the entry named choose (if
// any) and gives back the entry that was checked before.
QString useColourMenu(quellmir::TextView& view, const QString& choose = {})
{
    QString checked = QStringLiteral("none");
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() != QStringLiteral("Colour&s") || !action->menu())
                continue;
            QAction* chosen = nullptr;
            for (QAction* preset : action->menu()->actions()) {
                if (preset->isChecked())
                    checked = preset->text();
                if (preset->text() == choose)
                    chosen = preset;
            }
            if (chosen)
                chosen->trigger();
        }
        menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    return checked;
}

// Notes whether a window was on screen when a message box last showed.
class WindowAtBox : public QObject {
public:
    explicit WindowAtBox(const QWidget& window) : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~WindowAtBox() override { qApp->removeEventFilter(this); }

    bool windowShown() const { return m_windowShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            m_windowShown = m_window.isVisible();
        return false;
    }

private:
    const QWidget& m_window;
    bool m_windowShown = false;
};

} // namespace

// The main window's settings file: what a start reads from it and what an exit leaves in it.
class TfmMainSettingsTest : public QObject {
    Q_OBJECT

    enum WayOut { CloseBox, CloseButton, Escape };

    // What a first start leaves in the file.
    static inline const QByteArray kFirstStartFile =
        "[Main]\r\nSaveWindow=1\r\nLarge=1\r\nIcons=1\r\nCopy=1\r\nEsc=1\r\n[Window]\r\n"
        "Text=12632256\r\nBkGrnd=0\r\nState=0\r\nLeft=5\r\nTop=5\r\nWidth=600\r\nHeight=400\r\n";

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path() const { return m_dir->filePath(QStringLiteral("Quellmir.ini")); }

    void writeSettings(const QByteArray& contents)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QByteArray settings() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the program once: start-up reads the file, the window is shown, then closed, which
    // writes the file, and destroyed.
    template <typename During> void run(During during)
    {
        auto window = std::make_unique<TfmMain>(QStringList{}, path());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        during(*window);
        window->close();
        window.reset();
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void firstStartUsesDefaultsAndWritesEveryEntry()
    {
        run([](TfmMain& window) {
            QCOMPARE(window.frameGeometry(), QRect(5, 5, 600, 400));
            QVERIFY(!window.isMaximized());
            QVERIFY(window.SaveWindow && window.Copy && window.Esc);
            QCOMPARE(window.mmText->fontSize(), 14);
            QCOMPARE(window.tbMain->iconSize(), window.ilMain->size());
            QCOMPARE(window.mmText->textColor(), QColor(192, 192, 192));
            QCOMPARE(window.mmText->backgroundColor(), QColor(0, 0, 0));
        });
        QCOMPARE(settings(), kFirstStartFile);
    }

    void everyWayOutWritesTheFile_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close box") << int(CloseBox);
        QTest::newRow("Close button") << int(CloseButton);
        QTest::newRow("ESC") << int(Escape);
    }

    // Whichever way the window is closed, the file is written then, while the window is still
    // there.
    void everyWayOutWritesTheFile()
    {
        QFETCH(int, way);
        TfmMain window({}, path());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        switch (way) {
        case CloseBox:
            window.windowHandle()->close();
            break;
        case CloseButton:
            QTest::mouseClick(window.tbtnExit, Qt::LeftButton);
            break;
        case Escape:
            QTest::keyClick(window.mmText, Qt::Key_Escape);
            break;
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(settings(), kFirstStartFile);
    }

    void storedValuesAreAppliedAndSavedBack()
    {
        writeSettings("[main]\nsavewindow=1\nLarge=0\nIcons=0\nCopy=0\nEsc=0\n; mine\n"
                      "[WINDOW]\nText=$FF\nBkGrnd=0x808080\nLeft=40\nTop=30\nWidth=100\n"
                      "Height=300\n[View]\nlook=outline\nShades=Dither\n");
        run([](TfmMain& window) {
            // The window cannot be narrower than 490 pixels.
            QCOMPARE(window.frameGeometry(), QRect(40, 30, 490, 300));
            QVERIFY(window.SaveWindow && !window.Copy && !window.Esc);
            QCOMPARE(window.mmText->fontSize(), 12);
            QCOMPARE(window.tbMain->iconSize(), window.ilMain1->size());
            QCOMPARE(window.mmText->textColor(), QColor(255, 0, 0));
            QCOMPARE(window.mmText->backgroundColor(), QColor(128, 128, 128));
            QCOMPARE(window.mmText->textLook(), quellmir::TextLook::Outline);
            QCOMPARE(window.mmText->shades(), quellmir::Shades::Dither);
        });
        QCOMPARE(settings(), QByteArray("[main]\nsavewindow=1\nLarge=0\nIcons=0\nCopy=0\nEsc=0\n"
                                        "; mine\n[WINDOW]\nText=255\nBkGrnd=8421504\nLeft=40\n"
                                        "Top=30\nWidth=490\nHeight=300\nState=0\n"
                                        "[View]\nlook=Outline\nShades=Dither\n"));
    }

    void colourPresetsSetTheTwoColoursThatAreSaved_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("DOS") << "&DOS: Silver on Black" << QColor(QRgb(0xc0c0c0))
                             << QColor(QRgb(0x000000));
        QTest::newRow("VGA") << "&VGA: Light Grey on Black" << QColor(QRgb(0xaaaaaa))
                             << QColor(QRgb(0));
        QTest::newRow("white") << "&White on Black" << QColor(QRgb(0xffffff)) << QColor(QRgb(0));
        QTest::newRow("paper") << "&Black on White Paper" << QColor(QRgb(0))
                               << QColor(QRgb(0xffffff));
        QTest::newRow("amber") << "&Amber" << QColor(QRgb(0xffb000)) << QColor(QRgb(0));
        QTest::newRow("green") << "&Green Phosphor" << QColor(QRgb(0x33ff33)) << QColor(QRgb(0));
        QTest::newRow("contrast") << "&High Contrast: Yellow on Black" << QColor(QRgb(0xffff00))
                                  << QColor(QRgb(0));
    }

    // A preset sets the view's two colours, as the settings dialog would, the menu shows it
    // chosen, and the file keeps them under the settings dialog's keys and nothing more.
    void colourPresetsSetTheTwoColoursThatAreSaved()
    {
        QFETCH(QString, preset);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        // Colours of the user's own match no preset.
        writeSettings("[Window]\nText=255\nBkGrnd=8421504\n");
        run([&](TfmMain& window) {
            QCOMPARE(useColourMenu(*window.mmText, preset), QStringLiteral("none"));
            QCOMPARE(window.mmText->textColor(), text);
            QCOMPARE(window.mmText->backgroundColor(), background);
            QCOMPARE(useColourMenu(*window.mmText), preset);
        });
        const auto stored = [](const QColor& colour) {
            return QByteArray::number((colour.blue() << 16) | (colour.green() << 8) | colour.red());
        };
        QCOMPARE(settings(), "[Window]\nText=" + stored(text) + "\nBkGrnd=" + stored(background) +
                                 "\nState=0\nLeft=5\nTop=5\nWidth=600\nHeight=400\n[Main]\n"
                                 "SaveWindow=1\nLarge=1\nIcons=1\nCopy=1\nEsc=1\n");
    }

    void maximizedRestoresToStoredGeometryAndKeepsIt()
    {
        writeSettings("[Window]\nState=1\nLeft=5\nTop=5\nWidth=600\nHeight=400\n");
        run([](TfmMain& window) {
            QVERIFY(window.isMaximized());
            window.showNormal();
            QTRY_COMPARE(window.frameGeometry(), QRect(5, 5, 600, 400));
            window.move(50, 60);
            window.showMaximized();
            QTRY_VERIFY(window.isMaximized());
        });
        // Closed while maximized: State=1, and the geometry keeps its earlier values.
        const QByteArray saved = settings();
        QVERIFY(saved.contains("State=1\n"));
        QVERIFY(saved.contains("Left=5\nTop=5\nWidth=600\nHeight=400\n"));
    }

    void withoutSaveWindowTheFileKeepsItsGeometry()
    {
        writeSettings("[Main]\nSaveWindow=0\n[Window]\nLeft=300\nTop=20\n");
        for (int round = 0; round < 2; ++round) {
            run([](TfmMain& window) {
                QCOMPARE(window.pos(), QPoint(300, 20));
                window.move(100, 100);
            });
        }
        const QByteArray saved = settings();
        QVERIFY(saved.contains("Left=300\nTop=20\n"));
        QVERIFY(!saved.contains("State"));
    }

    void failedWriteAtExitIsReportedWhileTheWindowStands()
    {
        // A file stands where the settings file's folder should be, so nothing can be written.
        QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString unwritable = m_dir->filePath(QStringLiteral("blocker/Quellmir.ini"));
        {
            TfmMain window({}, unwritable);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const WindowAtBox seen(window);
            ModalWatcher watcher;
            window.close();
            QCOMPARE(watcher.boxes(),
                     QStringList{"Quellmir|Unable to write to " + unwritable + "."});
            QVERIFY(seen.windowShown());
        }
    }
};

QUELLMIR_GUI_TEST(TfmMainSettingsTest, ProgramWithSafetyNet)

namespace {

// The association state in memory; every call is recorded as "is .nfo", "make .diz",
// "remove .nfo" and so on.
class RecordingBackend : public quellmir::AssociationBackend {
public:
    std::map<std::string, bool> associated{{".nfo", false}, {".diz", false}};
    QStringList calls;
    // Runs when a call arrives, before it is answered; it may throw, as a refusing registry does.
    std::function<void(const QString& call)> onCall;

    bool isAssociated(const std::string& extension) override
    {
        record("is", extension);
        return associated[extension];
    }
    void makeAssociation(const std::string& extension) override
    {
        record("make", extension);
        associated[extension] = true;
    }
    void removeAssociation(const std::string& extension) override
    {
        record("remove", extension);
        associated[extension] = false;
    }

private:
    void record(const char* verb, const std::string& extension)
    {
        const QString call =
            QStringLiteral("%1 %2").arg(QLatin1String(verb), QString::fromStdString(extension));
        calls.append(call);
        if (onCall)
            onCall(call);
    }
};

} // namespace

// The main window's settings handler: the dialog filled from the window, and what it gives back
// applied to the window and the associations.
class TfmMainSettingsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingBackend m_backend;

    QString settingsPath() const { return m_dir->filePath(QStringLiteral("Quellmir.ini")); }

    // A main window on a fresh settings folder: the defaults of a first start.
    std::unique_ptr<TfmMain> startWindow()
    {
        auto window = std::make_unique<TfmMain>(QStringList{}, settingsPath());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("The main window was not exposed");
        return window;
    }

    // Clicks "&Settings"; `act` gets the open dialog and closes it as the user would, or leaves it
    // open to have it cancelled. Returns how many times the dialog was shown; the message boxes
    // seen meanwhile are left in m_boxes.
    int openSettings(TfmMain& window, const std::function<void(TdlgSettings&)>& act)
    {
        int shown = 0;
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TdlgSettings*>(modal)) {
                ++shown;
                act(*dialog);
            }
        });
        QTest::mouseClick(window.tbtnSettings, Qt::LeftButton);
        m_boxes = watcher.boxes();
        return shown;
    }

    // As "caption|text".
    QStringList m_boxes;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_backend = RecordingBackend();
        quellmir::setAssociationBackend(&m_backend);
    }

    void cleanup() { quellmir::setAssociationBackend(nullptr); }

    void fillShowsTheWindowsState_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("all on") << true;
        QTest::newRow("all off") << false;
    }

    void fillShowsTheWindowsState()
    {
        QFETCH(bool, on);
        const auto window = startWindow();
        // Made by the window as it starts, before anything asks for it.
        QTRY_VERIFY(window->findChild<TdlgSettings*>(QString(), Qt::FindDirectChildrenOnly));
        QCOMPARE(window->findChild<TdlgSettings*>(QString(), Qt::FindDirectChildrenOnly),
                 window->dlgSettings());
        QCOMPARE(window->dlgSettings()->parentWidget(), window.get());
        QVERIFY(!window->dlgSettings()->isVisible());
        window->mmText->setFontSize(on ? 14 : 12);
        if (!on)
            window->applySmallIconSet();
        window->SaveWindow = on;
        window->Copy = on;
        window->Esc = on;
        window->mmText->setTextColor(QColor(1, 2, 3));
        window->mmText->setBackgroundColor(QColor(4, 5, 6));
        m_backend.associated = {{".nfo", on}, {".diz", !on}};

        const int shown = openSettings(*window, [&](TdlgSettings& dialog) {
            // The associations are asked last, ".nfo" first.
            QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz"}));
            QCOMPARE(dialog.chbLarge->isChecked(), on);
            QCOMPARE(dialog.chbIcons->isChecked(), on);
            QCOMPARE(dialog.chbWinPos->isChecked(), on);
            QCOMPARE(dialog.chbCopy->isChecked(), on);
            QCOMPARE(dialog.chbEsc->isChecked(), on);
            QCOMPARE(dialog.chbAssociate->isChecked(), on);
            QCOMPARE(dialog.chbDiz->isChecked(), !on);
            QCOMPARE(dialog.shpTextColor->color(), QColor(1, 2, 3));
            QCOMPARE(dialog.shpBackground->color(), QColor(4, 5, 6));
        });
        QCOMPARE(shown, 1);
        QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz"}));
    }

    void okWithoutChangesTouchesNoAssociation()
    {
        const auto window = startWindow();
        m_backend.associated = {{".nfo", true}, {".diz", false}};
        openSettings(*window, [](TdlgSettings& dialog) { dialog.btnOK->click(); });
        QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz", "is .nfo", "is .diz"}));
        QCOMPARE(window->mmText->fontSize(), 14);
        QCOMPARE(window->mmText->textColor(), QColor(192, 192, 192));
        QCOMPARE(window->mmText->backgroundColor(), QColor(0, 0, 0));
        QVERIFY(window->SaveWindow && window->Copy && window->Esc);
        QCOMPARE(window->tbMain->iconSize(), window->ilMain->size());
    }

    void okAppliesEveryValueAndWritesNothing()
    {
        const auto window = startWindow();
        openSettings(*window, [](TdlgSettings& dialog) {
            dialog.chbLarge->setChecked(false);
            dialog.chbWinPos->setChecked(false);
            dialog.chbCopy->setChecked(false);
            dialog.chbEsc->setChecked(false);
            dialog.shpTextColor->setColor(QColor(255, 255, 0));
            dialog.shpBackground->setColor(QColor(0, 0, 128));
            QTest::keyClick(dialog.chbAssociate, Qt::Key_Return);
        });
        QCOMPARE(window->mmText->fontSize(), 12);
        QVERIFY(!window->SaveWindow && !window->Copy && !window->Esc);
        QCOMPARE(window->mmText->textColor(), QColor(255, 255, 0));
        QCOMPARE(window->mmText->backgroundColor(), QColor(0, 0, 128));
        QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz", "is .nfo", "is .diz"}));
        // The settings reach the file only at exit.
        QVERIFY(!QFile::exists(settingsPath()));

        openSettings(*window, [](TdlgSettings& dialog) {
            QVERIFY(!dialog.chbLarge->isChecked());
            QCOMPARE(dialog.shpBackground->color(), QColor(0, 0, 128));
            dialog.chbLarge->setChecked(true);
            dialog.btnOK->click();
        });
        QCOMPARE(window->mmText->fontSize(), 14);
    }

    void associationsChangeWhereBoxesDiffer_data()
    {
        QTest::addColumn<bool>("nfoBefore");
        QTest::addColumn<bool>("dizBefore");
        QTest::addColumn<bool>("nfoBox");
        QTest::addColumn<bool>("dizBox");
        // The ".nfo" state another program sets while the dialog is open.
        QTest::addColumn<int>("nfoMeanwhile");
        QTest::addColumn<QStringList>("applied");
        QTest::newRow("associate both")
            << false << false << true << true << -1
            << QStringList{"is .nfo", "make .nfo", "is .diz", "make .diz"};
        QTest::newRow("give .diz back") << true << true << true << false << -1
                                        << QStringList{"is .nfo", "is .diz", "remove .diz"};
        QTest::newRow("give .nfo back") << true << false << false << false << -1
                                        << QStringList{"is .nfo", "remove .nfo", "is .diz"};
        QTest::newRow(".nfo associated meanwhile")
            << false << false << true << false << 1 << QStringList{"is .nfo", "is .diz"};
        QTest::newRow(".nfo taken away meanwhile")
            << true << false << true << false << 0
            << QStringList{"is .nfo", "make .nfo", "is .diz"};
    }

    void associationsChangeWhereBoxesDiffer()
    {
        QFETCH(bool, nfoBefore);
        QFETCH(bool, dizBefore);
        QFETCH(bool, nfoBox);
        QFETCH(bool, dizBox);
        QFETCH(int, nfoMeanwhile);
        QFETCH(QStringList, applied);
        const auto window = startWindow();
        m_backend.associated = {{".nfo", nfoBefore}, {".diz", dizBefore}};
        openSettings(*window, [&](TdlgSettings& dialog) {
            dialog.chbAssociate->setChecked(nfoBox);
            dialog.chbDiz->setChecked(dizBox);
            if (nfoMeanwhile >= 0)
                m_backend.associated[".nfo"] = nfoMeanwhile == 1;
            m_backend.calls.clear();
            dialog.btnOK->click();
        });
        QCOMPARE(m_backend.calls, applied);
        QCOMPARE(m_backend.associated[".nfo"], nfoBox);
        QCOMPARE(m_backend.associated[".diz"], dizBox);
    }

    void cancelAppliesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("ESC") << "escape";
        QTest::newRow("close box or Alt+F4") << "close";
    }

    void cancelAppliesNothing()
    {
        QFETCH(QString, how);
        const auto window = startWindow();
        openSettings(*window, [&](TdlgSettings& dialog) {
            pickWith(dialog.sbtnTextColor, [](ColorChooser& colors) {
                colors.setCurrentColor(QColor(255, 0, 0));
                colors.accept();
            });
            QCOMPARE(dialog.shpTextColor->color(), QColor(255, 0, 0));
            dialog.chbLarge->setChecked(false);
            dialog.chbIcons->setChecked(false);
            dialog.chbEsc->setChecked(false);
            dialog.chbAssociate->setChecked(true);
            if (how == "cancel")
                QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
            else if (how == "escape")
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
            else
                dialog.close();
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(window->mmText->textColor(), QColor(192, 192, 192));
        QCOMPARE(window->mmText->fontSize(), 14);
        QCOMPARE(window->tbMain->iconSize(), window->ilMain->size());
        QVERIFY(window->tbtnOpen->font().bold());
        QVERIFY(window->Esc);
        QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz"}));

        // The next showing is filled from the window again.
        openSettings(*window, [](TdlgSettings& dialog) {
            QCOMPARE(dialog.shpTextColor->color(), QColor(192, 192, 192));
            QVERIFY(dialog.chbLarge->isChecked());
            QVERIFY(dialog.chbIcons->isChecked());
            QVERIFY(dialog.chbEsc->isChecked());
            QVERIFY(!dialog.chbAssociate->isChecked());
        });
    }

    void iconSetFollowsTheBox()
    {
        const auto window = startWindow();
        auto expectSet = [&](bool large) {
            QCOMPARE(window->tbMain->iconSize(),
                     (large ? window->ilMain : window->ilMain1)->size());
            const QSize size = large ? QSize(32, 32) : QSize(16, 16);
            QCOMPARE(window->tbtnOpen->iconSize(), size);
            QCOMPARE(window->tbMain->contentsMargins().top(), large ? 1 : 0);
            QCOMPARE(window->tbtnExit->font().bold(), large);
        };
        auto okWithIcons = [&](bool checked) {
            openSettings(*window, [&](TdlgSettings& dialog) {
                dialog.chbIcons->setChecked(checked);
                dialog.btnOK->click();
            });
        };
        // A border set by hand shows whether a set has been applied since: applying any set
        // puts its own border back.
        auto markBorder = [&] { window->tbMain->setContentsMargins(3, 3, 3, 3); };

        // Checked while the large set is shown: nothing is applied.
        markBorder();
        okWithIcons(true);
        QCOMPARE(window->tbMain->iconSize(), window->ilMain->size());
        QCOMPARE(window->tbMain->contentsMargins().top(), 3);

        // Unchecked twice in a row: the small set is applied each time, with the same result.
        for (int round = 0; round < 2; ++round) {
            markBorder();
            okWithIcons(false);
            expectSet(false);
        }

        // Checked while the small set is shown: 32 x 32 pictures, border 1, bold captions.
        okWithIcons(true);
        expectSet(true);
    }

    void firstShownOverTheWindowThenWhereClosed()
    {
        const auto window = startWindow();
        window->move(60, 50);
        QPoint firstCentre;
        openSettings(*window, [&](TdlgSettings& dialog) {
            firstCentre = dialog.frameGeometry().center();
            // Moved the way a user drags it: through the window system, which Qt does not take
            // for a position the program chose.
            dialog.windowHandle()->setFramePosition(QPoint(30, 40));
            QTRY_COMPARE(dialog.pos(), QPoint(30, 40));
        });
        QVERIFY((firstCentre - window->frameGeometry().center()).manhattanLength() <= 2);

        window->move(150, 120);
        QPoint second;
        openSettings(*window, [&](TdlgSettings& dialog) { second = dialog.pos(); });
        QCOMPARE(second, QPoint(30, 40));
    }

    // --- Failures -------------------------------------------------------------------------------

    void errorWhileFillingKeepsTheDialogClosed()
    {
        const auto window = startWindow();
        m_backend.onCall = [](const QString& call) {
            if (call == "is .diz")
                throw std::runtime_error("Invalid data type for ''");
        };
        const int shown = openSettings(*window, [](TdlgSettings&) {});
        QCOMPARE(shown, 0);
        QCOMPARE(m_boxes, QStringList{"Quellmir|Invalid data type for ''"});
        QVERIFY(!window->dlgSettings()->isVisible());

        // Once the error is gone the dialog opens as usual.
        m_backend.onCall = nullptr;
        QCOMPARE(openSettings(*window, [](TdlgSettings&) {}), 1);
    }

#ifndef _WIN32
    // The Linux back end over a mimeapps.list that cannot be read: the box names the file, and the
    // dialog stays closed rather than showing two clear boxes that say nothing.
    void unreadableMimeAppsListKeepsTheDialogClosed()
    {
        const QString config = m_dir->filePath(QStringLiteral("config"));
        const QString list = config + QStringLiteral("/mimeapps.list");
        QVERIFY(QDir().mkpath(list));
        quellmir::FreedesktopAssociations freedesktop(
            {QFile::encodeName(config).toStdString(),
             QFile::encodeName(m_dir->filePath(QStringLiteral("data"))).toStdString()},
            "/usr/bin/quellmir");
        quellmir::setAssociationBackend(&freedesktop);
        const auto window = startWindow();
        QCOMPARE(openSettings(*window, [](TdlgSettings&) {}), 0);
        QCOMPARE(m_boxes, QStringList{"Quellmir|Cannot open file " + list + "."});
        QVERIFY(!window->dlgSettings()->isVisible());
    }
#endif

    void errorWhileApplyingSkipsTheLaterSteps_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow(".nfo") << "make .nfo" << QStringList{"is .nfo", "make .nfo"};
        QTest::newRow(".diz") << "remove .diz"
                              << QStringList{"is .nfo", "make .nfo", "is .diz", "remove .diz"};
    }

    void errorWhileApplyingSkipsTheLaterSteps()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, calls);
        const auto window = startWindow();
        m_backend.associated = {{".nfo", false}, {".diz", true}};
        bool dialogOpenAtError = true;
        m_backend.onCall = [&](const QString& call) {
            if (call == failing) {
                dialogOpenAtError = window->dlgSettings()->isVisible();
                throw std::runtime_error("Failed to create key Quellmir.nfo\\DefaultIcon");
            }
        };
        openSettings(*window, [&](TdlgSettings& dialog) {
            dialog.chbAssociate->setChecked(true);
            dialog.chbDiz->setChecked(false);
            dialog.chbLarge->setChecked(false);
            dialog.chbIcons->setChecked(false);
            dialog.chbCopy->setChecked(false);
            dialog.shpTextColor->setColor(QColor(255, 0, 0));
            m_backend.calls.clear();
            dialog.btnOK->click();
        });
        QCOMPARE(m_boxes, QStringList{"Quellmir|Failed to create key Quellmir.nfo\\DefaultIcon."});
        QVERIFY(!dialogOpenAtError);
        QCOMPARE(m_backend.calls, calls);
        QCOMPARE(window->mmText->fontSize(), 14);
        QCOMPARE(window->tbMain->iconSize(), window->ilMain->size());
        QVERIFY(window->Copy);
        QCOMPARE(window->mmText->textColor(), QColor(192, 192, 192));
    }
};

QUELLMIR_GUI_TEST(TfmMainSettingsDialogTest, ProgramWithSafetyNet)

namespace {

// The files the Open button's arrow lists, newest first, as it lists them when it opens.
QStringList recentInMenu(TfmMain& window)
{
    QMenu* menu = window.tbtnOpen->menu();
    if (!menu)
        return {};
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QStringList files;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            break;
        if (action->isEnabled())
            files << action->text().section(QStringLiteral("  "), 1).replace("&&", "&");
    }
    return files;
}

} // namespace

// What the main window offers beyond its toolbar: the usual keys, recent files, the folder's
// other files, reloading a file that changes, and files dropped on it.
class TfmMainDesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString settingsPath() const { return path(QStringLiteral("Quellmir.ini")); }

    // A shown, active window, as the keys need it.
    std::unique_ptr<TfmMain> activeWindow()
    {
        auto window = std::make_unique<TfmMain>(QStringList{}, settingsPath());
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void usualKeysRunTheirCommands()
    {
        auto window = activeWindow();
        QVERIFY(window);
        TfmMain& w = *window;
        w.mmText->setText("abcabc");
        QWidget* view = w.mmText;

        // F3 with nothing searched yet opens the find dialog, as Ctrl+F does.
        QTest::keyClick(view, Qt::Key_F3);
        QVERIFY(w.dlgFind()->isVisible());
        w.dlgFind()->edtFindWhat->setText(QStringLiteral("bc"));
        w.dlgFind()->hide();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        {
            ModalWatcher watcher;
            struct Step {
                Qt::KeyboardModifiers modifiers;
                std::size_t start;
            };
            // Forward, forward, back, and back past the first: "not found", the selection kept.
            const Step steps[] = {{{}, 1}, {{}, 4}, {Qt::ShiftModifier, 1}, {Qt::ShiftModifier, 1}};
            for (const Step& step : steps) {
                QTest::keyClick(view, Qt::Key_F3, step.modifiers);
                QCOMPARE(w.mmText->selStart(), step.start);
                QCOMPARE(w.mmText->selLength(), std::size_t{2});
            }
            QCOMPARE(watcher.boxes(), QStringList{"Information|String \"bc\" not found"});
        }
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // Ctrl+plus (Ctrl+= on keyboards where plus takes Shift), Ctrl+minus, Ctrl+0.
        QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(w.mmText->zoom(), 110);
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.mmText->zoom(), 125);
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w.mmText->zoom(), 110);
        QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.mmText->zoom(), 100);

        // Ctrl+O is Open.
        bool opened = false;
        {
            ModalWatcher open(
                [&](QWidget* modal) { opened = qobject_cast<quellmir::OpenDialog*>(modal); });
            QTest::keyClick(view, Qt::Key_O, Qt::ControlModifier);
        }
        QVERIFY(opened);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // Ctrl+W and Ctrl+Q close, writing the settings.
        QTest::keyClick(view, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!w.isVisible());
        QVERIFY(QFile::exists(settingsPath()));
        auto second = activeWindow();
        QVERIFY(second);
        QTest::keyClick(second->mmText, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!second->isVisible());
    }

    void recentFilesAndZoomAreKept()
    {
        QStringList files;
        for (int i = 0; i < 12; ++i) {
            files.append(path(QStringLiteral("f%1.nfo").arg(i)));
            writeFile(files.last(), "file " + QByteArray::number(i));
        }
        {
            TfmMain window({}, settingsPath());
            for (const QString& file : files)
                window.openFile(file);
            // Opening one again brings it to the top; ten are kept, newest first.
            window.openFile(files[5]);
            const QStringList expected{files[5], files[11], files[10], files[9], files[8],
                                       files[7], files[6],  files[4],  files[3], files[2]};
            QCOMPARE(recentInMenu(window), expected);
            window.mmText->setZoom(150);
            window.close();
        }
        const quellmir::IniFile ini(QFile::encodeName(settingsPath()).toStdString());
        QCOMPARE(ini.readString("Recent", "File1", ""), QFile::encodeName(files[5]).toStdString());
        QCOMPARE(ini.readString("Recent", "File10", ""), QFile::encodeName(files[2]).toStdString());
        QCOMPARE(ini.readInteger("View", "Zoom", 0), 150);

        // The next start offers them under the Open button, and opens the one chosen; a file from
        // the command line comes first.
        TfmMain window({files[0]}, settingsPath());
        QCOMPARE(window.mmText->zoom(), 150);
        const QStringList listed = recentInMenu(window);
        QCOMPARE(listed.size(), 10);
        QCOMPARE(listed.first(), QFileInfo(files[0]).absoluteFilePath());
        QCOMPARE(window.tbtnOpen->popupMode(), QToolButton::MenuButtonPopup);
        const QList<QAction*> entries = window.tbtnOpen->menu()->actions();
        QCOMPARE(entries.first()->text(), "&1  " + files[0]);
        QCOMPARE(entries[9]->text(), "1&0  " + files[3]);
        entries[2]->trigger();
        QCOMPARE(window.windowTitle(), "Quellmir - " + files[11]);
        QCOMPARE(window.mmText->text(), std::string("file 11"));
        QCOMPARE(recentInMenu(window).first(), files[11]);
    }

    // A recent file that has gone since is reported as any file that cannot be opened, and its
    // entry goes; one that is there but cannot be opened (here a folder now) stays.
    void aRecentFileThatIsGoneLeavesTheList()
    {
        const QString gone = path(QStringLiteral("gone.nfo"));
        const QString replaced = path(QStringLiteral("replaced.nfo"));
        const QString kept = path(QStringLiteral("kept.nfo"));
        for (const QString& file : {gone, replaced, kept})
            writeFile(file, "x");
        TfmMain window({}, settingsPath());
        for (const QString& file : {kept, replaced, gone})
            window.openFile(file);
        QVERIFY(QFile::remove(gone));
        QVERIFY(QFile::remove(replaced));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("replaced.nfo")));
        // Listing the menu fills it, as showing it does.
        QCOMPARE(recentInMenu(window), (QStringList{gone, replaced, kept}));
        ModalWatcher watcher;
        window.tbtnOpen->menu()->actions()[0]->trigger();
        QCOMPARE(watcher.boxes(), QStringList{"Quellmir|Cannot open file " + gone + "."});
        QCOMPARE(recentInMenu(window), (QStringList{replaced, kept}));
        window.tbtnOpen->menu()->actions()[0]->trigger();
        QCOMPARE(watcher.boxes().size(), 2);
        QCOMPARE(recentInMenu(window), (QStringList{replaced, kept}));
    }

    void neighboursInTheFolderAsAFileManagerListsThem_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("to");
        // Listed: a2.nfo, a10.nfo, B.diz, c.TXT (digits by value, case aside); d.png and e.asc
        // are not.
        QTest::newRow("next") << "a2.nfo" << 1 << "a10.nfo";
        QTest::newRow("previous") << "a10.nfo" << -1 << "a2.nfo";
        QTest::newRow("case aside") << "a10.nfo" << 1 << "B.diz";
        QTest::newRow("upper-case extension") << "B.diz" << 1 << "c.TXT";
        QTest::newRow("none after the last") << "c.TXT" << 1 << "";
        QTest::newRow("none before the first") << "a2.nfo" << -1 << "";
        QTest::newRow("from a file of another type") << "b.png" << 1 << "c.TXT";
        QTest::newRow("back from another type") << "e.asc" << -1 << "c.TXT";
    }

    void neighboursInTheFolderAsAFileManagerListsThem()
    {
        QFETCH(QString, from);
        QFETCH(int, step);
        QFETCH(QString, to);
        for (const char* name : {"a10.nfo", "a2.nfo", "B.diz", "c.TXT", "b.png", "e.asc"})
            writeFile(path(QString::fromLatin1(name)), "x");
        QDir(m_dir->path()).mkdir(QStringLiteral("folder.nfo"));
        QCOMPARE(TfmMain::folderNeighbour(path(from), step), to.isEmpty() ? QString() : path(to));
    }

    // A name in Latin-1 among them is stepped to and from as any other.
    void altArrowsStepThroughTheFolder()
    {
        for (const char* name : {"1.nfo", "2\xE9.diz", "3.txt"})
            writeNativeFile(fileNames::toNative(m_dir->path()) + "/" + name, name);
        auto window = activeWindow();
        QVERIFY(window);
        window->openFile(path(QStringLiteral("1.nfo")));
        QTest::keyClick(window->mmText, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(window->mmText->text(), std::string("2\xE9.diz"));
        QCOMPARE(window->windowTitle(), "Quellmir - " + path(QStringLiteral("2\uFFFD.diz")));
        QTest::keyClick(window->mmText, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(window->mmText->text(), std::string("3.txt"));
        QTest::keyClick(window->mmText, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(window->mmText->text(), std::string("3.txt"));
        QTest::keyClick(window->mmText, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(window->mmText->text(), std::string("2\xE9.diz"));
        QTest::keyClick(window->mmText, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(window->windowTitle(), "Quellmir - " + path(QStringLiteral("1.nfo")));
        QCOMPARE(window->mmText->text(), std::string("1.nfo"));
    }

    void changedFileIsReloadedWhereItWasScrolled()
    {
        const QString file = path(QStringLiteral("live.nfo"));
        QByteArray lines;
        for (int i = 0; i < 200; ++i)
            lines += "line " + QByteArray::number(i) + "\r\n";
        writeFile(file, lines);
        TfmMain window({}, settingsPath());
        window.resize(600, 400);
        window.openFile(file);
        window.mmText->verticalScrollBar()->setValue(50);

        // Written in place.
        writeFile(file, "first\r\n" + lines);
        QTRY_COMPARE(window.mmText->document().line(0), std::string_view("first"));
        QCOMPARE(window.mmText->buffer().topLine(), std::size_t{50});

        // Replaced by a rename, as many editors save; and watched still after it.
        const QString saved = path(QStringLiteral("live.nfo.tmp"));
        writeFile(saved, "second\r\n" + lines);
        QVERIFY(QFile::remove(file) || true);
        QVERIFY(
            QDir(m_dir->path()).rename(QStringLiteral("live.nfo.tmp"), QStringLiteral("live.nfo")));
        QTRY_COMPARE(window.mmText->document().line(0), std::string_view("second"));
        QCOMPARE(window.mmText->buffer().topLine(), std::size_t{50});
        writeFile(file, "third\r\n" + lines);
        QTRY_COMPARE(window.mmText->document().line(0), std::string_view("third"));

        // Another file of the folder changing leaves the view alone.
        window.mmText->setSelStart(3);
        writeFile(path(QStringLiteral("other.nfo")), "x");
        QTest::qWait(500);
        QCOMPARE(window.mmText->selStart(), std::size_t{3});
    }

    // A change that leaves the file unreadable (now larger than the text may hold) keeps the text
    // shown and opens no box, since nobody asked for the reload; a warning line tells of it.
    void changedFileThatCannotBeReadKeepsTheTextWithoutABox()
    {
        const QString file = path(QStringLiteral("live.nfo"));
        writeFile(file, "shown\r\n");
        TfmMain window({}, settingsPath());
        window.openFile(file);
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg)
                    warnings << text;
            });
        ModalWatcher watcher;
        QVERIFY(QFile::resize(file, qint64{3} << 30));
        const bool told = QTest::qWaitFor([] {
            return warnings.contains(QStringLiteral("quellmir: Text exceeds memo capacity"));
        });
        // Time for a box to come, were one to come.
        QTest::qWait(100);
        qInstallMessageHandler(previous);
        QVERIFY2(told, qPrintable(warnings.join(QLatin1Char('\n'))));
        QCOMPARE(watcher.boxes(), QStringList());
        QCOMPARE(window.mmText->text(), std::string("shown\r\n"));
        QCOMPARE(window.windowTitle(), "Quellmir - " + file);
    }

    void droppedFileOpens()
    {
        const QString file = path(QStringLiteral("dropped.nfo"));
        writeFile(file, "\xDB dropped");
        TfmMain window({}, settingsPath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint at = window.mmText->geometry().center();

        // Text that names no file is refused.
        QMimeData text;
        text.setText(QStringLiteral("not a file"));
        QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://a.org/x.nfo")), QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(window.mmText->text(), std::string("\xDB dropped"));
        QCOMPARE(window.windowTitle(), "Quellmir - " + file);
        QCOMPARE(recentInMenu(window).first(), file);

        // A file manager sends a Latin-1 name's byte percent-encoded as it stands; the recent
        // files show it with U+FFFD and keep its bytes.
        const std::string latin1 = fileNames::toNative(m_dir->path()) + "/caf\xE9.nfo";
        writeNativeFile(latin1, "Latin-1 name");
        QMimeData named;
        named.setUrls({QUrl::fromEncoded(
            "file://" + QByteArray::fromStdString(latin1).toPercentEncoding("/"))});
        QDragEnterEvent enterNamed(at, Qt::CopyAction, &named, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enterNamed);
        QDropEvent dropNamed(at, Qt::CopyAction, &named, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &dropNamed);
        QTRY_COMPARE(window.mmText->text(), std::string("Latin-1 name"));
        const QString shown = path(QStringLiteral("caf\uFFFD.nfo"));
        QCOMPARE(window.windowTitle(), "Quellmir - " + shown);
        QCOMPARE(recentInMenu(window).first(), shown);
        window.close();
        const quellmir::IniFile ini(QFile::encodeName(settingsPath()).toStdString());
        QCOMPARE(ini.readString("Recent", "File1", ""), latin1);
    }
};

QUELLMIR_GUI_TEST(TfmMainDesktopTest, ProgramWithSafetyNet)

namespace {

constexpr qint64 kGiB = qint64{1} << 30;

const QFileDevice::Permissions kOpenFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// Lines of the old settings file that the new one no longer holds, leaving aside the program's
// own entries, which a save rewrites.
QList<QByteArray> lostLines(const QByteArray& before, const QByteArray& after)
{
    static const QList<QByteArray> own = {"savewindow", "large", "icons",  "copy",
                                          "esc",        "text",  "bkgrnd", "state",
                                          "left",       "top",   "width",  "height"};
    QList<QByteArray> lost;
    for (const QByteArray& line : before.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals >= 0 && own.contains(line.left(equals).toLower()))
            continue;
        if (!after.contains(line))
            lost.append(line.left(40));
    }
    return lost;
}

// Whether a window edge is where the settings file put it. A place far off the screens is kept
// as it is, but the window system may hold one beyond its range (some thousand million pixels)
// nearer: it then stays as far off, on the same side, as the window system allows.
bool samePlace(int actual, int stored)
{
    if (std::abs(qint64(stored)) < 1'000'000'000)
        return actual == stored;
    return (actual > 0) == (stored > 0) && std::abs(qint64(actual)) >= 1'000'000;
}

} // namespace

// Bad input as the user meets it in the main window: a file named on the command line that cannot
// be shown, or is shown only in part, and settings files that are damaged or cannot be written.
// Each row gives the error box it should (or none), leaves the view with the text it should, and
// the window goes on working: it selects, opens the next file, and saves its settings at exit
// without losing what the file held.
class TfmMainBadInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString settingsPath() const { return path(QStringLiteral("settings/Quellmir.ini")); }

    // Whether the window still answers: Ctrl+A selects its whole text, and a good file opened
    // with the Open button replaces it.
    void checkWindowWorks(TfmMain& window)
    {
        QTest::keyClick(window.mmText, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window.mmText->selStart(), std::size_t{0});
        QCOMPARE(window.mmText->selLength(), window.mmText->text().size());

        const QString good = path(QStringLiteral("good.nfo"));
        writeFile(good, "\xC9\xCD\xBB\n\xC8\xCD\xBC");
        QVERIFY(openThroughDialog(window, good).isEmpty());
        QCOMPARE(window.mmText->text(), std::string("\xC9\xCD\xBB\r\n\xC8\xCD\xBC"));
    }

    // Opens the file with the Open button, its name typed into the dialog; the boxes shown.
    QStringList openThroughDialog(TfmMain& window, const QString& name)
    {
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<quellmir::OpenDialog*>(modal)) {
                dialog->edtFileName->setText(name);
                QTest::keyClick(dialog->edtFileName, Qt::Key_Return);
            }
        });
        window.tbtnOpenClick();
        return watcher.boxes();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Open to everyone, so that the rows run as the user nobody can get in.
        QVERIFY(QFile::setPermissions(m_dir->path(), kOpenFolder));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("settings")));
    }

    void cleanup()
    {
        QFile::setPermissions(path(QStringLiteral("settings")), kOpenFolder);
        m_dir.reset();
    }

    void fileOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Past the bytes a hole, which reads as NULs; -1 no file, -2 a folder, -3 a FIFO.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("box");       // "%1" is the file's path; "" for no box
        QTest::addColumn<QByteArray>("shown");  // the text the view then shows
        QTest::addColumn<bool>("unprivileged"); // opened as the user nobody

        const QByteArray banner =
            QByteArray::fromStdString(bytesOf(QStringLiteral(":/banner.nfo")));
        const QString cannotOpen = QStringLiteral("Quellmir|Cannot open file %1.");
        QByteArray binary(64 << 10, '\0');
        QRandomGenerator generator(437);
        for (char& byte : binary)
            byte = static_cast<char>(generator.bounded(1, 256));
        binary[60000] = '\0';
        QByteArray binaryShown = binary;
        binaryShown.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");

        QTest::newRow("missing file")
            << "missing.nfo" << QByteArray() << qint64(-1) << cannotOpen << banner << false;
        QTest::newRow("a directory")
            << "folder.nfo" << QByteArray() << qint64(-2) << cannotOpen << banner << false;
        // Nothing ever writes to it: a window that waited for it would never open.
        QTest::newRow("a FIFO") << "fifo.nfo" << QByteArray() << qint64(-3) << cannotOpen << banner
                                << false;
        QTest::newRow("unreadable file") << "locked.nfo" << QByteArray("secret\r\n") << qint64(0)
                                         << cannotOpen << banner << true;
        QTest::newRow("empty file")
            << "empty.nfo" << QByteArray() << qint64(0) << QString() << QByteArray() << false;
        // 3 GiB on paper and nothing on disk: refused from its size, before a byte is read.
        QTest::newRow("larger than the capacity")
            << "sparse.nfo" << QByteArray("SPARSE\nfile") << 3 * kGiB
            << QStringLiteral("Quellmir|Text exceeds memo capacity.") << banner << false;
        QTest::newRow("binary data")
            << "binary.nfo" << binary << qint64(0) << QString() << binaryShown << false;
        QTest::newRow("NUL as first byte")
            << "nul-first.nfo" << QByteArray("\0text\r\n", 7) << qint64(0) << QString()
            << QByteArray("\0text\r\n", 7) << false;
    }

    void fileOnTheCommandLine()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, box);
        QFETCH(QByteArray, shown);
        QFETCH(bool, unprivileged);

        const QString file = path(name);
        if (size == -2) {
            QVERIFY(QDir(m_dir->path()).mkdir(name));
        } else if (size == -3) {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (size != -1) {
            writeFile(file, bytes);
            if (size > 0)
                QVERIFY(QFile::resize(file, size));
        }
        if (unprivileged)
            QVERIFY(QFile::setPermissions(file, {}));

        auto watcher = std::make_unique<ModalWatcher>();
        std::unique_ptr<TfmMain> window;
        {
            std::optional<Unprivileged> asNobody;
            if (unprivileged) {
                asNobody.emplace();
                if (!Unprivileged::permissionsBind())
                    QSKIP("running as root, and the user nobody is not available");
            }
            window = std::make_unique<TfmMain>(QStringList{file}, settingsPath());
        }
        QCOMPARE(watcher->boxes(), box.isEmpty() ? QStringList() : QStringList{box.arg(file)});
        watcher.reset();
        QVERIFY(window->mmText->text() == shown.toStdString());

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QImage image = renderViewport(*window->mmText);
        const QRgb background = window->mmText->backgroundColor().rgb();
        const QRect first = cellRect(window->mmText->cellSize().toSize(), 0, 0);
        QCOMPARE(pixelsOf(image, image.rect(), qRgb(255, 0, 255)), 0);
        // Past the first cell, which holds the caret.
        const int area = image.width() * image.height() - first.width() * first.height();
        if (shown.isEmpty())
            QVERIFY(pixelsOf(image, image.rect(), background) >= area);
        else
            QVERIFY(pixelsOf(image, first, background) < first.width() * first.height());

        checkWindowWorks(*window);
        window->close();
        window.reset();
        QVERIFY(QFile::exists(settingsPath()));
    }

    void oneHundredMegabyteLine()
    {
        QByteArray bytes(100'000'000, 'x');
        bytes.back() = '\xDB';
        const QString file = path(QStringLiteral("line.nfo"));
        writeFile(file, bytes);
        bytes.clear();
        auto watcher = std::make_unique<ModalWatcher>();
        TfmMain window({file}, settingsPath());
        QVERIFY(watcher->boxes().isEmpty());
        watcher.reset();
        QCOMPARE(window.mmText->text().size(), std::size_t{100'000'000});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Ctrl+End: the view scrolls sideways to the far end, where the last byte is a full
        // block in the text colour.
        QTest::keyClick(window.mmText, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(window.mmText->selStart(), window.mmText->text().size());
        const quellmir::TextBuffer& buffer = window.mmText->buffer();
        const auto column =
            static_cast<int>(buffer.document().displayColumn(0, 99'999'999) - buffer.leftColumn());
        const QRect last = cellRect(window.mmText->cellSize().toSize(), 0, column);
        const QImage image = renderViewport(*window.mmText);
        QVERIFY(last.right() < image.width());
        QCOMPARE(pixelsOf(image, last, window.mmText->textColor().rgb()),
                 last.width() * last.height());
        checkWindowWorks(window);
    }

    void damagedSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // The window's position and size read from it; an empty size: no larger than the screen,
        // as the window system allows.
        QTest::addColumn<QRect>("geometry");

        QByteArray garbage(4096, '\0');
        QRandomGenerator generator(1252);
        for (char& byte : garbage)
            byte = static_cast<char>(generator.bounded(256));
        const QRect defaults(5, 5, 600, 400);

        QTest::newRow("garbage") << garbage << defaults;
        QTest::newRow("a 10 MB line")
            << QByteArray("[Main]\r\nJunk=") + QByteArray(10'000'000, 'x') +
                   "\r\n[Window]\r\nWidth=" + QByteArray(10'000'000, '9') + "\r\nLeft=30\r\n"
            << QRect(30, 5, 600, 400);
        QTest::newRow("NUL bytes") << QByteArray("[Window]\0\r\nLeft=\0"
                                                 "12\r\nTop=40\r\n"
                                                 "Wi\0dth=900\r\n",
                                                 40)
                                   << QRect(5, 40, 600, 400);
        QTest::newRow("invalid UTF-8")
            << QByteArray("[\xFF\xFEWindow]\r\nLeft=1\r\n[Window]\r\nTop=\xE2\x82\r\n"
                          "Width=700\xC0\r\nHeight=555\r\n; \xC3\x28\r\n")
            << QRect(5, 5, 600, 555);
        QTest::newRow("negative numbers")
            << QByteArray("[Window]\r\nLeft=-50\r\nTop=-2147483648\r\nWidth=-2147483648\r\n"
                          "Height=-1\r\nText=-1\r\nState=-1\r\n")
            << QRect(-50, -2147483648, 490, 100);
        QTest::newRow("enormous numbers")
            << QByteArray("[Window]\r\nLeft=2147483647\r\nTop=99999999999\r\n"
                          "Width=2147483647\r\nHeight=2147483647\r\nBkGrnd=$FFFFFFFFF\r\n")
            << QRect(QPoint(2147483647, 5), QSize());
    }

    void damagedSettingsFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QRect, geometry);
        writeFile(settingsPath(), contents);
        auto window = std::make_unique<TfmMain>(QStringList{}, settingsPath());
        QVERIFY2(samePlace(window->x(), geometry.left()) && samePlace(window->y(), geometry.top()),
                 qPrintable(QStringLiteral("at %1, %2").arg(window->x()).arg(window->y())));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (geometry.size().isEmpty()) {
            // A window larger than the screen could not even be drawn: there is no room for the
            // picture of 16777215 x 16777215 pixels the toolkit would paint it into.
            const QSize screen = window->screen()->availableVirtualSize();
            QVERIFY2(
                window->width() <= screen.width() && window->height() <= screen.height(),
                qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
        } else {
            QCOMPARE(window->frameGeometry().size(), geometry.size());
        }
        checkWindowWorks(*window);
        ModalWatcher watcher;
        window->close();
        window.reset();
        QVERIFY(watcher.boxes().isEmpty());
        QCOMPARE(lostLines(contents, QByteArray::fromStdString(bytesOf(settingsPath()))),
                 QList<QByteArray>());
    }

    // A FIFO chosen in the Open dialog is refused at once; the view keeps its text.
    void fifoFromTheOpenDialog()
    {
        const QString fifo = path(QStringLiteral("fifo.nfo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        TfmMain window(QStringList{}, settingsPath());
        const std::string before = window.mmText->text();
        QCOMPARE(openThroughDialog(window, fifo),
                 QStringList{"Quellmir|Cannot open file " + fifo + "."});
        QVERIFY(window.mmText->text() == before);
    }

    // A FIFO as the settings file: the window opens with the defaults without waiting on it, and
    // closing it reports the write it refuses instead of hanging or replacing the FIFO.
    void settingsFileThatIsAFifo()
    {
        const QByteArray name = QFile::encodeName(settingsPath());
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        auto window = std::make_unique<TfmMain>(QStringList{}, settingsPath());
        QCOMPARE(window->pos(), QPoint(5, 5));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ModalWatcher watcher;
        window->close();
        QCOMPARE(watcher.boxes(),
                 QStringList{"Quellmir|Unable to write to " + settingsPath() + "."});
        struct stat status;
        QVERIFY(::stat(name.constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    }

    void readOnlySettingsFolder()
    {
        const QByteArray stored = "; mine\r\n[Main]\r\nCopy=0\r\n[Window]\r\nLeft=300\r\n";
        writeFile(settingsPath(), stored);
        const QString folder = path(QStringLiteral("settings"));
        QVERIFY(QFile::setPermissions(folder, kOpenFolder & ~QFileDevice::WriteOwner));
        auto window = std::make_unique<TfmMain>(QStringList{}, settingsPath());
        QVERIFY(!window->Copy);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->Copy = true;
        ModalWatcher watcher;
        {
            const Unprivileged asNobody;
            if (!Unprivileged::permissionsBind())
                QSKIP("running as root, and the user nobody is not available");
            // Closing the window writes the settings.
            window->close();
        }
        QCOMPARE(watcher.boxes(),
                 QStringList{"Quellmir|Unable to write to " + settingsPath() + "."});
        QCOMPARE(QByteArray::fromStdString(bytesOf(settingsPath())), stored);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Quellmir.ini"});
    }
};

QUELLMIR_GUI_TEST(TfmMainBadInputTest, ProgramWithSafetyNet)

#include "TfmMainTest.moc"
