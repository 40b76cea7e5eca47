/*
 * Runs the real main window against a settings file in a temporary folder and compares both the
 * window's state and the file's exact bytes. Most tests write a file, pass a lambda to run(),
 * which starts, checks and closes one window, and then read the file back. Two build the window
 * themselves, because they look at it after it has closed or while it is closing. The folder is
 * replaced before each test, so no settings carry over.
 */
#include "GuiTest.h"
#include "ModalWatcher.h"
#include "shell/TfmMain.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

using quellmir::TfmMain;
using quellmir::test::ModalWatcher;

namespace {

// Notes whether a window was on screen when a message box last showed.
class WindowAtBox : public QObject {
public:
    explicit WindowAtBox(const QWidget& window) : m_window(window)
    {
        // A filter on the application object sees the events of the boxes too, so the box need not
        // be known beforehand.
        qApp->installEventFilter(this);
    }
    ~WindowAtBox() override { qApp->removeEventFilter(this); }

    bool windowShown() const { return m_windowShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Stays false if no box shows at all, so a true result proves both that a box came and
        // that the window was visible then.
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
class MainSettingsTest : public QObject {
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
        // A file that cannot be opened reads as empty, so a comparison with expected contents
        // fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the program once: start-up reads the file, the window is shown, then closed, which
    // writes the file, and destroyed.
    template <typename During> void run(During during)
    {
        auto window = std::make_unique<TfmMain>(QStringList{}, path());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // A failed check inside the lambda returns from the lambda only, so the window is still
        // closed and destroyed.
        during(*window);
        window->close();
        window.reset();
    }

private slots:
    // Qt Test calls this before each test function and each data row; assigning the new folder
    // deletes the previous one.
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
            // Closes the native window, as the window system does, rather than calling the
            // widget's close(); the handle exists because the window has been shown.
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
        // The window object is still alive here, so its destructor cannot be what wrote the file.
        QCOMPARE(settings(), kFirstStartFile);
    }

    void storedValuesAreAppliedAndSavedBack()
    {
        // Section and key names in other cases, bare line feeds, a comment line and two
        // hexadecimal notations, with State left out.
        writeSettings("[main]\nsavewindow=1\nLarge=0\nIcons=0\nCopy=0\nEsc=0\n; mine\n"
                      "[WINDOW]\nText=$FF\nBkGrnd=0x808080\nLeft=40\nTop=30\nWidth=100\n"
                      "Height=300\n[View]\nlook=outline\nShades=Dither\n");
        run([](TfmMain& window) {
            // The window cannot be narrower than 490 pixels.
            QCOMPARE(window.frameGeometry(), QRect(40, 30, 490, 300));
            QVERIFY(window.SaveWindow && !window.Copy && !window.Esc);
            QCOMPARE(window.mmText->fontSize(), 12);
            QCOMPARE(window.tbMain->iconSize(), window.ilMain1->size());
            // The lowest byte is red: $FF is 255, hence (255, 0, 0).
            QCOMPARE(window.mmText->textColor(), QColor(255, 0, 0));
            QCOMPARE(window.mmText->backgroundColor(), QColor(128, 128, 128));
            QCOMPARE(window.mmText->textLook(), quellmir::TextLook::Outline);
            QCOMPARE(window.mmText->shades(), quellmir::Shades::Dither);
        });
        // Names, order, comment and line ends survive, while values are rewritten: 0x808080
        // becomes 8421504, Width the 490 really used, and outline gets its capital. The missing
        // State is added at the end of its section.
        QCOMPARE(settings(), QByteArray("[main]\nsavewindow=1\nLarge=0\nIcons=0\nCopy=0\nEsc=0\n"
                                        "; mine\n[WINDOW]\nText=255\nBkGrnd=8421504\nLeft=40\n"
                                        "Top=30\nWidth=490\nHeight=300\nState=0\n"
                                        "[View]\nlook=Outline\nShades=Dither\n"));
    }

    void maximizedRestoresToStoredGeometryAndKeepsIt()
    {
        writeSettings("[Window]\nState=1\nLeft=5\nTop=5\nWidth=600\nHeight=400\n");
        run([](TfmMain& window) {
            QVERIFY(window.isMaximized());
            window.showNormal();
            // Window state may change only after a round trip to the window system, so this is
            // retried.
            QTRY_COMPARE(window.frameGeometry(), QRect(5, 5, 600, 400));
            // Moves the normal geometry away from the stored one, so that saving 50 and 60 at exit
            // would show.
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
        // The second round starts from the file the first one left, so a saved 100, 100 would fail
        // its position check.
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
        // An ordinary file in the folder's place makes the write fail whatever the user's
        // permissions, since no folder can be created there.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString unwritable = m_dir->filePath(QStringLiteral("blocker/Quellmir.ini"));
        {
            TfmMain window({}, unwritable);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Declared after the window, so it is destroyed first and never holds a dangling
            // reference.
            const WindowAtBox seen(window);
            // Must exist before close(): its timer answers the box from within the box's own event
            // loop, well before the program-wide net's three seconds are up.
            ModalWatcher watcher;
            window.close();
            QCOMPARE(watcher.boxes(),
                     QStringList{"Quellmir|Unable to write to " + unwritable + "."});
            QVERIFY(seen.windowShown());
        }
    }
};

// Registers during static initialization, so the name is in the map before main() looks it up.
QUELLMIR_GUI_TEST(MainSettingsTest, ProgramWithSafetyNet)

#include "MainSettingsTest.moc"
