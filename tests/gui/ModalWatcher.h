// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

namespace quellmir::test {

// Answers the modal windows a handler opens, as a user would: each one that appears is handed to
// the action (which may fill it in or look at it), a message box's caption and text are
// recorded, and it is closed (a message box with its default button, other dialogs as the action
// leaves them or rejected).
class ModalWatcher {
public:
    using Action = std::function<void(QWidget*)>;

    explicit ModalWatcher(Action action = {}) : m_action(std::move(action)) { start(); }

    // A watcher that only answers what has stood unanswered for graceMs, so that a test that fails
    // with an unexpected box open fails instead of hanging.
    static std::unique_ptr<ModalWatcher> safetyNet(int graceMs = 3000)
    {
        auto watcher = std::make_unique<ModalWatcher>();
        watcher->m_graceMs = graceMs;
        return watcher;
    }

    // Every message box seen so far, as "caption|text".
    const QStringList& boxes() const { return m_boxes; }
    int modalCount() const { return m_count; }

private:
    void start()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(20);
    }

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("quellmirAnswered").toBool())
            return;
        if (m_graceMs > 0) {
            if (!modal->property("quellmirSeenAt").isValid()) {
                modal->setProperty("quellmirSeenAt", QDateTime::currentMSecsSinceEpoch());
                modal->installEventFilter(&m_forgetter);
            }
            if (QDateTime::currentMSecsSinceEpoch() -
                    modal->property("quellmirSeenAt").toLongLong() <
                m_graceMs)
                return;
            qWarning("Closing an unexpected modal window: %s", qPrintable(modal->windowTitle()));
        }
        modal->setProperty("quellmirAnswered", true);
        modal->installEventFilter(&m_forgetter);
        ++m_count;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (m_action)
                m_action(modal);
            m_boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
            box->accept();
            return;
        }
        if (m_action)
            m_action(modal);
        if (modal->isVisible())
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    }

    // A dialog that lives on (the settings dialog, the colour dialog) is a new window to answer
    // each time it is shown again: hiding wipes the marks.
    class Forgetter : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Hide) {
                watched->setProperty("quellmirAnswered", QVariant());
                watched->setProperty("quellmirSeenAt", QVariant());
            }
            return false;
        }
    };

    Forgetter m_forgetter;
    Action m_action;
    int m_graceMs = 0;
    QTimer m_timer;
    QStringList m_boxes;
    int m_count = 0;
};

} // namespace quellmir::test
