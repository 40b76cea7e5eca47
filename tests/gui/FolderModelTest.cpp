// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FolderModel.h"

#include "GuiTest.h"
#include "TestFiles.h"
#include "base/FileNames.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using quellmir::FolderModel;
namespace fileNames = quellmir::fileNames;

namespace {

// The column's texts, row by row.
QStringList column(const FolderModel& model, int column = FolderModel::Name)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

} // namespace

class FolderModelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        const std::pair<const char*, const char*> files[] = {
            {"a10.nfo", "1234567890"}, {"a2.nfo", "12"},        {"B.diz", "123"},
            {"notes.txt", "1"},        {"caf\xE9.nfo", "1234"}, {".hidden.nfo", "1"},
        };
        for (const auto& [name, bytes] : files)
            quellmir::test::writeNativeFile(fileNames::toNative(m_dir.path()) + "/" + name, bytes);
        QDir(m_dir.path()).mkdir(QStringLiteral("zeta"));
        QDir(m_dir.path()).mkdir(QStringLiteral("Alpha"));
    }

    void foldersFirstThenFilesAsAFileManagerOrdersThem()
    {
        FolderModel model;
        QVERIFY(model.setFolder(m_dir.path()).isEmpty());
        QCOMPARE(column(model), (QStringList{"Alpha", "zeta", "a2.nfo", "a10.nfo", "B.diz",
                                             "caf�.nfo", "notes.txt"}));
        QCOMPARE(column(model, FolderModel::Type),
                 (QStringList{"Folder", "Folder", "nfo File", "nfo File", "diz File", "nfo File",
                              "txt File"}));
        // Each row opens its very file.
        const int row = model.rowShown(QStringLiteral("caf�.nfo"));
        QVERIFY(row >= 0);
        QCOMPARE(QByteArray::fromStdString(fileNames::toNative(model.filePath(row))),
                 QByteArray::fromStdString(fileNames::toNative(m_dir.path()) + "/caf\xE9.nfo"));
    }

    void patternsPickFilesAndKeepFolders()
    {
        FolderModel model;
        model.setNamePatterns({QStringLiteral("*.nfo")});
        model.setFolder(m_dir.path());
        QCOMPARE(column(model), (QStringList{"Alpha", "zeta", "a2.nfo", "a10.nfo", "caf�.nfo"}));
        model.setShowHidden(true);
        QCOMPARE(column(model),
                 (QStringList{"Alpha", "zeta", ".hidden.nfo", "a2.nfo", "a10.nfo", "caf�.nfo"}));
    }

    void sortsByAnyColumnWithFoldersFirst_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("name, descending")
            << int(FolderModel::Name) << int(Qt::DescendingOrder)
            << QStringList{"zeta", "Alpha", "notes.txt", "caf�.nfo", "B.diz", "a10.nfo", "a2.nfo"};
        QTest::newRow("size") << int(FolderModel::Size) << int(Qt::AscendingOrder)
                              << QStringList{"Alpha", "zeta",     "notes.txt", "a2.nfo",
                                             "B.diz", "caf�.nfo", "a10.nfo"};
        QTest::newRow("size, descending")
            << int(FolderModel::Size) << int(Qt::DescendingOrder)
            << QStringList{"zeta", "Alpha", "a10.nfo", "caf�.nfo", "B.diz", "a2.nfo", "notes.txt"};
        QTest::newRow("type") << int(FolderModel::Type) << int(Qt::AscendingOrder)
                              << QStringList{"Alpha",   "zeta",     "B.diz",    "a2.nfo",
                                             "a10.nfo", "caf�.nfo", "notes.txt"};
    }

    void sortsByAnyColumnWithFoldersFirst()
    {
        QFETCH(int, sortColumn);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        FolderModel model;
        model.setFolder(m_dir.path());
        model.sort(sortColumn, Qt::SortOrder(order));
        QCOMPARE(column(model), names);
    }

    void namesShownAlikeAreNotGuessedBetween()
    {
        QTemporaryDir dir;
        for (const char* name : {"caf\xE9.nfo", "caf\xE8.nfo"})
            quellmir::test::writeNativeFile(fileNames::toNative(dir.path()) + "/" + name, "x");
        FolderModel model;
        model.setFolder(dir.path());
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rowShown(QStringLiteral("caf�.nfo")), -1);
        QVERIFY(model.rowOf(fileNames::fromNative("caf\xE8.nfo")) >= 0);
    }
};

QUELLMIR_GUI_TEST(FolderModelTest, PlainQt)

#include "FolderModelTest.moc"
