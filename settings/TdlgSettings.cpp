// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/TdlgSettings.h"

#include "base/Icons.h"
#include "base/WindowPlacement.h"
#include "settings/ColorChooser.h"
#include "settings/ColorSwatch.h"
#include "view/QueuedPressButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <initializer_list>

namespace quellmir {

namespace {

// Geometry of the fixed layout, in device-independent pixels: left, top, width, height within
// the client area or the enclosing group.
constexpr int kHeaderHeight = 49;
constexpr int kBevelHeight = 8;
constexpr QRect kLogo{14, 8, 32, 32};
constexpr QPoint kSettingsLabel{60, 8};
constexpr QPoint kInfoLabel{68, 24};
constexpr int kInfoWidth = 319;
constexpr QRect kAssociationsGroup{8, 59, 177, 89};
constexpr QRect kOtherGroup{200, 59, 193, 150};
constexpr QRect kColorsGroup{8, 155, 177, 89};
constexpr QRect kTextSwatch{88, 23, 33, 21};
constexpr QRect kTextButton{128, 23, 25, 21};
constexpr QRect kBackgroundSwatch{88, 53, 33, 21};
constexpr QRect kBackgroundButton{128, 53, 25, 21};
constexpr QRect kOkButton{208, 219, 83, 25};
constexpr QRect kCancelButton{304, 219, 81, 25};
constexpr QSize kColorPictureSize{15, 15};
// Room a text leaves before the edge of its group's frame, or before the swatch beside it.
constexpr int kGroupFrameMargin = 3;
constexpr int kLabelGap = 2;
// The smallest font the dialog shrinks to, in pixels.
constexpr int kSmallestFontSize = 8;

QCheckBox* addCheckBox(QGroupBox* group, const char* name, const QString& text, QPoint place)
{
    auto* box = new QCheckBox(text, group);
    box->setObjectName(QLatin1String(name));
    box->move(place);
    return box;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    return label;
}

ColorSwatch* addSwatch(QGroupBox* group, const char* name, const QRect& geometry)
{
    auto* swatch = new ColorSwatch(group);
    swatch->setObjectName(QLatin1String(name));
    swatch->setGeometry(geometry);
    return swatch;
}

// A small picture button, named for assistive technology since it has no caption. It takes the
// focus from the keyboard alone (Tab, then Space), as a click leaves the focus where it was.
QToolButton* addPictureButton(QGroupBox* group, const char* name, const QRect& geometry,
                              const QIcon& picture, const QString& accessibleName)
{
    // Its colour chooser is modal: a screen reader's press is answered before it opens.
    auto* button = new QueuedPressButton(group);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(accessibleName);
    button->setGeometry(geometry);
    button->setIcon(picture);
    button->setIconSize(kColorPictureSize);
    return button;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text,
                       const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

} // namespace

TdlgSettings::TdlgSettings(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgSettings"));
    setWindowTitle(tr("Settings"));
    setFixedSize(kClientSize);
    createLayout();
    connectLayout();
}

void TdlgSettings::createLayout()
{
    createHeader();
    createAssociations();
    createColors();
    createOther();
    createButtons();
    createColorDialog();
    orderTabs();
    fitFont();
}

void TdlgSettings::createHeader()
{
    pnlTop = new QFrame(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFrameShape(QFrame::NoFrame);
    pnlTop->setGeometry(0, 0, kClientSize.width(), kHeaderHeight);
    pnlTop->setAutoFillBackground(true);
    // A white band with black writing, whatever the colour scheme.
    QPalette palette = pnlTop->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    pnlTop->setPalette(palette);

    imgLogo = new QLabel(pnlTop);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(kLogo);
    // A missing picture leaves the place empty.
    const QIcon logo = Icons::load(QString::fromLatin1(Icons::kSettingsLogo));
    if (!logo.isNull())
        imgLogo->setPixmap(logo.pixmap(kLogo.size(), devicePixelRatioF()));

    lblSettings = addLabel(pnlTop, "lblSettings", tr("User settings"), kSettingsLabel);
    QFont bold = lblSettings->font();
    bold.setBold(true);
    lblSettings->setFont(bold);

    lblInfo = addLabel(pnlTop, "lblInfo",
                       tr("If U don't understand something then U must not call yourself \"user\""),
                       kInfoLabel);
    lblInfo->setWordWrap(true);

    // A lowered line along the top edge of an 8-pixel strip under the header.
    bvlTop = new QFrame(this);
    bvlTop->setObjectName(QStringLiteral("bvlTop"));
    bvlTop->setFrameShape(QFrame::HLine);
    bvlTop->setFrameShadow(QFrame::Sunken);
    bvlTop->setGeometry(0, kHeaderHeight, kClientSize.width(), kBevelHeight);
    bvlTop->setFrameRect(QRect(0, 0, kClientSize.width(), 2));
}

void TdlgSettings::createAssociations()
{
    gbAssociations = new QGroupBox(tr(" File associations "), this);
    gbAssociations->setObjectName(QStringLiteral("gbAssociations"));
    gbAssociations->setGeometry(kAssociationsGroup);
    chbAssociate =
        addCheckBox(gbAssociations, "chbAssociate", tr("Associate with \".&nfo\" files"), {16, 25});
    chbDiz = addCheckBox(gbAssociations, "chbDiz", tr("Associate with \".&diz\" files"), {16, 55});
}

void TdlgSettings::createColors()
{
    gbColors = new QGroupBox(tr(" Colors "), this);
    gbColors->setObjectName(QStringLiteral("gbColors"));
    gbColors->setGeometry(kColorsGroup);

    // Transparent where its bottom-left pixel's colour is; a missing picture leaves the buttons
    // blank.
    const QIcon picture = Icons::load(QString::fromLatin1(Icons::kColorButton));
    lblText = addLabel(gbColors, "lblText", tr("&Text"), {16, 27});
    shpTextColor = addSwatch(gbColors, "shpTextColor", kTextSwatch);
    sbtnTextColor =
        addPictureButton(gbColors, "sbtnTextColor", kTextButton, picture, tr("Text colour"));
    lblBackgrnd = addLabel(gbColors, "lblBackgrnd", tr("&Background"), {16, 57});
    shpBackground = addSwatch(gbColors, "shpBackground", kBackgroundSwatch);
    sbtnBackgrnd = addPictureButton(gbColors, "sbtnBackgrnd", kBackgroundButton, picture,
                                    tr("Background colour"));

    // Qt shows a label's underlined letter only while the label has a buddy. The swatches take
    // neither the focus nor clicks, so the letters stay without effect.
    lblText->setBuddy(shpTextColor);
    lblBackgrnd->setBuddy(shpBackground);
    shpTextColor->setAccessibleName(tr("Text colour sample"));
    shpBackground->setAccessibleName(tr("Background colour sample"));
}

void TdlgSettings::createOther()
{
    gbMain = new QGroupBox(tr(" Other "), this);
    gbMain->setObjectName(QStringLiteral("gbMain"));
    gbMain->setGeometry(kOtherGroup);
    chbLarge = addCheckBox(gbMain, "chbLarge", tr("S&how large text"), {16, 22});
    chbIcons = addCheckBox(gbMain, "chbIcons", tr("&Use large icons"), {16, 46});
    chbWinPos = addCheckBox(gbMain, "chbWinPos", tr("&Save window position and size"), {16, 70});
    chbCopy = addCheckBox(gbMain, "chbCopy", tr("&Copy to clipboard on select"), {16, 95});
    chbEsc = addCheckBox(gbMain, "chbEsc", tr("&Exit when ESC is pressed"), {16, 120});
}

void TdlgSettings::createButtons()
{
    btnOK = addButton(this, "btnOK", tr("OK"), kOkButton);
    // Enter answers OK unless Cancel has the focus; ESC answers Cancel (QDialog's own reject).
    btnOK->setDefault(true);
    btnCancel = addButton(this, "btnCancel", tr("Cancel"), kCancelButton);
}

void TdlgSettings::createColorDialog()
{
    // One chooser for both colours, which share its custom colours for the run.
    dlgChangeColor = new ColorChooser(this);
    dlgChangeColor->setObjectName(QStringLiteral("dlgChangeColor"));
    dlgChangeColor->installEventFilter(this);
}

void TdlgSettings::orderTabs()
{
    // Header, associations, colours (their two buttons), other, OK, Cancel.
    QWidget* const chain[] = {chbAssociate, chbDiz,   sbtnTextColor, sbtnBackgrnd,
                              chbLarge,     chbIcons, chbWinPos,     chbCopy,
                              chbEsc,       btnOK,    btnCancel};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

bool TdlgSettings::textsFit() const
{
    for (const QCheckBox* box :
         {chbAssociate, chbDiz, chbLarge, chbIcons, chbWinPos, chbCopy, chbEsc}) {
        if (box->x() + box->sizeHint().width() > box->parentWidget()->width() - kGroupFrameMargin)
            return false;
    }
    for (const QLabel* label : {lblText, lblBackgrnd}) {
        if (label->x() + label->sizeHint().width() > kTextSwatch.left() - kLabelGap)
            return false;
    }
    return lblSettings->x() + lblSettings->sizeHint().width() <= kClientSize.width() &&
           lblInfo->heightForWidth(kInfoWidth) <= kHeaderHeight - kInfoLabel.y();
}

void TdlgSettings::fitFont()
{
    // The places above were laid out for a font 11 pixels high. A larger application font would
    // run texts past the edges of their groups, so the dialog's font shrinks a pixel at a time
    // until every text fits its place.
    QFont font = this->font();
    int size = QFontInfo(font).pixelSize();
    while (size > kSmallestFontSize && !textsFit()) {
        font.setPixelSize(--size);
        setFont(font);
    }
    for (QWidget* text :
         std::initializer_list<QWidget*>{lblSettings, chbAssociate, chbDiz, lblText, lblBackgrnd,
                                         chbLarge, chbIcons, chbWinPos, chbCopy, chbEsc})
        text->adjustSize();
    lblInfo->resize(kInfoWidth, lblInfo->heightForWidth(kInfoWidth));
}

void TdlgSettings::connectLayout()
{
    connect(btnOK, &QPushButton::clicked, this, &TdlgSettings::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgSettings::reject);
    connect(sbtnTextColor, &QToolButton::clicked, this, &TdlgSettings::btnTextColorClick);
    connect(sbtnBackgrnd, &QToolButton::clicked, this, &TdlgSettings::btnBackgroundClick);
}

bool TdlgSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Placed as it is shown, laid out and with its window frame known, before QDialog would
    // centre it over this dialog.
    if (watched == dlgChangeColor && event->type() == QEvent::Show)
        placeThirdDown(dlgChangeColor);
    return QDialog::eventFilter(watched, event);
}

void TdlgSettings::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // The first time QDialog centres the dialog over the main window; later it opens where it
        // was closed, and the explicit move keeps QDialog from centring it again.
        if (m_shownBefore)
            move(m_lastPosition);
        m_shownBefore = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TdlgSettings::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_lastPosition = pos();
}

void TdlgSettings::FormShow()
{
    chbAssociate->setFocus();
}

void TdlgSettings::btnTextColorClick()
{
    pickColor(*shpTextColor);
}

void TdlgSettings::btnBackgroundClick()
{
    pickColor(*shpBackground);
}

void TdlgSettings::pickColor(ColorSwatch& swatch)
{
    dlgChangeColor->setCurrentColor(swatch.color());
    if (dlgChangeColor->exec() == QDialog::Accepted)
        swatch.setColor(dlgChangeColor->currentColor());
}

} // namespace quellmir
