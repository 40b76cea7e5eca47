#include "view/ArtCommands.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "ViewImages.h"
#include "view/TextView.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using quellmir::ExportFormat;
using quellmir::TextView;
using quellmir::test::fixture;
using quellmir::test::makeView;

// The view's commands that take its text out of the window.
class ArtCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+E in the view asks for a name and writes the format its filter or extension names;
    // the PNG at twice the size has cells of twice the pixels.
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
        // Shown for real, so that it can be the active window that shortcuts go to.
        TextView* view = new TextView;
        const std::unique_ptr<TextView> owner(view);
        view->setText(quellmir::test::bytesOf(fixture("blocks-frames.nfo")));
        view->show();
        view->activateWindow();
        view->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QTRY_VERIFY(view->hasFocus());
        quellmir::test::ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectNameFilter(filter);
            // Typed into the name box, as a user does: selectFile() races the folder's listing.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(folder.filePath(typed));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);
        const QString path = folder.filePath(written);
        QTRY_VERIFY2(QFile::exists(path), qPrintable(QDir(folder.path()).entryList().join(' ')));
        QCOMPARE(watcher.modalCount(), 1);
        QVERIFY(QByteArray::fromStdString(quellmir::test::bytesOf(path)).startsWith(starts));
        if (pixels.isValid())
            QCOMPARE(QImage(path).size(), pixels);
    }

    // The text export is what the view shows, as UTF-8: the code page 437 picture comes out as
    // the same picture written in UTF-8, its line breaks single LFs.
    void textExportIsTheShownText()
    {
        QTemporaryDir folder;
        auto view = makeView({});
        view->loadFromFile(fixture("blocks-frames.nfo").toStdString());
        const QString name = folder.filePath(QStringLiteral("art.txt"));
        view->artCommands().exportTo(name, ExportFormat::Text);
        QByteArray expected =
            QByteArray::fromStdString(quellmir::test::bytesOf(fixture("utf8.nfo")));
        expected.replace("\r\n", "\n");
        QCOMPARE(QByteArray::fromStdString(quellmir::test::bytesOf(name)), expected);
    }
};

QUELLMIR_GUI_TEST(ArtCommandsTest, Program)

#include "ArtCommandsTest.moc"
