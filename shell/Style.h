// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace quellmir {

// The application's style: the desktop's own (which it wraps and owns), except that the pictures
// of a toolbar's overflow button are made when the button is first drawn. Qt's styles read them
// from image files, and reading the first image file loads every image-format plugin Qt has; a
// toolbar asks for the picture when it is made, though the button shows only when the window is
// too narrow for the toolbar.
class Style : public QProxyStyle {
    Q_OBJECT

public:
    explicit Style(QStyle* desktopStyle);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace quellmir
