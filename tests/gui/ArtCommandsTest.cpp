// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ArtCommands.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "export/ArtExport.h"
#include "view/TextView.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using quellmir::ArtExport;
using quellmir::ExportStyle;
using quellmir::TextView;
using quellmir::test::bytesOf;
using quellmir::test::fixture;
using quellmir::test::ModalWatcher;

#if defined(__SANITIZE_ADDRESS__)
#define QUELLMIR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLMIR_ASAN 1
#endif
#endif

// The view's commands that take its text out of the window, as the user gives them: by their
// shortcuts while the view has the focus, answering the dialogs they open.
class ArtCommandsTest : public QObject {
    Q_OBJECT

    // Shown for real, so that it can be the active window that shortcuts go to.
    static std::unique_ptr<TextView> activeView()
    {
        auto view = std::make_unique<TextView>();
        new quellmir::ArtCommands(view.get());
        view->show();
        view->activateWindow();
        view->setFocus();
        if (!QTest::qWaitForWindowActive(view.get()))
            qWarning("The view did not become the active window");
        return view;
    }

    // Ctrl+E, with the name typed into the export dialog's name box (none: the one it suggests)
    // and the filter chosen; the bytes of the file written there. The watcher records the message
    // boxes the command shows; `accepting` runs as the dialog is accepted.
    static QByteArray exportWithShortcut(TextView& view, const QString& name, const QString& filter,
                                         QStringList* boxes = nullptr,
                                         const std::function<void()>& accepting = {})
    {
        int dialogs = 0;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return;
            ++dialogs;
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectNameFilter(filter);
            // Typed into the name box, as a user does: selectFile() races the folder's listing.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                if (!name.isEmpty())
                    edit->setText(name);
            if (accepting)
                accepting();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(&view, Qt::Key_E, Qt::ControlModifier);
        if (!QTest::qWaitFor([&] { return dialogs > 0 && !QApplication::activeModalWidget(); }))
            qWarning("The export dialog did not come and go");
        // An error box comes once the dialog has gone.
        QTest::qWait(100);
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
            qWarning("A message box stayed open");
        if (boxes)
            *boxes = watcher.boxes();
        // Read back only where a file is expected (a FIFO would hold the test).
        return boxes ? QByteArray() : QByteArray::fromStdString(bytesOf(name));
    }

private slots:
    // Ctrl+E asks for a name and writes the format its filter or extension names; the PNG at
    // twice the size has cells of twice the pixels.
    void exportShortcutWritesTheChosenFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("starts");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("twice the size, no extension")
            << "art"
            << "PNG image, twice the size (*.png)"
            << "art.png" << QByteArray("\x89PNG") << QSize(44 * 16, 13 * 32);
        QTest::newRow("extension over filter") << "art.svg"
                                               << "PNG image (*.png)"
                                               << "art.svg" << QByteArray("<?xml") << QSize();
        QTest::newRow("HTML") << "page"
                              << "HTML page (*.html *.htm)"
                              << "page.html" << QByteArray("<!DOCTYPE html>") << QSize();
    }
    void exportShortcutWritesTheChosenFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, starts);
        QFETCH(QSize, pixels);
        QTemporaryDir folder;
        const auto view = activeView();
        view->setText(bytesOf(fixture("blocks-frames.nfo")));
        QTRY_VERIFY(view->hasFocus());
        exportWithShortcut(*view, folder.filePath(typed), filter);
        const QString path = folder.filePath(written);
        QVERIFY2(QFile::exists(path), qPrintable(QDir(folder.path()).entryList().join(' ')));
        QVERIFY(QByteArray::fromStdString(bytesOf(path)).startsWith(starts));
        if (pixels.isValid())
            QCOMPARE(QImage(path).size(), pixels);
    }

    // The text export is what the view shows, as UTF-8: the code page 437 picture comes out as
    // the same picture written in UTF-8, its line breaks single LFs.
    void textExportIsTheShownText()
    {
        QTemporaryDir folder;
        const auto view = activeView();
        view->loadFromFile(fixture("blocks-frames.nfo").toStdString());
        QTRY_VERIFY(view->hasFocus());
        QByteArray expected = QByteArray::fromStdString(bytesOf(fixture("utf8.nfo")));
        expected.replace("\r\n", "\n");
        QCOMPARE(exportWithShortcut(*view, folder.filePath(QStringLiteral("art.txt")),
                                    QStringLiteral("UTF-8 text (*.txt)")),
                 expected);
    }

    // Ctrl+P shows the pages in a preview, which prints them; here to a PDF file.
    void printShortcutPreviewsAndPrintsThePages()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("art.pdf"));
        std::string text;
        for (int line = 0; line < 150; ++line)
            text += "\xdb line\r\n";
        const auto view = activeView();
        view->setText(text);
        QTRY_VERIFY(view->hasFocus());
        int previewed = -1;
        std::size_t pages = 0;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(modal);
            auto* preview = modal->findChild<QPrintPreviewWidget*>();
            if (!dialog || !preview)
                return;
            QPrinter& printer = *dialog->printer();
            pages = ArtExport(view->buffer(), view->glyphPainter(), ExportStyle())
                        .pageLayout(printer)
                        .pages;
            previewed = preview->pageCount();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            preview->print();
        });
        QTest::keyClick(view.get(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(previewed >= 0 && !QApplication::activeModalWidget());
        QVERIFY(pages >= 2);
        QCOMPARE(std::size_t(previewed), pages);
        QVERIFY(QByteArray::fromStdString(bytesOf(pdf)).startsWith("%PDF-"));
    }

#ifndef Q_OS_WIN
    // Export and print to a file go through the one safe writer: what is not a regular file the
    // user may write is refused with the error box and left as it was.
    void exportAndPrintRefuseWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("print");
        QTest::newRow("export to a FIFO") << "fifo" << false;
        QTest::newRow("export to a read-only file") << "read-only" << false;
        QTest::newRow("print to a FIFO") << "fifo" << true;
        QTest::newRow("print through a link to a FIFO") << "link" << true;
    }
    void exportAndPrintRefuseWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, print);
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("fifo.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString path = fifo;
        if (kind == QLatin1String("read-only")) {
            path = folder.filePath(QStringLiteral("read-only.png"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        } else if (kind == QLatin1String("link")) {
            path = folder.filePath(QStringLiteral("art.pdf"));
            QVERIFY(QFile::link(fifo, path));
        }
        const auto view = activeView();
        view->setText(bytesOf(fixture("blocks-frames.nfo")));
        QTRY_VERIFY(view->hasFocus());
        QStringList boxes;
        if (print) {
            ModalWatcher watcher([&](QWidget* modal) {
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(modal);
                auto* preview = modal->findChild<QPrintPreviewWidget*>();
                if (!dialog || !preview)
                    return;
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setOutputFileName(path);
                preview->print();
            });
            QTest::keyClick(view.get(), Qt::Key_P, Qt::ControlModifier);
            QTRY_VERIFY(watcher.boxes().size() == 1 && !QApplication::activeModalWidget());
            boxes = watcher.boxes();
        } else {
            exportWithShortcut(*view, path, QStringLiteral("PNG image (*.png)"), &boxes);
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].section(QLatin1Char('|'), 1),
                 QStringLiteral("Unable to write to ") + path + QLatin1Char('.'));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        if (kind == QLatin1String("read-only"))
            QCOMPARE(QByteArray::fromStdString(bytesOf(path)), QByteArray("mine"));
    }

    // A file in a folder named in Latin-1 ("caf\xE9"), which Qt's file dialog cannot name as
    // text: the dialog opens in that folder all the same, and the name it suggests is written
    // there, its folder's bytes kept.
    void exportSuggestsTheFilesOwnFolderWhateverItsBytes()
    {
        QTemporaryDir top;
        const std::string folder = QFile::encodeName(top.path()).toStdString() + "/caf\xE9";
        QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
        const std::string file = folder + "/art.nfo";
        {
            std::FILE* out = std::fopen(file.c_str(), "wb");
            QVERIFY(out);
            const std::string art = bytesOf(fixture("blocks-frames.nfo"));
            std::fwrite(art.data(), 1, art.size(), out);
            std::fclose(out);
        }
        const auto view = activeView();
        view->loadFromFile(file);
        QTRY_VERIFY(view->hasFocus());
        QStringList boxes;
        exportWithShortcut(*view, QString(), QStringLiteral("PNG image (*.png)"), &boxes);
        QCOMPARE(boxes, QStringList());
        std::ifstream in(folder + "/art.png", std::ios::binary);
        const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const QImage written = QImage::fromData(QByteArray::fromStdString(png), "png");
        QCOMPARE(written.size(), QSize(44 * 8, 13 * 16));
        // Qt's own classes cannot name the folder either.
        std::filesystem::remove_all(folder);
    }

    // Out of memory, the window's Export shows the error box and writes nothing: the picture at
    // twice the size of 30,000 lines would take over a gigabyte, more than the process may
    // have here.
    void exportOutOfMemoryShowsTheErrorBox()
    {
#ifdef QUELLMIR_ASAN
        QSKIP("AddressSanitizer reserves more address space than the limit leaves");
#else
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("huge.png"));
        std::string text;
        for (int line = 0; line < 30000; ++line)
            text += std::string(80, '\xdb') + "\r\n";
        const auto view = activeView();
        view->setText(text);
        QTRY_VERIFY(view->hasFocus());
        rlimit old{};
        getrlimit(RLIMIT_AS, &old);
        QStringList boxes;
        exportWithShortcut(
            *view, path, QStringLiteral("PNG image, twice the size (*.png)"), &boxes, [&] {
                // What the process has now, and 256 MiB more.
                QFile status(QStringLiteral("/proc/self/status"));
                status.open(QIODevice::ReadOnly);
                const QByteArray all = status.readAll();
                const qsizetype at = all.indexOf("VmSize:");
                const rlim_t kib = all.mid(at + 7).trimmed().split(' ')[0].toULongLong();
                const rlimit lowered{(kib + 256 * 1024) * 1024, old.rlim_max};
                setrlimit(RLIMIT_AS, &lowered);
            });
        setrlimit(RLIMIT_AS, &old);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].section(QLatin1Char('|'), 1),
                 QStringLiteral("Not enough memory to export Quellmir."));
        QVERIFY(!QFile::exists(path));
#endif
    }
#endif
};

QUELLMIR_GUI_TEST(ArtCommandsTest, Program)

#include "ArtCommandsTest.moc"
