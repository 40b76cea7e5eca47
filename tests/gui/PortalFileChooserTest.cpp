// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTest.h"
#include "shell/FileChooser.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using quellmir::FileChooser;

// The desktop portal's chooser as export's save dialog, against the fake portal of the end-to-end
// tests on the private session bus this test runs on (dbus-run-session).
class PortalFileChooserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "no session bus");
        QVERIFY(m_dir.isValid());
        m_portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_portal.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(QUELLMIR_SOURCE_DIR "/tests/e2e/fake-portal.py"), m_dir.path()});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir.filePath(QStringLiteral("ready"))), 10000);
    }

    void cleanupTestCase()
    {
        m_portal.kill();
        m_portal.waitForFinished();
    }

    // The folder goes as its bytes and the file comes back as its bytes, both named in Latin-1;
    // the filters are Qt's filter strings, and the one in use when the file was chosen is given
    // back.
    void saveTakesAndGivesNamesAsBytes()
    {
        const std::string folder = m_dir.path().toStdString() + "/caf\xE9";
        answer("file://" + m_dir.path().toUtf8() + "/caf%E9/out%E9.svg 2");
        const QStringList filters = {QStringLiteral("PNG image (*.png)"),
                                     QStringLiteral("PNG image, twice the size (*.png)"),
                                     QStringLiteral("HTML page (*.html *.htm)")};
        QString selected = filters[1];
        const std::optional<std::string> chosen =
            quellmir::chooseSaveFile(nullptr, QStringLiteral("Export"), folder + "/art.nfo",
                                     QStringLiteral("art.png"), filters, &selected);
        QVERIFY(chosen.has_value());
        QCOMPARE(QByteArray::fromStdString(*chosen),
                 QByteArray::fromStdString(folder + "/out\xE9.svg"));
        QCOMPARE(selected, filters[2]);

        const QStringList call = lastCall();
        QVERIFY(call.contains(QStringLiteral("method=SaveFile")));
        QVERIFY(call.contains(QStringLiteral("title=Export")));
        QVERIFY(call.contains(QStringLiteral("modal=true")));
        QVERIFY(call.contains(QStringLiteral("current_name=art.png")));
        QVERIFY(call.contains(QStringLiteral("current_folder=") + m_dir.path() +
                              QStringLiteral("/caf%E9")));
        QVERIFY(call.contains(
            QStringLiteral("filters=PNG image (*.png):*.png|PNG image, twice the "
                           "size (*.png):*.png|HTML page (*.html *.htm):*.html,*.htm")));
        QVERIFY(call.contains(
            QStringLiteral("current_filter=PNG image, twice the size (*.png):*.png")));
    }

    // A cancel is the user's answer; an error reply means there is no chooser to ask, so the
    // caller shows its own dialog.
    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("outcome");
        QTest::newRow("cancelled") << QByteArray("cancel") << int(FileChooser::Outcome::Cancelled);
        QTest::newRow("error reply")
            << QByteArray("error") << int(FileChooser::Outcome::NotOffered);
        QTest::newRow("a URL that names no local file")
            << QByteArray("https://example.org/a.nfo") << int(FileChooser::Outcome::Cancelled);
    }

    void outcomes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, outcome);
        this->answer(answer);
        FileChooser::Request request;
        request.caption = QStringLiteral("Open");
        request.filters = {{QStringLiteral("All files (*.*)"), {QStringLiteral("*.*")}}};
        const FileChooser::Answer got = FileChooser::open(nullptr, request);
        QCOMPARE(int(got.outcome), outcome);
        QVERIFY(got.file.empty());
        QVERIFY(lastCall().contains(QStringLiteral("method=OpenFile")));
    }

    // Outside a sandbox the portal is asked only where it says it has a file chooser; inside a
    // Snap (or Flatpak) sandbox, where our own dialog would see only the sandbox, always.
    void sandboxAsksAlways_data()
    {
        QTest::addColumn<bool>("snap");
        QTest::addColumn<int>("outcome");
        QTest::newRow("outside") << false << int(FileChooser::Outcome::NotOffered);
        QTest::newRow("in a Snap") << true << int(FileChooser::Outcome::Chosen);
    }

    void sandboxAsksAlways()
    {
        QFETCH(bool, snap);
        QFETCH(int, outcome);
        QFile noVersion(m_dir.filePath(QStringLiteral("no-version")));
        QVERIFY(noVersion.open(QIODevice::WriteOnly));
        if (snap)
            qputenv("SNAP", "/snap/quellmir/1");
        answer("file:///tmp/a.nfo");
        const QStringList before = lastCall();
        FileChooser::Request request;
        request.caption = QStringLiteral("Open");
        const FileChooser::Answer got = FileChooser::open(nullptr, request);
        qunsetenv("SNAP");
        noVersion.remove();
        QCOMPARE(int(got.outcome), outcome);
        QCOMPARE(lastCall() != before, snap);
    }

private:
    void answer(const QByteArray& text)
    {
        QFile file(m_dir.filePath(QStringLiteral("answer")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text + '\n');
    }

    // The fake's record of the last call it took.
    QStringList lastCall() const
    {
        int last = 0;
        while (QFile::exists(m_dir.filePath(QStringLiteral("call-%1").arg(last + 1))))
            ++last;
        QFile file(m_dir.filePath(QStringLiteral("call-%1").arg(last)));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }

    QTemporaryDir m_dir;
    QProcess m_portal;
};

QUELLMIR_GUI_TEST(PortalFileChooserTest, PlainQt)

#include "PortalFileChooserTest.moc"
