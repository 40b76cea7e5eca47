// Bad input as the user meets it in the main window: a file named on the command line that cannot
// be shown, or is shown only in part, and settings files that are damaged or cannot be written.
// Each row gives the error box it should (or none), leaves the view with the text it should, and
// the window goes on working: it selects, opens the next file, and saves its settings at exit
// without losing what the file held.

#include "../core/Unprivileged.h"
#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "shell/TfmMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>

using quellmir::TfmMain;
using quellmir::test::bytesOf;
using quellmir::test::ModalWatcher;
using quellmir::test::Unprivileged;
using quellmir::test::writeFile;

namespace {

constexpr qint64 kGiB = qint64{1} << 30;

const QFileDevice::Permissions kOpenFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// The viewport as the user sees it.
QImage render(quellmir::TextView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    view.viewport()->render(&image);
    return image;
}

QRect cell(const quellmir::TextView& view, int line, int column)
{
    const QSize size = view.cellSize().toSize();
    return QRect(QPoint(column * size.width(), line * size.height()), size);
}

int pixelsOf(const QImage& image, const QRect& area, QRgb color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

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

class BadInputTest : public QObject {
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
        const QImage image = render(*window->mmText);
        const QRgb background = window->mmText->backgroundColor().rgb();
        const QRect first = cell(*window->mmText, 0, 0);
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
            static_cast<int>(buffer.displayColumn(0, 99'999'999) - buffer.leftColumn());
        const QRect last = cell(*window.mmText, 0, column);
        const QImage image = render(*window.mmText);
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

QUELLMIR_GUI_TEST(BadInputTest, ProgramWithSafetyNet)

#include "BadInputTest.moc"
