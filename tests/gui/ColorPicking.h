// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModalWatcher.h"
#include "settings/ColorChooser.h"

#include <QTest>
#include <QToolButton>
#include <functional>

namespace quellmir::test {

// Clicks a colour button and lets `answer` handle the colour chooser; left open, it is cancelled.
inline void pickWith(QToolButton* button, const std::function<void(ColorChooser&)>& answer)
{
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* chooser = qobject_cast<ColorChooser*>(modal))
            answer(*chooser);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(watcher.modalCount(), 1);
}

} // namespace quellmir::test
