// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace quellmir {

class ColorChooser;
class ColorSwatch;

// The settings dialog: file associations, colours, text size, icon set and the three flags. It
// is only a form: the main window fills it, shows it modally and applies what comes back. Its
// own behaviour is picking the two colours and putting the focus on the first box when shown.
// Built once per run and shown again each time; it writes nothing anywhere.
class TdlgSettings : public QDialog {
    Q_OBJECT

public:
    // Client area in device-independent pixels; the dialog cannot be resized.
    static constexpr QSize kClientSize{402, 253};

    explicit TdlgSettings(QWidget* parent = nullptr);

    // Handlers.
    void FormShow();
    void btnTextColorClick();
    void btnBackgroundClick();

    // Components, in the order the dialog declares them.
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    ColorChooser* dlgChangeColor = nullptr;
    QFrame* pnlTop = nullptr;
    QLabel* imgLogo = nullptr;
    QFrame* bvlTop = nullptr;
    QLabel* lblSettings = nullptr;
    QLabel* lblInfo = nullptr;
    QGroupBox* gbColors = nullptr;
    QLabel* lblText = nullptr;
    ColorSwatch* shpTextColor = nullptr;
    ColorSwatch* shpBackground = nullptr;
    QLabel* lblBackgrnd = nullptr;
    QGroupBox* gbAssociations = nullptr;
    QCheckBox* chbAssociate = nullptr;
    QCheckBox* chbDiz = nullptr;
    QGroupBox* gbMain = nullptr;
    QCheckBox* chbWinPos = nullptr;
    QCheckBox* chbLarge = nullptr;
    QCheckBox* chbCopy = nullptr;
    QCheckBox* chbEsc = nullptr;
    QCheckBox* chbIcons = nullptr;
    QToolButton* sbtnTextColor = nullptr;
    QToolButton* sbtnBackgrnd = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createLayout();
    void createHeader();
    void createAssociations();
    void createOther();
    void createColors();
    void createButtons();
    void createColorDialog();
    void orderTabs();
    bool textsFit() const;
    void fitFont();
    void connectLayout();
    void pickColor(ColorSwatch& swatch);

    // Where the frame's top-left corner was when the dialog was last closed.
    QPoint m_lastPosition;
    bool m_shownBefore = false;
};

} // namespace quellmir
