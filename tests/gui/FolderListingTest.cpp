// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FolderListing.h"

#include "../core/Unprivileged.h"
#include "GuiTest.h"
#include "TestFiles.h"
#include "base/FileNames.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using quellmir::FolderEntry;
using quellmir::NamePatterns;
using quellmir::test::Unprivileged;
namespace fileNames = quellmir::fileNames;

class FolderListingTest : public QObject {
    Q_OBJECT

private slots:
    void listsEveryNameWithWhatItIs()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const std::string native = fileNames::toNative(folder);
        using quellmir::test::writeNativeFile;
        writeNativeFile(native + "/a.nfo", "abc");
        writeNativeFile(native + "/caf\xE9.nfo", "x");
        writeNativeFile(native + "/.hidden.nfo", "x");
        QVERIFY(QDir(folder).mkdir(QStringLiteral("sub")));
        QCOMPARE(::mkfifo((native + "/fifo").c_str(), 0600), 0);
        QCOMPARE(::symlink("sub", (native + "/to-sub").c_str()), 0);
        QCOMPARE(::symlink("nowhere", (native + "/dangling").c_str()), 0);

        const quellmir::FolderListing listing = quellmir::listFolder(folder);
        QVERIFY(listing.error.isEmpty());
        std::map<std::string, FolderEntry> byName;
        for (const FolderEntry& entry : listing.entries)
            byName[fileNames::toNative(entry.name)] = entry;
        QCOMPARE(byName.size(), std::size_t{7});

        struct Expected {
            const char* name;
            FolderEntry::Kind kind;
            qint64 size;
            bool hidden;
        };
        const Expected expected[] = {
            {"a.nfo", FolderEntry::Kind::File, 3, false},
            {"caf\xE9.nfo", FolderEntry::Kind::File, 1, false},
            {".hidden.nfo", FolderEntry::Kind::File, 1, true},
            {"sub", FolderEntry::Kind::Folder, 0, false},
            {"to-sub", FolderEntry::Kind::Folder, 0, false},
            {"fifo", FolderEntry::Kind::Other, 0, false},
            // A link to nothing is listed as itself, to be refused when opened.
            {"dangling", FolderEntry::Kind::File, qint64(std::string("nowhere").size()), false},
        };
        for (const Expected& entry : expected) {
            QVERIFY2(byName.count(entry.name), entry.name);
            const FolderEntry& found = byName[entry.name];
            QCOMPARE(found.kind, entry.kind);
            QCOMPARE(found.size, entry.size);
            QCOMPARE(found.hidden, entry.hidden);
            QVERIFY(found.modified.isValid());
        }
        QVERIFY(quellmir::isFolder(quellmir::joinPath(folder, QStringLiteral("to-sub"))));
        QVERIFY(!quellmir::isFolder(quellmir::joinPath(folder, QStringLiteral("fifo"))));
        // Qt cannot spell the Latin-1 name, so it could not remove the folder itself.
        std::filesystem::remove_all(native);
    }

    void folderThatCannotBeReadSaysWhy()
    {
        QTemporaryDir dir;
        const quellmir::FolderListing listing =
            quellmir::listFolder(dir.filePath(QStringLiteral("gone")));
        QVERIFY(listing.entries.empty());
        QCOMPARE(listing.error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    }

    void folderThatCannotBeEnteredOrReadSaysWhy_data()
    {
        QTest::addColumn<int>("mode");
        // Its names could be read, but nothing about them, and none of them opened.
        QTest::newRow("read, not enter") << 0444;
        QTest::newRow("enter, not read") << 0111;
        QTest::newRow("neither") << 0;
    }

    void folderThatCannotBeEnteredOrReadSaysWhy()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        // The user nobody may pass through the temporary folder, as through any other.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("closed"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("closed")));
        quellmir::test::writeNativeFile(fileNames::toNative(folder) + "/a.nfo", "abc");
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
        quellmir::FolderListing listing;
        {
            const Unprivileged asNobody;
            if (!Unprivileged::permissionsBind())
                QSKIP("running as root, and the user nobody is not available");
            listing = quellmir::listFolder(folder);
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QVERIFY(listing.entries.empty());
        QCOMPARE(listing.error, QString::fromLocal8Bit(std::strerror(EACCES)));
    }

    void pathsSplitAndJoin_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << "/art/pic.nfo"
                              << "/art"
                              << "pic.nfo";
        QTest::newRow("at the root") << "/pic.nfo"
                                     << "/"
                                     << "pic.nfo";
        QTest::newRow("the root") << "/"
                                  << "/" << QString();
        QTest::newRow("held byte") << QString("/caf%1/x.nfo").arg(QChar(0xDCE9))
                                   << QString("/caf%1").arg(QChar(0xDCE9)) << "x.nfo";
    }

    void pathsSplitAndJoin()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QCOMPARE(quellmir::folderOf(path), folder);
        QCOMPARE(quellmir::nameOf(path), name);
        if (!name.isEmpty())
            QCOMPARE(quellmir::joinPath(folder, name), path);
    }

    void patternsMatchWholeNamesCaseAside_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        const QStringList art{"*.nfo", "*.diz"};
        QTest::newRow("nfo") << art << "a.nfo" << true;
        QTest::newRow("upper case") << art << "SHOUT.NFO" << true;
        QTest::newRow("second pattern") << art << "file_id.diz" << true;
        QTest::newRow("not at the end") << art << "a.nfo.txt" << false;
        QTest::newRow("other type") << art << "notes.txt" << false;
        QTest::newRow("held byte") << art << QString("caf%1.nfo").arg(QChar(0xDCE9)) << true;
        QTest::newRow("held byte is one character")
            << QStringList{"caf?.nfo"} << QString("caf%1.nfo").arg(QChar(0xDCE9)) << true;
        QTest::newRow("every file") << QStringList{"*"} << "README" << true;
        QTest::newRow("every dotted file") << QStringList{"*"} << ".hidden" << true;
        QTest::newRow("no patterns") << QStringList{} << "anything" << true;
    }

    void patternsMatchWholeNamesCaseAside()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(NamePatterns(patterns).matches(name), matches);
    }
};

QUELLMIR_GUI_TEST(FolderListingTest, PlainQt)

#include "FolderListingTest.moc"
