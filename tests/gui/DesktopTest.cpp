// What the main window offers beyond its toolbar: the usual keys, recent files, the folder's
// other files, reloading a file that changes, and files dropped on it.

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "base/IniFile.h"
#include "shell/TfmMain.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

using quellmir::TfmMain;
using quellmir::test::ModalWatcher;
using quellmir::test::writeFile;

class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString settingsPath() const { return path(QStringLiteral("Quellmir.ini")); }

    // A shown, active window, as the keys need it.
    std::unique_ptr<TfmMain> activeWindow()
    {
        auto window = std::make_unique<TfmMain>(QStringList{}, settingsPath());
        window->show();
        // QVERIFY can't be used here, as it leaves the function with a plain return. A null
        // pointer reports the failure, and callers must check it before using the window.
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

private slots:
    // Assigning the new folder destroys the previous one, which deletes its files from disk.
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
            // Files 0 to 11 were opened in order, so 0 and 1 had already dropped out of the ten.
            // Opening 5 again moves it from its old place to the front and pushes nothing out.
            const QStringList expected{files[5], files[11], files[10], files[9], files[8],
                                       files[7], files[6],  files[4],  files[3], files[2]};
            QCOMPARE(window.recentFiles(), expected);
            window.mmText->setZoom(150);
            // Closing writes the settings. The block then destroys this window before the file is
            // read and a second window starts from it.
            window.close();
        }
        const quellmir::IniFile ini(QFile::encodeName(settingsPath()).toStdString());
        // The defaults of these reads differ from the expected values, so a missing entry fails
        // the test.
        QCOMPARE(ini.readString("Recent", "File1", ""), QFile::encodeName(files[5]).toStdString());
        QCOMPARE(ini.readString("Recent", "File10", ""), QFile::encodeName(files[2]).toStdString());
        QCOMPARE(ini.readInteger("View", "Zoom", 0), 150);

        // The next start offers them under the Open button, and opens the one chosen; a file from
        // the command line comes first.
        TfmMain window({files[0]}, settingsPath());
        QCOMPARE(window.mmText->zoom(), 150);
        // File 0 was no longer on the list, so putting it first pushes out the oldest, file 2. The
        // order is now 0, 5, 11, 10, 9, 8, 7, 6, 4, 3.
        QCOMPARE(window.recentFiles().size(), 10);
        QCOMPARE(window.recentFiles().first(), QFileInfo(files[0]).absoluteFilePath());
        QMenu* menu = window.tbtnOpen->menu();
        QVERIFY(menu);
        QCOMPARE(window.tbtnOpen->popupMode(), QToolButton::MenuButtonPopup);
        // Emits the menu's own signal, so that whatever is done just before it opens happens here
        // without a popup on the screen.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.first()->text(), "&1  " + files[0]);
        // The tenth entry has the 0 of its number as the access key, since 1 belongs to the first
        // entry.
        QCOMPARE(entries[9]->text(), "1&0  " + files[3]);
        // Index 2 is file 11 in the order above; opening it moves it to the front in its turn.
        entries[2]->trigger();
        QCOMPARE(window.windowTitle(), "Quellmir - " + files[11]);
        QCOMPARE(window.mmText->text(), std::string("file 11"));
        QCOMPARE(window.recentFiles().first(), files[11]);
    }

    void neighboursInTheFolderAsAFileManagerListsThem_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("to");
        // Listed: a2.nfo, a10.nfo, B.diz, c.TXT (digits by value, case aside); d.png and e.asc
        // are not.
        QTest::newRow("next") << "a2.nfo" << 1 << "a10.nfo";
        // Compared as plain text, "a10" would come before "a2", as the character 1 sorts before 2.
        QTest::newRow("previous") << "a10.nfo" << -1 << "a2.nfo";
        // By character codes the capital B would come before both a's, and the file after a10.nfo
        // would be a2.nfo.
        QTest::newRow("case aside") << "a10.nfo" << 1 << "B.diz";
        QTest::newRow("upper-case extension") << "B.diz" << 1 << "c.TXT";
        // An empty name stands for no neighbour: the list doesn't wrap round at either end.
        QTest::newRow("none after the last") << "c.TXT" << 1 << "";
        QTest::newRow("none before the first") << "a2.nfo" << -1 << "";
        // The starting file need not be listed itself. Its name still gives it a place, here
        // between B.diz and c.TXT.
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
        // A folder whose name has a listed extension. It would sort after c.TXT, so the row that
        // expects nothing after the last file fails if folders are taken in.
        QDir(m_dir->path()).mkdir(QStringLiteral("folder.nfo"));
        // The empty case is kept away from path(), which would turn an empty name into the path of
        // the folder.
        QCOMPARE(TfmMain::folderNeighbour(path(from), step), to.isEmpty() ? QString() : path(to));
    }

    void altArrowsStepThroughTheFolder()
    {
        // Each file holds its own name, so the text in the view tells which one is open.
        for (const char* name : {"1.nfo", "2.diz", "3.txt"})
            writeFile(path(QString::fromLatin1(name)), name);
        auto window = activeWindow();
        QVERIFY(window);
        window->openFile(path(QStringLiteral("2.diz")));
        QTest::keyClick(window->mmText, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(window->mmText->text(), std::string("3.txt"));
        QTest::keyClick(window->mmText, Qt::Key_Right, Qt::AltModifier);
        // 3.txt is the last file, so another step forward leaves it open.
        QCOMPARE(window->mmText->text(), std::string("3.txt"));
        QTest::keyClick(window->mmText, Qt::Key_Left, Qt::AltModifier);
        // Two steps back, from 3.txt over 2.diz to 1.nfo.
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
        // News of the change arrives through the event loop some time after the write, so the
        // comparison is retried until it holds or times out.
        QTRY_COMPARE(window.mmText->buffer().line(0), std::string_view("first"));
        QCOMPARE(window.mmText->buffer().topLine(), std::size_t{50});

        // Replaced by a rename, as many editors save; and watched still after it.
        const QString saved = path(QStringLiteral("live.nfo.tmp"));
        writeFile(saved, "second\r\n" + lines);
        // QDir::rename doesn't replace an existing file, so the old one has to go first. For a
        // moment there is no file of that name, and the window has to pick up the new one all the
        // same.
        QVERIFY(QFile::remove(file) || true);
        QVERIFY(
            QDir(m_dir->path()).rename(QStringLiteral("live.nfo.tmp"), QStringLiteral("live.nfo")));
        QTRY_COMPARE(window.mmText->buffer().line(0), std::string_view("second"));
        QCOMPARE(window.mmText->buffer().topLine(), std::size_t{50});
        // A watch tied to the file that was removed would miss this write; it has to follow the
        // name.
        writeFile(file, "third\r\n" + lines);
        QTRY_COMPARE(window.mmText->buffer().line(0), std::string_view("third"));

        // Another file of the folder changing leaves the view alone.
        window.mmText->setSelStart(3);
        writeFile(path(QStringLiteral("other.nfo")), "x");
        // A retried comparison would pass at once, as the selection is already at 3. The fixed
        // wait gives a late reload the time to show itself.
        QTest::qWait(500);
        QCOMPARE(window.mmText->selStart(), std::size_t{3});
    }

    void droppedFileOpens()
    {
        const QString file = path(QStringLiteral("dropped.nfo"));
        // The space after \xDB also ends the escape; a "d" directly behind it would be read as
        // another hex digit.
        writeFile(file, "\xDB dropped");
        TfmMain window({}, settingsPath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint at = window.mmText->geometry().center();

        // Text that names no file is refused.
        QMimeData text;
        text.setText(QStringLiteral("not a file"));
        // The drag is played by building the events and sending them to the window. An event only
        // points to its mime data, so the data has to outlive it.
        QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData data;
        // The web address comes first on purpose: it must be passed over, and the local file after
        // it opened.
        data.setUrls({QUrl(QStringLiteral("https://a.org/x.nfo")), QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &drop);
        QVERIFY(drop.isAccepted());
        // Retried, so the file may also be opened after the drop event has returned.
        QTRY_COMPARE(window.mmText->text(), std::string("\xDB dropped"));
        QCOMPARE(window.windowTitle(), "Quellmir - " + file);
        QCOMPARE(window.recentFiles().first(), file);
    }
};

QUELLMIR_GUI_TEST(DesktopTest, ProgramWithSafetyNet)

#include "DesktopTest.moc"
