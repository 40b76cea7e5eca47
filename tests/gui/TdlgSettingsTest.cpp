// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/TdlgSettings.h"

#include "ColorPicking.h"
#include "GuiTest.h"
#include "settings/ColorChooser.h"
#include "settings/ColorGrid.h"
#include "settings/ColorSwatch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using quellmir::ColorChooser;
using quellmir::ColorGrid;
using quellmir::ColorSwatch;
using quellmir::TdlgSettings;
using quellmir::test::pickWith;

namespace {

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

class TdlgSettingsTest : public QObject {
    Q_OBJECT

private slots:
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
        TdlgSettings dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(dialog.size(), QSize(402, 253));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(dialog.btnOK->isDefault());
        QVERIFY(!dialog.btnCancel->isDefault());
        QVERIFY(!dialog.isVisible());
        // The colour buttons take the focus from Tab alone and are named, having no caption;
        // the swatches never take it.
        QCOMPARE(dialog.sbtnTextColor->focusPolicy(), Qt::TabFocus);
        QCOMPARE(dialog.sbtnBackgrnd->focusPolicy(), Qt::TabFocus);
        QCOMPARE(dialog.shpTextColor->focusPolicy(), Qt::NoFocus);
        QVERIFY(dialog.sbtnTextColor->text().isEmpty());
        QCOMPARE(dialog.sbtnTextColor->accessibleName(), QStringLiteral("Text colour"));
        QCOMPARE(dialog.sbtnBackgrnd->accessibleName(), QStringLiteral("Background colour"));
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
        for (int round = 0; round < 2; ++round) {
            dialog.open();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(QApplication::focusWidget(), dialog.chbAssociate);
            // The colour labels' letters do nothing.
            QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
            QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), dialog.chbAssociate);
            const QList<QWidget*> order{dialog.chbDiz,    dialog.sbtnTextColor, dialog.sbtnBackgrnd,
                                        dialog.chbLarge,  dialog.chbIcons,      dialog.chbWinPos,
                                        dialog.chbCopy,   dialog.chbEsc,        dialog.btnOK,
                                        dialog.btnCancel, dialog.chbAssociate};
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
};

QUELLMIR_GUI_TEST(TdlgSettingsTest, ProgramWithSafetyNet)

#include "TdlgSettingsTest.moc"
