/*
 * Drives the settings dialog as a user would, by mouse, keys and window closing, and checks its
 * look, its answers and what the main window does with its values. The first tests build a bare
 * dialog on the stack; the later ones start a main window on an empty settings folder and reach
 * the dialog through its Settings button. Modal windows are handled in callbacks while the click
 * that opened them is still running. An in-memory association backend, registered before each
 * test, logs the calls made to it, so that the order of queries and changes can be compared as a
 * list of strings.
 */
#include "settings/TdlgSettings.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "settings/Associations.h"
#include "settings/ColorChooser.h"
#include "settings/ColorGrid.h"
#include "settings/ColorSwatch.h"
#include "shell/TfmMain.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

using quellmir::ColorChooser;
using quellmir::ColorGrid;
using quellmir::ColorSwatch;
using quellmir::TdlgSettings;
using quellmir::TfmMain;
using quellmir::test::ModalWatcher;

namespace {

// The association state in memory; every call is recorded as "is .nfo", "make .diz",
// "remove .nfo" and so on.
class RecordingBackend : public quellmir::AssociationBackend {
public:
    // Tests write to this map directly to set the starting state; such a write leaves no entry in
    // calls.
    std::map<std::string, bool> associated{{".nfo", false}, {".diz", false}};
    // Queries are logged as well as changes, and the list grows until a test clears it. A test
    // that wants only the calls made by OK must clear it after the dialog has been filled.
    QStringList calls;
    // Runs when a call arrives, before it is answered; it may throw, as a refusing registry does.
    std::function<void(const QString& call)> onCall;

    // An extension that is not in the map reads as not associated, and operator[] adds it with
    // false.
    bool isAssociated(const std::string& extension) override
    {
        record("is", extension);
        return associated[extension];
    }
    // The state changes only after record() returns. When onCall throws, the call is in the log
    // but the association stays as it was, like a write that was refused.
    void makeAssociation(const std::string& extension) override
    {
        record("make", extension);
        associated[extension] = true;
    }
    void removeAssociation(const std::string& extension) override
    {
        record("remove", extension);
        associated[extension] = false;
    }

private:
    void record(const char* verb, const std::string& extension)
    {
        const QString call =
            QStringLiteral("%1 %2").arg(QLatin1String(verb), QString::fromStdString(extension));
        // Logged before the hook runs, so a call that ends in an exception still appears as the
        // last entry. The tests of failing associations depend on this order.
        calls.append(call);
        if (onCall)
            onCall(call);
    }
};

// Clicks a colour button and lets `answer` handle the colour chooser; left open, it is cancelled.
void pickWith(QToolButton* button, const std::function<void(ColorChooser&)>& answer)
{
    // The watcher has to exist before the click, because the chooser is opened and answered before
    // mouseClick returns. The cast passes over modal windows of other kinds.
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* chooser = qobject_cast<ColorChooser*>(modal))
            answer(*chooser);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // A failed comparison ends only this helper, not the calling test function, which runs on
    // although it is already marked as failed.
    QCOMPARE(watcher.modalCount(), 1);
}

// QWidget has no common text property, so the known classes are tried in turn. Mnemonic ampersands
// are kept, as in "&Text". Panels, swatches and tool buttons fall through to an empty string,
// which is what their rows in the table expect.
QString textOf(const QWidget* widget)
{
    if (auto* box = qobject_cast<const QCheckBox*>(widget))
        return box->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

} // namespace

// The folder and the backend are shared by the test functions and renewed by init() before each
// function and data row. Main windows are locals of the test functions, so they are destroyed
// before cleanup() unregisters the backend.
class TdlgSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Registered by address, so it must stay this one object; init() assigns a fresh value into it
    // instead of replacing it.
    RecordingBackend m_backend;

    // Valid only after init(), and different for each test, since every run gets a folder of its
    // own.
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("Quellmir.ini")); }

    // A main window on a fresh settings folder: the defaults of a first start.
    std::unique_ptr<TfmMain> startWindow()
    {
        auto window = std::make_unique<TfmMain>(QStringList{}, settingsPath());
        window->show();
        // Only a warning, because QVERIFY contains a plain return and cannot be used in a function
        // that returns a value.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("The main window was not exposed");
        return window;
    }

    // Clicks "&Settings"; `act` gets the open dialog and closes it as the user would, or leaves it
    // open to have it cancelled. Returns how many times the dialog was shown; the message boxes
    // seen meanwhile are left in m_boxes.
    int openSettings(TfmMain& window, const std::function<void(TdlgSettings&)>& act)
    {
        // Counts settings dialogs only; a message box is not counted but does end up in m_boxes.
        // An error before the dialog appears therefore gives 0 here with one entry there. A check
        // that fails inside `act` leaves just the lambda, and the dialog is then cancelled like
        // any other left open.
        int shown = 0;
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TdlgSettings*>(modal)) {
                ++shown;
                act(*dialog);
            }
        });
        QTest::mouseClick(window.tbtnSettings, Qt::LeftButton);
        // Replaced on each call, so the boxes of an earlier opening have to be checked before the
        // next one.
        m_boxes = watcher.boxes();
        return shown;
    }

    // As "caption|text".
    QStringList m_boxes;

private slots:
    void init()
    {
        // The folder of the previous test is deleted when the new one takes its place.
        m_dir = std::make_unique<QTemporaryDir>();
        // Clears the log, the states and above all onCall: a hook left by an earlier test may hold
        // references to that test's local variables, which no longer exist.
        m_backend = RecordingBackend();
        quellmir::setAssociationBackend(&m_backend);
    }

    // Qt Test calls this after each function and data row, also when a check failed, so m_backend
    // does not stay registered beyond the test that used it.
    void cleanup() { quellmir::setAssociationBackend(nullptr); }

    // --- The form -------------------------------------------------------------------------

    void componentsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        // Width and height -1: as the text needs.
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The component's object name is also the row's label, so a failure report says which
        // component is wrong. Positions are relative to the parent named in the second argument.
        auto row = [](const char* name, const char* parent, QRect geometry, const char* text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                                << geometry << QString::fromUtf8(text);
        };
        row("pnlTop", "dlgSettings", {0, 0, 402, 49}, "");
        row("imgLogo", "pnlTop", {14, 8, 32, 32}, "");
        row("lblSettings", "pnlTop", {60, 8, -1, -1}, "User settings");
        // The one text with a fixed width and a free height: it may wrap within 319 pixels, so it
        // is measured by height below.
        row("lblInfo", "pnlTop", {68, 24, 319, -1},
            "If U don't understand something then U must not call yourself \"user\"");
        row("bvlTop", "dlgSettings", {0, 49, 402, 8}, "");
        row("gbAssociations", "dlgSettings", {8, 59, 177, 89}, " File associations ");
        row("chbAssociate", "gbAssociations", {16, 25, -1, -1}, "Associate with \".&nfo\" files");
        row("chbDiz", "gbAssociations", {16, 55, -1, -1}, "Associate with \".&diz\" files");
        row("gbMain", "dlgSettings", {200, 59, 193, 150}, " Other ");
        row("chbLarge", "gbMain", {16, 22, -1, -1}, "S&how large text");
        row("chbIcons", "gbMain", {16, 46, -1, -1}, "&Use large icons");
        row("chbWinPos", "gbMain", {16, 70, -1, -1}, "&Save window position and size");
        row("chbCopy", "gbMain", {16, 95, -1, -1}, "&Copy to clipboard on select");
        row("chbEsc", "gbMain", {16, 120, -1, -1}, "&Exit when ESC is pressed");
        row("gbColors", "dlgSettings", {8, 155, 177, 89}, " Colors ");
        row("lblText", "gbColors", {16, 27, -1, -1}, "&Text");
        row("shpTextColor", "gbColors", {88, 23, 33, 21}, "");
        row("sbtnTextColor", "gbColors", {128, 23, 25, 21}, "");
        row("lblBackgrnd", "gbColors", {16, 57, -1, -1}, "&Background");
        row("shpBackground", "gbColors", {88, 53, 33, 21}, "");
        row("sbtnBackgrnd", "gbColors", {128, 53, 25, 21}, "");
        row("btnOK", "dlgSettings", {208, 219, 83, 25}, "OK");
        row("btnCancel", "dlgSettings", {304, 219, 81, 25}, "Cancel");
    }

    void componentsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        TdlgSettings dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Found by object name at any depth, so the parent has to be compared separately; a
        // component moved into another group would still be found.
        auto* widget = dialog.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), geometry.topLeft());
        if (geometry.width() >= 0)
            QCOMPARE(widget->width(), geometry.width());
        if (geometry.height() >= 0)
            QCOMPARE(widget->height(), geometry.height());
        QCOMPARE(textOf(widget), text);
        // Nothing the user reads is cut off: a text has the room it needs, inside its group's frame
        // and, beside a swatch, before it.
        if (text.isEmpty() || qobject_cast<QGroupBox*>(widget))
            return;
        // At a fixed width the size hint says nothing about wrapped text, so the label must be as
        // high as its text needs at that width. The other texts must be at least as wide as their
        // hint.
        if (widget == dialog.lblInfo)
            QVERIFY(widget->height() >= widget->heightForWidth(widget->width()));
        else
            QVERIFY(widget->width() >= widget->sizeHint().width());
        const QWidget* holder = widget->parentWidget();
        // The limit on the right. A label in the colour group must end before x = 88, where both
        // swatches start; other children of a group stop 2 pixels short of its width, so at 191 in
        // the 193 wide gbMain; children of the panel or the dialog may use the full width.
        const int right = holder == dialog.gbColors && qobject_cast<QLabel*>(widget)
                              ? dialog.shpTextColor->x()
                              : holder->width() - (qobject_cast<const QGroupBox*>(holder) ? 2 : 0);
        // QRect::right() is the last column inside the widget, x + width - 1. A label at 16 that
        // is 72 wide ends in column 87 and passes against 88; one pixel more would fail.
        QVERIFY(widget->geometry().right() < right);
        QVERIFY(widget->geometry().bottom() < holder->height());
    }

    void formIsAFixedDialog()
    {
        // Never shown here, so these properties have to hold from construction on, and the last
        // visibility check proves that the constructor does not show the form by itself.
        TdlgSettings dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(dialog.size(), QSize(402, 253));
        // Equal minimum and maximum sizes are what keeps the user from resizing it.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(dialog.btnOK->isDefault());
        QVERIFY(!dialog.btnCancel->isDefault());
        QVERIFY(!dialog.isVisible());
        // The colour buttons and swatches never take the focus.
        QCOMPARE(dialog.sbtnTextColor->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog.sbtnBackgrnd->focusPolicy(), Qt::NoFocus);
        QVERIFY(dialog.sbtnTextColor->text().isEmpty());
    }

    void headerBevelAndSwatchesAsDrawn()
    {
        TdlgSettings dialog;
        dialog.shpTextColor->setColor(QColor(255, 0, 0));
        dialog.shpBackground->setColor(QColor(0, 0, 128));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // Takes a point in dialog coordinates and reads the grabbed image, which is in device
        // pixels. At a ratio of 2 the point (395, 3) is read at (790, 6).
        auto at = [&](QPoint point) {
            return image.pixelColor((QPointF(point) * ratio).toPoint());
        };
        // The white band, right of the texts and in the corner under the logo.
        QCOMPARE(at({395, 3}), QColor(Qt::white));
        QCOMPARE(at({5, 45}), QColor(Qt::white));
        // The bevel's line along the band's lower edge, darker than the face below it.
        const QColor face = at({5, 54});
        // The panel covers rows 0 to 48, so row 49 is the first one of the bevel. The face colour
        // was sampled five rows further down, still inside the bevel's 8 rows and left of the
        // first group.
        QVERIFY(at({200, 49}).lightness() < face.lightness());
        QCOMPARE(face, dialog.palette().color(QPalette::Window));
        // A swatch: a black outline around its colour.
        const QPoint text = dialog.gbColors->pos() + dialog.shpTextColor->pos();
        // Swatch positions are relative to the group, hence the sum: (8, 155) + (88, 23) gives
        // (96, 178). The swatch is 33 x 21, so an offset of (32, 20) is its last pixel, and (1, 1)
        // is the first one inside a one pixel outline.
        QCOMPARE(at(text), QColor(Qt::black));
        QCOMPARE(at(text + QPoint(32, 20)), QColor(Qt::black));
        QCOMPARE(at(text + QPoint(1, 1)), QColor(255, 0, 0));
        QCOMPARE(at(text + QPoint(16, 10)), QColor(255, 0, 0));
        const QPoint background = dialog.gbColors->pos() + dialog.shpBackground->pos();
        QCOMPARE(at(background + QPoint(16, 10)), QColor(0, 0, 128));
    }

    void logoAndColourButtonsShowTheirPictures()
    {
        TdlgSettings dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // The logo sits on the band with white where the drawing is transparent.
        const QRect logo((QPointF(dialog.imgLogo->pos()) * ratio).toPoint(), QSize(32, 32) * ratio);
        int drawn = 0;
        for (int y = logo.top(); y <= logo.bottom(); ++y) {
            for (int x = logo.left(); x <= logo.right(); ++x)
                drawn += image.pixelColor(x, y) != QColor(Qt::white);
        }
        // More than a tenth of the area must differ from white, so at a ratio of 1 at least 103 of
        // the 1024 pixels. A logo that failed to load would leave the band white and count 0.
        QVERIFY(drawn > logo.width() * logo.height() / 10);
        QCOMPARE(image.pixelColor(logo.topLeft()), QColor(Qt::white));

        for (const QToolButton* button : {dialog.sbtnTextColor, dialog.sbtnBackgrnd}) {
            QCOMPARE(button->iconSize(), QSize(15, 15));
            // Asked for at ratio 1, so that the coordinates below are pixels of the 15 x 15
            // picture on a scaled screen too.
            const QImage picture = button->icon().pixmap(QSize(15, 15), 1.0).toImage();
            QCOMPARE(picture.size(), QSize(15, 15));
            // The bottom-left pixel's colour is the transparent one.
            QCOMPARE(picture.pixelColor(0, 14).alpha(), 0);
            // The opposite corner must stay opaque, otherwise a picture that is transparent
            // throughout would pass.
            QCOMPARE(picture.pixelColor(0, 0).alpha(), 255);
        }
    }

    void keysAndButtonsAnswer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK button") << "click OK" << int(QDialog::Accepted);
        // Enter on a check box reaches OK because that is the default button. With the focus on
        // Cancel, the focused button answers instead, as the row for it expects.
        QTest::newRow("Enter on a check box") << "enter chbCopy" << int(QDialog::Accepted);
        QTest::newRow("Enter on OK") << "enter btnOK" << int(QDialog::Accepted);
        QTest::newRow("Cancel button") << "click Cancel" << int(QDialog::Rejected);
        QTest::newRow("Enter on Cancel") << "enter btnCancel" << int(QDialog::Rejected);
        QTest::newRow("ESC") << "escape" << int(QDialog::Rejected);
        QTest::newRow("close box or Alt+F4") << "close" << int(QDialog::Rejected);
    }

    void keysAndButtonsAnswer()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        TdlgSettings dialog;
        QSignalSpy finished(&dialog, &QDialog::finished);
        // open() returns at once, unlike exec(), so the test itself can send the keys and clicks.
        // The spy is connected before this, so no result is missed.
        dialog.open();
        // Without an active window there is no application focus widget, and the key branches
        // below would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (how == "click OK") {
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        } else if (how == "click Cancel") {
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        } else if (how.startsWith("enter ")) {
            // The rest of the string after the six characters of "enter " is the object name of
            // the component to focus.
            auto* target = dialog.findChild<QWidget*>(how.mid(6));
            target->setFocus();
            QCOMPARE(QApplication::focusWidget(), target);
            QTest::keyClick(target, Qt::Key_Return);
        } else if (how == "escape") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            dialog.close();
        }
        // Exactly one result for each way out, so a dialog that finished twice on a single key or
        // click would fail.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
        QVERIFY(!dialog.isVisible());
    }

    void focusStartsOnFirstBoxAndTabsInDesignOrder()
    {
        TdlgSettings dialog;
        // The same dialog is opened twice, since the starting focus must hold for a reused form
        // and not only for a new one.
        for (int round = 0; round < 2; ++round) {
            dialog.open();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(QApplication::focusWidget(), dialog.chbAssociate);
            // Nine Tab presses go through the other eight stops and back to the first box, so the
            // cycle is checked as closed. The colour buttons are missing because they do not take
            // the focus.
            const QList<QWidget*> order{dialog.chbDiz,    dialog.chbLarge,  dialog.chbIcons,
                                        dialog.chbWinPos, dialog.chbCopy,   dialog.chbEsc,
                                        dialog.btnOK,     dialog.btnCancel, dialog.chbAssociate};
            for (QWidget* next : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            // Leave the focus elsewhere: the next showing starts on the first box again.
            dialog.btnCancel->setFocus();
            dialog.reject();
        }
    }

    // --- Colours ------------------------------------------------------------------------------

    void pickingAColour_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("text, confirmed") << "sbtnTextColor" << true;
        QTest::newRow("text, cancelled") << "sbtnTextColor" << false;
        QTest::newRow("background, confirmed") << "sbtnBackgrnd" << true;
        QTest::newRow("background, cancelled") << "sbtnBackgrnd" << false;
    }

    void pickingAColour()
    {
        QFETCH(QString, button);
        QFETCH(bool, confirm);
        TdlgSettings dialog;
        // Both colours must be cells of the basic grid, because the check in the callback expects
        // the chooser to find the swatch's colour there.
        const QColor text(192, 192, 192);
        const QColor background(0, 0, 0);
        dialog.shpTextColor->setColor(text);
        dialog.shpBackground->setColor(background);
        const bool forText = button == "sbtnTextColor";
        ColorSwatch* swatch = forText ? dialog.shpTextColor : dialog.shpBackground;
        const QColor before = swatch->color();

        pickWith(dialog.findChild<QToolButton*>(button), [&](ColorChooser& colors) {
            // The swatch's colour is the picked cell.
            const ColorGrid* basic = colors.basicGrid;
            QVERIFY(basic->current() >= 0);
            QCOMPARE(QColor(basic->color(basic->current())), before);
            // Centred horizontally on the screen, its top a third of the way down.
            const QRect area = colors.screen()->availableGeometry();
            const QRect frame = colors.frameGeometry();
            // The frame is used, not the client area, so the title bar counts. With an area of
            // 1920 x 1080 at the origin and a frame of 420 x 300, left is 1500 / 2 = 750 and top
            // is 780 / 3 = 260.
            QCOMPARE(frame.left(), area.left() + (area.width() - frame.width()) / 2);
            QCOMPARE(frame.top(), area.top() + (area.height() - frame.height()) / 3);
            // The first basic colour, clicked.
            QTest::mouseClick(colors.basicGrid, Qt::LeftButton, {},
                              colors.basicGrid->cellRect(0).center());
            // Without this click the chooser is left open and gets cancelled; the cell clicked
            // before must then not have reached the swatch.
            if (confirm)
                QTest::mouseClick(colors.btnOK, Qt::LeftButton);
        });

        QCOMPARE(swatch->color(), confirm ? QColor(0xFF, 0x80, 0x80) : before);
        // The swatch that was not asked for keeps its colour, which would show two buttons wired
        // to the same swatch.
        QCOMPARE((forText ? dialog.shpBackground : dialog.shpTextColor)->color(),
                 forText ? background : text);
    }

    // --- The main window's settings handler ------------------------------------------------

    void fillShowsTheWindowsState_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("all on") << true;
        QTest::newRow("all off") << false;
    }

    void fillShowsTheWindowsState()
    {
        QFETCH(bool, on);
        const auto window = startWindow();
        // Made by the window as it starts, before anything asks for it.
        QTRY_VERIFY(window->findChild<TdlgSettings*>(QString(), Qt::FindDirectChildrenOnly));
        // The accessor has to return the form the window already made and not build a second one.
        QCOMPARE(window->findChild<TdlgSettings*>(QString(), Qt::FindDirectChildrenOnly),
                 window->dlgSettings());
        QCOMPARE(window->dlgSettings()->parentWidget(), window.get());
        QVERIFY(!window->dlgSettings()->isVisible());
        window->mmText->setFontSize(on ? 14 : 12);
        // A new window starts with the large icon set, so only the "off" row has to switch.
        if (!on)
            window->applySmallIconSet();
        window->SaveWindow = on;
        window->Copy = on;
        window->Esc = on;
        window->mmText->setTextColor(QColor(1, 2, 3));
        window->mmText->setBackgroundColor(QColor(4, 5, 6));
        // The two states are always opposite, so boxes filled from each other's extension would be
        // noticed.
        m_backend.associated = {{".nfo", on}, {".diz", !on}};

        const int shown = openSettings(*window, [&](TdlgSettings& dialog) {
            // The associations are asked last, ".nfo" first.
            QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz"}));
            QCOMPARE(dialog.chbLarge->isChecked(), on);
            QCOMPARE(dialog.chbIcons->isChecked(), on);
            QCOMPARE(dialog.chbWinPos->isChecked(), on);
            QCOMPARE(dialog.chbCopy->isChecked(), on);
            QCOMPARE(dialog.chbEsc->isChecked(), on);
            QCOMPARE(dialog.chbAssociate->isChecked(), on);
            QCOMPARE(dialog.chbDiz->isChecked(), !on);
            QCOMPARE(dialog.shpTextColor->color(), QColor(1, 2, 3));
            QCOMPARE(dialog.shpBackground->color(), QColor(4, 5, 6));
        });
        QCOMPARE(shown, 1);
        // The dialog was left open and cancelled, and cancelling adds no query to the two made
        // while filling.
        QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz"}));
    }

    void okWithoutChangesTouchesNoAssociation()
    {
        const auto window = startWindow();
        m_backend.associated = {{".nfo", true}, {".diz", false}};
        openSettings(*window, [](TdlgSettings& dialog) { dialog.btnOK->click(); });
        // The first pair comes from filling the dialog, the second from OK, which asks for the
        // current state again before deciding. No "make" or "remove" follows, because the boxes
        // agree with it.
        QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz", "is .nfo", "is .diz"}));
        QCOMPARE(window->mmText->fontSize(), 14);
        QCOMPARE(window->mmText->textColor(), QColor(192, 192, 192));
        QCOMPARE(window->mmText->backgroundColor(), QColor(0, 0, 0));
        QVERIFY(window->SaveWindow && window->Copy && window->Esc);
        QCOMPARE(window->tbMain->iconSize(), window->ilMain->size());
    }

    void okAppliesEveryValueAndWritesNothing()
    {
        const auto window = startWindow();
        openSettings(*window, [](TdlgSettings& dialog) {
            dialog.chbLarge->setChecked(false);
            dialog.chbWinPos->setChecked(false);
            dialog.chbCopy->setChecked(false);
            dialog.chbEsc->setChecked(false);
            dialog.shpTextColor->setColor(QColor(255, 255, 0));
            dialog.shpBackground->setColor(QColor(0, 0, 128));
            // Accepts through the default button instead of a click, so the values must be applied
            // on this way out too.
            QTest::keyClick(dialog.chbAssociate, Qt::Key_Return);
        });
        QCOMPARE(window->mmText->fontSize(), 12);
        QVERIFY(!window->SaveWindow && !window->Copy && !window->Esc);
        QCOMPARE(window->mmText->textColor(), QColor(255, 255, 0));
        QCOMPARE(window->mmText->backgroundColor(), QColor(0, 0, 128));
        // Both boxes are still unchecked and neither extension is associated, so OK only asks.
        QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz", "is .nfo", "is .diz"}));
        // The settings reach the file only at exit.
        QVERIFY(!QFile::exists(settingsPath()));

        openSettings(*window, [](TdlgSettings& dialog) {
            QVERIFY(!dialog.chbLarge->isChecked());
            QCOMPARE(dialog.shpBackground->color(), QColor(0, 0, 128));
            dialog.chbLarge->setChecked(true);
            dialog.btnOK->click();
        });
        QCOMPARE(window->mmText->fontSize(), 14);
    }

    void associationsChangeWhereBoxesDiffer_data()
    {
        QTest::addColumn<bool>("nfoBefore");
        QTest::addColumn<bool>("dizBefore");
        QTest::addColumn<bool>("nfoBox");
        QTest::addColumn<bool>("dizBox");
        // The ".nfo" state another program sets while the dialog is open.
        QTest::addColumn<int>("nfoMeanwhile");
        // The calls made from OK on. Each extension is asked and, where needed, changed before the
        // next one is asked.
        QTest::addColumn<QStringList>("applied");
        QTest::newRow("associate both")
            << false << false << true << true << -1
            << QStringList{"is .nfo", "make .nfo", "is .diz", "make .diz"};
        QTest::newRow("give .diz back") << true << true << true << false << -1
                                        << QStringList{"is .nfo", "is .diz", "remove .diz"};
        QTest::newRow("give .nfo back") << true << false << false << false << -1
                                        << QStringList{"is .nfo", "remove .nfo", "is .diz"};
        // The box was checked by the user, but by the time of OK the state already matches, so
        // there is no "make".
        QTest::newRow(".nfo associated meanwhile")
            << false << false << true << false << 1 << QStringList{"is .nfo", "is .diz"};
        // The reverse: the box is as it was filled, yet "make" is called. The comparison is with
        // the state at OK, not with the one the dialog opened with.
        QTest::newRow(".nfo taken away meanwhile")
            << true << false << true << false << 0
            << QStringList{"is .nfo", "make .nfo", "is .diz"};
    }

    void associationsChangeWhereBoxesDiffer()
    {
        QFETCH(bool, nfoBefore);
        QFETCH(bool, dizBefore);
        QFETCH(bool, nfoBox);
        QFETCH(bool, dizBox);
        QFETCH(int, nfoMeanwhile);
        QFETCH(QStringList, applied);
        const auto window = startWindow();
        m_backend.associated = {{".nfo", nfoBefore}, {".diz", dizBefore}};
        openSettings(*window, [&](TdlgSettings& dialog) {
            dialog.chbAssociate->setChecked(nfoBox);
            dialog.chbDiz->setChecked(dizBox);
            // -1 leaves the state alone, 0 takes the association away and 1 sets it.
            if (nfoMeanwhile >= 0)
                m_backend.associated[".nfo"] = nfoMeanwhile == 1;
            // Drops the two queries made while filling, so that the expected lists begin with OK.
            m_backend.calls.clear();
            dialog.btnOK->click();
        });
        QCOMPARE(m_backend.calls, applied);
        QCOMPARE(m_backend.associated[".nfo"], nfoBox);
        QCOMPARE(m_backend.associated[".diz"], dizBox);
    }

    void cancelAppliesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("ESC") << "escape";
        QTest::newRow("close box or Alt+F4") << "close";
    }

    void cancelAppliesNothing()
    {
        QFETCH(QString, how);
        const auto window = startWindow();
        openSettings(*window, [&](TdlgSettings& dialog) {
            // The chooser is confirmed, so the dialog's swatch does change; only the outer cancel
            // may keep the colour from the window.
            pickWith(dialog.sbtnTextColor, [](ColorChooser& colors) {
                colors.setCurrentColor(QColor(255, 0, 0));
                colors.accept();
            });
            QCOMPARE(dialog.shpTextColor->color(), QColor(255, 0, 0));
            dialog.chbLarge->setChecked(false);
            dialog.chbIcons->setChecked(false);
            dialog.chbEsc->setChecked(false);
            dialog.chbAssociate->setChecked(true);
            if (how == "cancel")
                QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
            else if (how == "escape")
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
            else
                dialog.close();
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(window->mmText->textColor(), QColor(192, 192, 192));
        QCOMPARE(window->mmText->fontSize(), 14);
        QCOMPARE(window->tbMain->iconSize(), window->ilMain->size());
        QVERIFY(window->tbtnOpen->font().bold());
        QVERIFY(window->Esc);
        // Although the ".nfo" box was changed, a cancelled dialog asks nothing further and changes
        // nothing.
        QCOMPARE(m_backend.calls, (QStringList{"is .nfo", "is .diz"}));

        // The next showing is filled from the window again.
        openSettings(*window, [](TdlgSettings& dialog) {
            QCOMPARE(dialog.shpTextColor->color(), QColor(192, 192, 192));
            QVERIFY(dialog.chbLarge->isChecked());
            QVERIFY(dialog.chbIcons->isChecked());
            QVERIFY(dialog.chbEsc->isChecked());
            QVERIFY(!dialog.chbAssociate->isChecked());
        });
    }

    void iconSetFollowsTheBox()
    {
        const auto window = startWindow();
        // The two sets differ in four ways: 32 pixel pictures, border 1 and bold captions for the
        // large one, 16 pixels, border 0 and plain captions for the small one. The sizes are also
        // given as numbers, so a wrong size in the image list itself is noticed.
        auto expectSet = [&](bool large) {
            QCOMPARE(window->tbMain->iconSize(),
                     (large ? window->ilMain : window->ilMain1)->size());
            const QSize size = large ? QSize(32, 32) : QSize(16, 16);
            QCOMPARE(window->tbtnOpen->iconSize(), size);
            QCOMPARE(window->tbMain->contentsMargins().top(), large ? 1 : 0);
            QCOMPARE(window->tbtnExit->font().bold(), large);
        };
        auto okWithIcons = [&](bool checked) {
            openSettings(*window, [&](TdlgSettings& dialog) {
                dialog.chbIcons->setChecked(checked);
                dialog.btnOK->click();
            });
        };
        // A border set by hand shows whether a set has been applied since: applying any set
        // puts its own border back.
        auto markBorder = [&] { window->tbMain->setContentsMargins(3, 3, 3, 3); };

        // Checked while the large set is shown: nothing is applied.
        markBorder();
        okWithIcons(true);
        QCOMPARE(window->tbMain->iconSize(), window->ilMain->size());
        // Applying the large set would have made this 1 and the small one 0; the mark of 3 is
        // still there, so neither was applied.
        QCOMPARE(window->tbMain->contentsMargins().top(), 3);

        // Unchecked twice in a row: the small set is applied each time, with the same result.
        for (int round = 0; round < 2; ++round) {
            // In the second round the small set is already shown, and only the border falling from
            // 3 to 0 proves that it was applied again. Checked boxes behave differently: they
            // apply the large set only when it is not the one shown.
            markBorder();
            okWithIcons(false);
            expectSet(false);
        }

        // Checked while the small set is shown: 32 x 32 pictures, border 1, bold captions.
        okWithIcons(true);
        expectSet(true);
    }

    void firstShownOverTheWindowThenWhereClosed()
    {
        const auto window = startWindow();
        // Moved before the first opening, so the dialog has to follow the window's present place.
        window->move(60, 50);
        QPoint firstCentre;
        openSettings(*window, [&](TdlgSettings& dialog) {
            firstCentre = dialog.frameGeometry().center();
            // Moved the way a user drags it: through the window system, which Qt does not take
            // for a position the program chose.
            dialog.windowHandle()->setFramePosition(QPoint(30, 40));
            // The move comes back from the window system as an event, so the position is polled
            // while the dialog is still open; otherwise it could close before it knew its new
            // place.
            QTRY_COMPARE(dialog.pos(), QPoint(30, 40));
        });
        // A distance of 2 leaves one pixel in each direction for rounding, since the centre of a
        // rectangle with an even side is rounded to a whole pixel.
        QVERIFY((firstCentre - window->frameGeometry().center()).manhattanLength() <= 2);

        // With the window elsewhere, a dialog that was centred again would not open at (30, 40).
        window->move(150, 120);
        QPoint second;
        openSettings(*window, [&](TdlgSettings& dialog) { second = dialog.pos(); });
        QCOMPARE(second, QPoint(30, 40));
    }

    // --- Failures -------------------------------------------------------------------------------

    void errorWhileFillingKeepsTheDialogClosed()
    {
        const auto window = startWindow();
        // The ".nfo" query still succeeds; the error comes at the second query, when the other
        // values have already been filled in.
        m_backend.onCall = [](const QString& call) {
            if (call == "is .diz")
                throw std::runtime_error("Invalid data type for ''");
        };
        const int shown = openSettings(*window, [](TdlgSettings&) {});
        QCOMPARE(shown, 0);
        QCOMPARE(m_boxes, QStringList{"Quellmir|Invalid data type for ''"});
        QVERIFY(!window->dlgSettings()->isVisible());

        // Once the error is gone the dialog opens as usual.
        m_backend.onCall = nullptr;
        // The same form is used again, so the failed attempt must not have left it in a state that
        // keeps it from opening.
        QCOMPARE(openSettings(*window, [](TdlgSettings&) {}), 1);
    }

    void errorWhileApplyingSkipsTheLaterSteps_data()
    {
        QTest::addColumn<QString>("failing");
        // The log ends with the failing call. After an error at ".diz" there is no "remove .nfo",
        // so the association already made stays in place.
        QTest::addColumn<QStringList>("calls");
        QTest::newRow(".nfo") << "make .nfo" << QStringList{"is .nfo", "make .nfo"};
        QTest::newRow(".diz") << "remove .diz"
                              << QStringList{"is .nfo", "make .nfo", "is .diz", "remove .diz"};
    }

    void errorWhileApplyingSkipsTheLaterSteps()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, calls);
        const auto window = startWindow();
        // Both boxes will be set against these states, so that each extension needs a change and
        // either one can be made to fail.
        m_backend.associated = {{".nfo", false}, {".diz", true}};
        // Starts as true, so the check below also fails if the hook never reached the failing
        // call.
        bool dialogOpenAtError = true;
        m_backend.onCall = [&](const QString& call) {
            if (call == failing) {
                // Read at the moment of the error: the values are applied after the dialog has
                // closed, and the message does not appear over an open form.
                dialogOpenAtError = window->dlgSettings()->isVisible();
                throw std::runtime_error("Failed to create key Quellmir.nfo\\DefaultIcon");
            }
        };
        openSettings(*window, [&](TdlgSettings& dialog) {
            dialog.chbAssociate->setChecked(true);
            dialog.chbDiz->setChecked(false);
            // These values differ from the window's defaults, so a step that ran after the error
            // would show in the comparisons at the end.
            dialog.chbLarge->setChecked(false);
            dialog.chbIcons->setChecked(false);
            dialog.chbCopy->setChecked(false);
            dialog.shpTextColor->setColor(QColor(255, 0, 0));
            m_backend.calls.clear();
            dialog.btnOK->click();
        });
        // The box ends the message with a full stop that the exception text lacks. The message
        // ending in a quote in errorWhileFillingKeepsTheDialogClosed is expected without one.
        QCOMPARE(m_boxes, QStringList{"Quellmir|Failed to create key Quellmir.nfo\\DefaultIcon."});
        QVERIFY(!dialogOpenAtError);
        QCOMPARE(m_backend.calls, calls);
        // Font size, icons, copying and colours come after the associations, so an error there
        // leaves them at their defaults.
        QCOMPARE(window->mmText->fontSize(), 14);
        QCOMPARE(window->tbMain->iconSize(), window->ilMain->size());
        QVERIFY(window->Copy);
        QCOMPARE(window->mmText->textColor(), QColor(192, 192, 192));
    }
};

QUELLMIR_GUI_TEST(TdlgSettingsTest, ProgramWithSafetyNet)

#include "TdlgSettingsTest.moc"
