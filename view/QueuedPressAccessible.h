// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace quellmir {

// A QueuedPressButton as assistive technology presses it: a button whose click opens a modal
// window (Open, Settings, About, Close, the colour buttons): the press is queued and the call
// answers at once, and the window opens after. Pressed in place, the click would run the window's
// event loop inside the call, which a screen reader waits on until its bus times out.
class QueuedPressAccessible : public QAccessibleWidget {
public:
    explicit QueuedPressAccessible(QAbstractButton* button);

    // Makes Qt ask this class for every QueuedPressButton; once, before the first is asked about.
    static void install();

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QAbstractButton* button() const;
};

} // namespace quellmir
