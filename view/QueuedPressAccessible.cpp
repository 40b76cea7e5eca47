// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/QueuedPressAccessible.h"

#include "view/QueuedPressButton.h"

#include <QAbstractButton>
#include <QTimer>
#include <QToolButton>

namespace quellmir {

namespace {

QAccessibleInterface* createFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(QueuedPressButton::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QueuedPressAccessible(static_cast<QueuedPressButton*>(object));
    return nullptr;
}

} // namespace

QueuedPressAccessible::QueuedPressAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{}

void QueuedPressAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createFor);
        return true;
    }();
    (void)installed;
}

QAbstractButton* QueuedPressAccessible::button() const
{
    return static_cast<QAbstractButton*>(object());
}

QString QueuedPressAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && button()->accessibleName().isEmpty()) {
        // The caption without its mnemonic's ampersand ("&&" is a shown one).
        QString caption = button()->text();
        caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
        caption.remove(QLatin1Char('&'));
        caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return caption;
    }
    if (type == QAccessible::Accelerator) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button()->text());
        return mnemonic.toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State QueuedPressAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    if (auto* tool = qobject_cast<QToolButton*>(button()); tool && tool->menu())
        state.hasPopup = true;
    return state;
}

QStringList QueuedPressAccessible::actionNames() const
{
    QStringList names{pressAction()};
    if (auto* tool = qobject_cast<QToolButton*>(button()); tool && tool->menu())
        names << showMenuAction();
    return names;
}

void QueuedPressAccessible::doAction(const QString& actionName)
{
    if (!button()->isEnabled())
        return;
    QAbstractButton* target = button();
    if (actionName == pressAction())
        QTimer::singleShot(0, target, &QAbstractButton::click);
    else if (auto* tool = qobject_cast<QToolButton*>(target);
             tool && actionName == showMenuAction())
        QTimer::singleShot(0, tool, &QToolButton::showMenu);
}

QStringList QueuedPressAccessible::keyBindingsForAction(const QString& actionName) const
{
    const QString key = text(QAccessible::Accelerator);
    if (actionName == pressAction() && !key.isEmpty())
        return {key};
    return {};
}

} // namespace quellmir
