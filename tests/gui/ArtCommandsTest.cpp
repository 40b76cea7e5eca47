#include "view/ArtCommands.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "view/ArtExport.h"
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
#include <memory>

using quellmir::ArtExport;
using quellmir::ExportStyle;
using quellmir::TextView;
using quellmir::test::bytesOf;
using quellmir::test::fixture;
using quellmir::test::ModalWatcher;

// The view's commands that take its text out of the window, as the user gives them: by their
// shortcuts while the view has the focus, answering the dialogs they open.
class ArtCommandsTest : public QObject {
    Q_OBJECT

    // Shown for real, so that it can be the active window that shortcuts go to.
    static std::unique_ptr<TextView> activeView()
    {
        auto view = std::make_unique<TextView>();
        view->show();
        view->activateWindow();
        view->setFocus();
        if (!QTest::qWaitForWindowActive(view.get()))
            qWarning("The view did not become the active window");
        return view;
    }

    // Ctrl+E, with the name typed into the export dialog's name box and the filter chosen; the
    // bytes of the file written there.
    static QByteArray exportWithShortcut(TextView& view, const QString& name, const QString& filter)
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
                edit->setText(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(&view, Qt::Key_E, Qt::ControlModifier);
        if (!QTest::qWaitFor([&] { return dialogs > 0 && !QApplication::activeModalWidget(); }))
            qWarning("The export dialog did not come and go");
        return QByteArray::fromStdString(bytesOf(name));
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
};

QUELLMIR_GUI_TEST(ArtCommandsTest, Program)

#include "ArtCommandsTest.moc"
