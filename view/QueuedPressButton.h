// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QToolButton>

namespace quellmir {

// A tool button whose click opens a modal window. It is a class of its own so that Qt asks
// QueuedPressAccessible for it before its own interface of tool buttons.
class QueuedPressButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;
};

} // namespace quellmir
