// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/FileNames.h"

#include "GuiTest.h"

#include <QTest>
#include <random>

namespace fileNames = quellmir::fileNames;

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void namesShowAsTheirCharactersAndGiveTheirBytesBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("plain");
        QTest::newRow("ASCII") << QByteArray("a.nfo") << QStringLiteral("a.nfo") << true;
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9.nfo") << QStringLiteral("café.nfo")
                               << true;
        QTest::newRow("beyond the BMP")
            << QByteArray("\xF0\x9F\x8E\xA8.nfo") << QStringLiteral("🎨.nfo") << true;
        QTest::newRow("Latin-1") << QByteArray("caf\xE9.nfo") << QStringLiteral("caf�.nfo")
                                 << false;
        QTest::newRow("code page 437")
            << QByteArray("\x82t\x82.diz") << QStringLiteral("�t�.diz") << false;
        QTest::newRow("cut at the end") << QByteArray("a\xC3") << QStringLiteral("a�") << false;
        QTest::newRow("lead without continuation")
            << QByteArray("\xE2\x82x") << QStringLiteral("��x") << false;
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QStringLiteral("��") << false;
        QTest::newRow("encoded surrogate")
            << QByteArray("\xED\xA0\x80") << QStringLiteral("���") << false;
        QTest::newRow("past U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("����") << false;
        QTest::newRow("stray continuation")
            << QByteArray("\x80\xBF") << QStringLiteral("��") << false;
        QTest::newRow("replacement character itself")
            << QByteArray("\xEF\xBF\xBD") << QStringLiteral("�") << true;
    }

    void namesShowAsTheirCharactersAndGiveTheirBytesBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(bool, plain);
        const QString name = fileNames::fromNative(bytes.toStdString());
        QCOMPARE(QByteArray::fromStdString(fileNames::toNative(name)), bytes);
        QCOMPARE(fileNames::displayed(name), shown);
        QCOMPARE(fileNames::isPlain(name), plain);
        // A plain name is what Qt makes of the bytes, so Qt's file classes reach the same file.
        if (plain)
            QCOMPARE(name, QString::fromUtf8(bytes));
    }

    void anyBytesComeBackWhole()
    {
        std::mt19937 random(1);
        std::uniform_int_distribution<int> byte(1, 255);
        for (int round = 0; round < 2000; ++round) {
            std::string bytes(static_cast<std::size_t>(round % 13 + 1), '\0');
            for (char& b : bytes)
                b = static_cast<char>(byte(random));
            QCOMPARE(fileNames::toNative(fileNames::fromNative(bytes)), bytes);
        }
    }
};

QUELLMIR_GUI_TEST(FileNamesTest, PlainQt)

#include "FileNamesTest.moc"
