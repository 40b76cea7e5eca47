// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/OpenDialog.h"

#include "../core/Unprivileged.h"
#include "GuiTest.h"
#include "OpenDialogAsUser.h"
#include "TestFiles.h"
#include "base/FileNames.h"
#include "shell/FolderListing.h"
#include "shell/FolderModel.h"

#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

using quellmir::OpenDialog;
using quellmir::test::chooseFilter;
using quellmir::test::chosenFilter;
using quellmir::test::showFolder;
using quellmir::test::shownFolder;
using quellmir::test::Unprivileged;
namespace fileNames = quellmir::fileNames;

namespace {

const QList<OpenDialog::Filter> kFilters{
    {QStringLiteral("All supported formats"), {QStringLiteral("*.nfo"), QStringLiteral("*.diz")}},
    {QStringLiteral("All files (*.*)"), {QStringLiteral("*")}},
};

// The names the list shows, in order.
QStringList listed(const OpenDialog& dialog)
{
    QStringList names;
    const QAbstractItemModel* model = dialog.lvFiles->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

QModelIndex rowShowing(const OpenDialog& dialog, const QString& name)
{
    const QAbstractItemModel* model = dialog.lvFiles->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == name)
            return model->index(row, 0);
    }
    return {};
}

} // namespace

class OpenDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<OpenDialog> m_dialog;

    QString path(const QString& name) const { return quellmir::joinPath(m_dir->path(), name); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        for (const char* name : {"a.nfo", "b.diz", "readme.txt", "caf\xE9.nfo", ".hidden.nfo"})
            quellmir::test::writeNativeFile(fileNames::toNative(m_dir->path()) + "/" + name, "x");
        QDir(m_dir->path()).mkpath(QStringLiteral("sub/deeper"));
        m_dialog = std::make_unique<OpenDialog>(kFilters);
        showFolder(*m_dialog, m_dir->path());
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    void cleanup()
    {
        m_dialog.reset();
        // Qt cannot spell the Latin-1 name, so it could not remove the folder itself.
        std::error_code ignored;
        std::filesystem::remove_all(fileNames::toNative(m_dir->path()), ignored);
        m_dir.reset();
    }

    // Listed as shown with U+FFFD, clicked, and opened as its very bytes.
    void opensANameInAnyEncoding()
    {
        QCOMPARE(listed(*m_dialog), (QStringList{"sub", "a.nfo", "b.diz", "caf�.nfo"}));
        const QModelIndex row = rowShowing(*m_dialog, QStringLiteral("caf�.nfo"));
        QTest::mouseClick(m_dialog->lvFiles->viewport(), Qt::LeftButton, {},
                          m_dialog->lvFiles->visualRect(row).center());
        QCOMPARE(m_dialog->edtFileName->text(), QStringLiteral("caf�.nfo"));
        QTest::keyClick(m_dialog->edtFileName, Qt::Key_Return);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(fileNames::toNative(m_dialog->selectedFile()),
                 fileNames::toNative(m_dir->path()) + "/caf\xE9.nfo");
    }

    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        // The file chosen, relative to the folder; or, when the dialog stays open, the folder it
        // shows and the names it lists after "|".
        QTest::addColumn<QString>("outcome");
        QTest::newRow("relative") << "a.nfo"
                                  << "a.nfo";
        QTest::newRow("need not exist") << "missing.nfo"
                                        << "missing.nfo";
        QTest::newRow("up and back down") << "sub/../b.diz"
                                          << "b.diz";
        QTest::newRow("as the list shows it") << "caf�.nfo" << fileNames::fromNative("caf\xE9.nfo");
        QTest::newRow("folder") << "sub"
                                << "sub|deeper";
        QTest::newRow("wildcards filter") << "*.txt"
                                          << ".|sub,readme.txt";
    }

    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, outcome);
        m_dialog->edtFileName->setText(typed);
        QTest::keyClick(m_dialog->edtFileName, Qt::Key_Return);
        if (!outcome.contains(QLatin1Char('|'))) {
            QVERIFY(!m_dialog->isVisible());
            QCOMPARE(m_dialog->selectedFile(), QDir::toNativeSeparators(path(outcome)));
            return;
        }
        QVERIFY(m_dialog->isVisible());
        const QStringList parts = outcome.split(QLatin1Char('|'));
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(QDir::cleanPath(path(parts[0]))));
        QCOMPARE(listed(*m_dialog).join(QLatin1Char(',')), parts[1]);
        QVERIFY(m_dialog->edtFileName->text().isEmpty());
    }

    // The type box shows the typed wildcards as a filter of their own, which every folder is
    // listed through until another filter is chosen.
    void typedWildcardsAreTheTypeBoxsFilter()
    {
        quellmir::test::writeFile(path(QStringLiteral("sub/notes.txt")), "x");
        quellmir::test::writeFile(path(QStringLiteral("sub/x.nfo")), "x");
        m_dialog->edtFileName->setText(QStringLiteral("*.txt"));
        QTest::keyClick(m_dialog->edtFileName, Qt::Key_Return);
        QCOMPARE(chosenFilter(*m_dialog), QStringLiteral("*.txt"));
        QCOMPARE(listed(*m_dialog), (QStringList{"sub", "readme.txt"}));
        showFolder(*m_dialog, path(QStringLiteral("sub")));
        QCOMPARE(chosenFilter(*m_dialog), QStringLiteral("*.txt"));
        QCOMPARE(listed(*m_dialog), (QStringList{"deeper", "notes.txt"}));

        // Another filter typed takes its place; a fixed one chosen ends it.
        m_dialog->edtFileName->setText(QStringLiteral("*.nfo *.txt"));
        QTest::keyClick(m_dialog->edtFileName, Qt::Key_Return);
        QCOMPARE(m_dialog->cbFileType->count(), kFilters.size() + 1);
        QCOMPARE(listed(*m_dialog), (QStringList{"deeper", "notes.txt", "x.nfo"}));
        QTest::keyClick(m_dialog->cbFileType, Qt::Key_Home);
        QCOMPARE(chosenFilter(*m_dialog), kFilters[0].caption);
        QCOMPARE(m_dialog->cbFileType->count(), kFilters.size());
        QCOMPARE(listed(*m_dialog), (QStringList{"deeper", "x.nfo"}));
        showFolder(*m_dialog, m_dir->path());
        QCOMPARE(listed(*m_dialog), (QStringList{"sub", "a.nfo", "b.diz", "caf�.nfo"}));
    }

    // Enter in the completion list opens at once: the name as typed when the list only offers
    // it, or the completion chosen in it.
    void oneEnterInTheCompletionListOpens_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("down");
        QTest::addColumn<QString>("opened");
        QTest::newRow("the name typed") << "a.nfo" << 0 << "a.nfo";
        QTest::newRow("a completion chosen") << "b" << 1 << "b.diz";
    }

    void oneEnterInTheCompletionListOpens()
    {
        QFETCH(QString, typed);
        QFETCH(int, down);
        QFETCH(QString, opened);
        m_dialog->edtFileName->setFocus();
        QTest::keyClicks(m_dialog->edtFileName, typed);
        QWidget* popup = m_dialog->edtFileName->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        // Keys reach the list while it is shown, as the keyboard's would.
        for (int i = 0; i < down; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_dialog->selectedFile(), QDir::toNativeSeparators(path(opened)));
    }

    void fullPathsAndHomeAreTakenAsTheyAre()
    {
        const QString elsewhere = QDir::cleanPath(path(QStringLiteral("sub/deeper/x.nfo")));
        m_dialog->edtFileName->setText(elsewhere);
        QTest::keyClick(m_dialog->edtFileName, Qt::Key_Return);
        QCOMPARE(m_dialog->selectedFile(), QDir::toNativeSeparators(elsewhere));

        m_dialog->show();
        m_dialog->edtFileName->setText(QStringLiteral("~"));
        QTest::keyClick(m_dialog->edtFileName, Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(QDir::homePath()));
    }

    // Where the last file was opened: its folder, its full path in the name box, and Enter opens
    // it again, whatever its bytes.
    void selectedFileIsOfferedAgain()
    {
        const QString latin1 = path(fileNames::fromNative("caf\xE9.nfo"));
        showFolder(*m_dialog, path(QStringLiteral("sub")));
        m_dialog->selectFile(latin1);
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(m_dir->path()));
        QCOMPARE(m_dialog->edtFileName->text(),
                 QDir::toNativeSeparators(fileNames::displayed(latin1)));
        QTest::keyClick(m_dialog->edtFileName, Qt::Key_Return);
        QCOMPARE(m_dialog->selectedFile(), QDir::toNativeSeparators(latin1));
    }

    void keysAndButtonsMoveThroughFolders()
    {
        QTreeView* list = m_dialog->lvFiles;
        list->setFocus();
        // Enter on a folder goes into it and leaves the dialog open.
        list->setCurrentIndex(rowShowing(*m_dialog, QStringLiteral("sub")));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(path(QStringLiteral("sub"))));
        QCOMPARE(listed(*m_dialog), QStringList{"deeper"});
        QVERIFY(m_dialog->tbtnBack->isEnabled());
        QVERIFY(!m_dialog->tbtnForward->isEnabled());

        // Backspace goes up, with the folder left current.
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(m_dir->path()));
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("sub"));

        // Back and forward retrace the steps.
        QTest::keyClick(list, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(path(QStringLiteral("sub"))));
        QVERIFY(m_dialog->tbtnForward->isEnabled());
        QTest::mouseClick(m_dialog->tbtnForward, Qt::LeftButton);
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(m_dir->path()));
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(folderOfTemp()));

        // The look-in box offers the folders above; a folder typed into it is shown, one that is
        // not there is said so and the folder stays.
        showFolder(*m_dialog, path(QStringLiteral("sub/deeper")));
        QComboBox* lookIn = m_dialog->cbLookIn;
        QCOMPARE(lookIn->itemText(0), QDir::toNativeSeparators(path(QStringLiteral("sub/deeper"))));
        QCOMPARE(lookIn->itemText(1), QDir::toNativeSeparators(path(QStringLiteral("sub"))));
        QCOMPARE(lookIn->itemText(lookIn->count() - 1), QDir::toNativeSeparators(QDir::rootPath()));
        lookIn->lineEdit()->setText(m_dir->path());
        QTest::keyClick(lookIn->lineEdit(), Qt::Key_Return);
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(m_dir->path()));
        lookIn->lineEdit()->setText(path(QStringLiteral("gone")));
        QTest::keyClick(lookIn->lineEdit(), Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(m_dir->path()));
        QVERIFY(m_dialog->lblStatus->isVisible());
        QVERIFY(m_dialog->lblStatus->text().contains(QStringLiteral("gone")));

        // Enter on a place goes there, and opens nothing of what the name box holds.
        m_dialog->edtFileName->setText(QStringLiteral("a.nfo"));
        QListWidget* places = m_dialog->lbPlaces;
        places->setCurrentItem(
            places->findItems(QStringLiteral("Computer"), Qt::MatchExactly).value(0));
        QVERIFY(places->currentItem());
        QTest::keyClick(places, Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(shownFolder(*m_dialog), QDir::toNativeSeparators(QDir::rootPath()));
    }

    void filterAndHiddenFilesChangeTheList()
    {
        chooseFilter(*m_dialog, QStringLiteral("All files (*.*)"));
        QCOMPARE(chosenFilter(*m_dialog), QStringLiteral("All files (*.*)"));
        QCOMPARE(listed(*m_dialog),
                 (QStringList{"sub", "a.nfo", "b.diz", "caf�.nfo", "readme.txt"}));
        QTest::keyClick(m_dialog->lvFiles, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(listed(*m_dialog),
                 (QStringList{"sub", ".hidden.nfo", "a.nfo", "b.diz", "caf�.nfo", "readme.txt"}));
    }

    void filesThatComeAndGoAreListed()
    {
        quellmir::test::writeFile(path(QStringLiteral("new.nfo")), "x");
        QTRY_VERIFY(listed(*m_dialog).contains(QStringLiteral("new.nfo")));
        QVERIFY(QFile::remove(path(QStringLiteral("a.nfo"))));
        QTRY_VERIFY(!listed(*m_dialog).contains(QStringLiteral("a.nfo")));
    }

    void folderThatCannotBeReadIsSaidSo()
    {
        showFolder(*m_dialog, path(QStringLiteral("gone")));
        QVERIFY(listed(*m_dialog).isEmpty());
        QVERIFY(m_dialog->lblStatus->isVisible());
        QVERIFY(m_dialog->lblStatus->text().startsWith(QStringLiteral("Cannot open folder ")));
        // A folder that can be read clears it.
        showFolder(*m_dialog, m_dir->path());
        QVERIFY(!m_dialog->lblStatus->isVisible());

        // One that may be read but not entered is no empty folder: it says why it is not listed.
        QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
        const QString closed = path(QStringLiteral("sub"));
        QCOMPARE(::chmod(QFile::encodeName(closed).constData(), 0444), 0);
        {
            const Unprivileged asNobody;
            if (!Unprivileged::permissionsBind())
                QSKIP("running as root, and the user nobody is not available");
            showFolder(*m_dialog, closed);
        }
        ::chmod(QFile::encodeName(closed).constData(), 0755);
        QVERIFY(listed(*m_dialog).isEmpty());
        QVERIFY(m_dialog->lblStatus->isVisible());
        QCOMPARE(m_dialog->lblStatus->text(),
                 QStringLiteral("Cannot open folder %1: %2")
                     .arg(QDir::toNativeSeparators(closed),
                          QString::fromLocal8Bit(std::strerror(EACCES))));
    }

    void nameBoxCompletesFromTheList()
    {
        QTest::keyClicks(m_dialog->edtFileName, QStringLiteral("ca"));
        QCompleter* completer = m_dialog->edtFileName->completer();
        QVERIFY(completer);
        QCOMPARE(completer->currentCompletion(), QStringLiteral("caf�.nfo"));
    }

private:
    QString folderOfTemp() const { return quellmir::folderOf(m_dir->path()); }
};

QUELLMIR_GUI_TEST(OpenDialogTest, PlainQt)

#include "OpenDialogTest.moc"
