// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTest.h"
#include "UrlRecorder.h"
#include "ViewImages.h"
#include "settings/ColorChooser.h"
#include "settings/TdlgSettings.h"
#include "shell/TfmMain.h"
#include "view/TextView.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <memory>

using quellmir::ColorChooser;
using quellmir::TdlgSettings;
using quellmir::TfmMain;

namespace {

// Presses a button as a screen reader does, through its accessible action.
void pressAccessibly(QWidget* button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Closes every modal window that opens, noting the class and name of the last.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') +
                       modal->objectName();
                modal->close();
            }
        });
        m_poll.start(10);
    }
    QString seen;

private:
    QTimer m_poll;
};

} // namespace

class KeyboardReachTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    std::unique_ptr<TfmMain> activeWindow()
    {
        auto window = std::make_unique<TfmMain>(QStringList{},
                                                m_dir->filePath(QStringLiteral("Quellmir.ini")));
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void toolbarButtonsAreNamedAndAnswerAPressAtOnce()
    {
        auto window = activeWindow();
        QVERIFY(window);
        const std::pair<QToolButton*, const char*> buttons[] = {
            {window->tbtnOpen, "Open"},         {window->tbtnFind, "Find"},
            {window->tbtnSettings, "Settings"}, {window->tbtnAbout, "About"},
            {window->tbtnExit, "Close"},
        };
        for (const auto& [button, name] : buttons) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(name));
        }
        // The About box opens after the press has returned, not inside it.
        ModalCloser closer;
        pressAccessibly(window->tbtnAbout);
        QVERIFY(closer.seen.isEmpty());
        QTRY_VERIFY(closer.seen.startsWith(QStringLiteral("QMessageBox")));
    }

    void colourButtonAnswersAPressAtOnce()
    {
        TdlgSettings dialog;
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        {
            ModalCloser closer;
            pressAccessibly(dialog.sbtnBackgrnd);
            QVERIFY(closer.seen.isEmpty());
            QTRY_COMPARE(closer.seen, QStringLiteral("quellmir::ColorChooser dlgChangeColor"));
        }
        // From the keyboard: Tab to the button, Space opens the chooser.
        dialog.sbtnTextColor->setFocus(Qt::TabFocusReason);
        bool chooserShown = false;
        QTimer::singleShot(0, dialog.dlgChangeColor, [&] {
            chooserShown = dialog.dlgChangeColor->isVisible();
            dialog.dlgChangeColor->reject();
        });
        QTest::keyClick(dialog.sbtnTextColor, Qt::Key_Space);
        QVERIFY(chooserShown);
        // Enter there is OK, as on any control but Cancel.
        QTest::keyClick(dialog.sbtnTextColor, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void altDownOpensTheRecentFiles()
    {
        auto window = activeWindow();
        QVERIFY(window);
        QMenu* shown = nullptr;
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (shown)
                shown->close();
        });
        QTest::keyClick(window->mmText, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(shown, window->tbtnOpen->menu());
        // The caret stayed where it was.
        QCOMPARE(window->mmText->buffer().caret(), std::size_t(0));
    }

    void caretShowsWhileTheViewHasTheFocus()
    {
        auto window = activeWindow();
        QVERIFY(window);
        quellmir::TextView& view = *window->mmText;
        view.setText("    ");
        view.setSelStart(2);
        QTRY_VERIFY(view.hasFocus());
        const QSize cell = view.cellSize().toSize();
        // The bar on the left edge of the caret's cell inverts the black background.
        const QPoint bar(2 * cell.width(), cell.height() / 2);
        QCOMPARE(quellmir::test::renderViewport(view).pixel(bar), qRgb(255, 255, 255));
        QCOMPARE(quellmir::test::renderViewport(view).pixel(bar + QPoint(cell.width() / 2, 0)),
                 qRgb(0, 0, 0));
        view.clearFocus();
        QCOMPARE(quellmir::test::renderViewport(view).pixel(bar), qRgb(0, 0, 0));
    }

    void enterOpensTheAddressAtTheCaret()
    {
        auto window = activeWindow();
        QVERIFY(window);
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        window->mmText->setText("see www.a.org now\r\nplain text");
        QWidget* view = window->mmText;
        struct Case {
            std::size_t start;
            std::size_t length;
            int opened; // addresses opened in all, after Enter
        };
        // On the address, just after it, a selection starting in it; then plain text and a
        // blank before the address open nothing.
        const Case cases[] = {{6, 0, 1}, {13, 0, 2}, {4, 5, 3}, {21, 0, 3}, {3, 0, 3}};
        for (const Case& c : cases) {
            window->mmText->setSelStart(c.start);
            window->mmText->setSelLength(c.length);
            QTest::keyClick(view, Qt::Key_Return);
            QCOMPARE(recorder.opened.size(), c.opened);
        }
        QCOMPARE(recorder.opened.first(), QUrl(QStringLiteral("http://www.a.org")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
};

QUELLMIR_GUI_TEST(KeyboardReachTest, ProgramWithSafetyNet)

#include "KeyboardReachTest.moc"
