// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTest.h"
#include "shell/TfmMain.h"

#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

using quellmir::TfmMain;

// What a start costs before the window's first frame. A program of its own: a test that ran
// before it in the same process could have loaded what this one looks for.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // The toolbar's drawings and the program's icon are shown without Qt's picture plugins
    // (SVG and the like), whose loading takes longer than drawing the rest of the window.
    void firstFrameLoadsNoPicturePlugin()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the process's mapped libraries from /proc");
#else
        QTemporaryDir settingsDir;
        TfmMain window({}, settingsDir.filePath(QStringLiteral("Quellmir.ini")));
        window.show();
        // The whole window painted, toolbar pictures and all, without running the event loop
        // into what the program does after its first frame.
        const QPixmap frame = window.grab();
        QVERIFY(!frame.isNull());

        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Gui"));
        for (const char* folder : {"/iconengines/", "/imageformats/"})
            QVERIFY2(!mapped.contains(folder), folder);
#endif
    }
};

QUELLMIR_GUI_TEST(StartupTest, Program)

#include "StartupTest.moc"
