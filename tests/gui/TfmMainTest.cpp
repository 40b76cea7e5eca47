#include "shell/TfmMain.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "settings/TdlgSettings.h"
#include "shell/Application.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>
#include <stdexcept>

using quellmir::Application;
using quellmir::TfmMain;
using quellmir::test::bytesOf;
using quellmir::test::ModalWatcher;
using quellmir::test::writeFile;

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
    QString settingsPath() const { return m_settingsDir->filePath(QStringLiteral("Quellmir.ini")); }

private slots:
    void init()
    {
        QGuiApplication::clipboard()->clear();
        m_settingsDir = std::make_unique<QTemporaryDir>();
    }

    void startsWithBannerAndPlainCaption()
    {
        TfmMain window({}, settingsPath());
        QCOMPARE(window.windowTitle(), QStringLiteral("Quellmir"));
        QCOMPARE(Application::title(), QStringLiteral("Quellmir"));
        QCOMPARE(window.mmText->text(), bytesOf(QStringLiteral(":/banner.nfo")));
        QVERIFY(!window.mmText->text().empty());
        QCOMPARE(window.mmText->selStart(), std::size_t{0});
        QCOMPARE(window.minimumSize(), QSize(490, 100));
    }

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
        QDir::setCurrent(dir.path());
        TfmMain window(parameters, settingsPath());
        QDir::setCurrent(previous);

        QCOMPARE(window.windowTitle(), caption);
        const std::string expected = parameters.first() == "a.nfo" ? "A\r\n" : "X\xDB\r\n";
        QCOMPARE(window.mmText->text(), expected);
    }

    // A decoded file's caption names its encoding after the path; choosing another encoding
    // changes it, and code page 437 gives back the plain caption.
    void captionNamesTheEncodingInUse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("u.nfo"));
        writeFile(path, "gr\xC3\xB6\xC3\x9F"
                        "e \xE2\x96\x88\n");
        TfmMain window({path}, settingsPath());
        QCOMPARE(window.windowTitle(), "Quellmir - " + path + " (UTF-8)");
        window.mmText->reloadAs(quellmir::EncodingChoice::Cp437);
        QCOMPARE(window.windowTitle(), "Quellmir - " + path);
        window.mmText->reloadAs(quellmir::EncodingChoice::Windows1252);
        QCOMPARE(window.windowTitle(), "Quellmir - " + path + " (Windows-1252)");
    }

    void missingFileIsReportedAndStartUpGoesOn()
    {
        ModalWatcher watcher;
        // Two blanks in a row come back as one, so this path is not found.
        TfmMain window({QStringLiteral("/nonexistent/My"), QStringLiteral("Files.nfo")},
                       settingsPath());
        QCOMPARE(watcher.boxes(),
                 QStringList{"Quellmir|Cannot open file /nonexistent/My Files.nfo."});
        QCOMPARE(window.mmText->text(), bytesOf(QStringLiteral(":/banner.nfo")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quellmir"));
    }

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
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorTextGainsFullStopAfterLetterOrDigit()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(Application::errorText(message), shown);
    }

    void exceptionInHandlerShowsBoxAndLoopGoesOn()
    {
        TfmMain window({}, settingsPath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool thrown = false;
        auto thrower = std::make_unique<QTimer>();
        QObject::connect(thrower.get(), &QTimer::timeout, [&] {
            thrown = true;
            throw std::runtime_error("Something broke");
        });
        ModalWatcher watcher;
        thrower->setSingleShot(true);
        thrower->start(0);
        QTRY_VERIFY(thrown);
        QTRY_COMPARE(watcher.boxes(), QStringList{"Quellmir|Something broke."});
        // The loop still serves the window.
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
        QCOMPARE(window.dlgOpen()->selectedNameFilter(), QStringLiteral("All supported formats"));
        {
            ModalWatcher watcher([&](QWidget* modal) {
                if (auto* dialog = qobject_cast<quellmir::OpenDialog*>(modal)) {
                    dialog->selectNameFilter(QStringLiteral("Diz file (*.diz)"));
                    typeFileName(dialog, path);
                }
            });
            window.tbtnOpenClick();
        }
        QCOMPARE(window.windowTitle(), "Quellmir - " + path);
        QCOMPARE(window.mmText->text(), std::string("\xC9\xCD\xBB\r\n\xC8\xCD\xBC"));

        // Next time the dialog starts with the last filter, and the file's full path in its name
        // box.
        QString shownName;
        QString shownFilter;
        ModalWatcher again([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<quellmir::OpenDialog*>(modal)) {
                // The folder's listing arrives meanwhile, and must leave the name box alone.
                QTest::qWait(200);
                shownName = dialog->edtFileName->text();
                shownFilter = list->currentText();
            }
        });
        window.tbtnOpenClick();
        QCOMPARE(shownName, path);
        QCOMPARE(shownFilter, QStringLiteral("Diz file (*.diz)"));
    }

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
        dialog->setDirectory(dir.path());
        dialog->show();
        dialog->selectNameFilter(caption);
        QCOMPARE(dialog->selectedNameFilter(), caption);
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
        QVERIFY(!window.isVisible());
    }

    void ctrlASelectsAllAndCopiesNothing()
    {
        TfmMain window({}, settingsPath());
        window.Copy = true;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.mmText, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window.mmText->selStart(), std::size_t{0});
        QCOMPARE(window.mmText->selLength(), window.mmText->text().size());
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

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
        const QPoint to(int(cell.width() * 4.5), int(cell.height() / 2));
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, to);
        // Above the view, over the toolbar.
        QTest::mouseRelease(area, Qt::LeftButton, {}, releasedInside ? to : QPoint(to.x(), -10));
        QVERIFY(window.mmText->selLength() >= 4);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (copy && releasedInside) {
            QCOMPARE(window.mmText->selLength(), std::size_t{4});
            QCOMPARE(data->text(), QStringLiteral("█▒ t"));
            QCOMPARE(data->data(QLatin1String(quellmir::TextView::kRawMimeType)),
                     QByteArray("\xDB\xB1 t"));
        } else {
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
        int previousRight = -1;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            QCOMPARE(buttons[i]->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            QVERIFY(buttons[i]->autoRaise());
            QVERIFY(buttons[i]->height() >= 38);
            QVERIFY(buttons[i]->x() > previousRight);
            previousRight = buttons[i]->geometry().right();
        }
        // Alt+C is the Close button's mnemonic.
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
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
        QTRY_COMPARE(QApplication::activeWindow(), window.dlgFind());
        QTest::keyClicks(window.dlgFind()->edtFindWhat, QStringLiteral("bc"));

        ModalWatcher watcher;
        const std::pair<std::size_t, std::size_t> expected[] = {{1, 2}, {4, 2}, {4, 2}};
        for (const auto& [start, length] : expected) {
            QTest::keyClick(window.dlgFind()->edtFindWhat, Qt::Key_Return);
            QCOMPARE(window.mmText->selStart(), start);
            QCOMPARE(window.mmText->selLength(), length);
        }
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
        QTRY_COMPARE(window.findChildren<quellmir::TdlgSettings*>(QString(), direct).size(), 1);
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
            offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        });
        window.tbtnAboutClick();
        // A rectangle's centre is rounded down by a pixel on even sides.
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        QCOMPARE(watcher.boxes().size(), 1);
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

#include "TfmMainTest.moc"
