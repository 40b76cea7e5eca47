// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quellmir {

// The modeless find dialog: the search text, "Match case" and Find Next; the search runs forward
// and never wraps, so it offers no direction. Closing only hides it: it keeps its text, its
// match-case state and its place for the whole run.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    // In UTF-16 units, as QLineEdit counts: a character of a code page 437 file is one, one beyond
    // U+FFFF in a decoded file two.
    static constexpr int kMaxTextLength = 255;

    explicit FindDialog(QWidget* parent = nullptr);

    // The search text as typed.
    QString findText() const;
    bool matchCase() const;

    // Shows the dialog: the first time centred horizontally on the screen with its top a third
    // of the way down, later where it was when it was closed. When it is already open it is only
    // brought to the top and activated; its text, selection and focus stay as they are.
    void showOrRaise();

    QLabel* lblFindWhat = nullptr;
    QLineEdit* edtFindWhat = nullptr;
    QCheckBox* chbMatchCase = nullptr;
    QPushButton* btnFindNext = nullptr;
    QPushButton* btnCancel = nullptr;

signals:
    // Find Next was clicked, or Enter pressed while it is offered.
    void findNext();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void createLayout();
    void connectLayout();
    void updateFindNext();
    void placeThirdDown();

    // Where the frame's top-left corner was when the dialog was last hidden.
    QPoint m_lastPosition;
    bool m_shownBefore = false;
};

} // namespace quellmir
