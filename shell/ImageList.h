// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace quellmir {

// A toolbar picture set: five pictures of one size, indexed in button order (open, find,
// settings, about, close). Each comes from the resources under a folder of its own, named after
// its command and drawn as SVG or as XPM pixel art ("open.svg", "find.xpm"). One that is missing
// stays transparent, so a set can be dropped in picture by picture. The pictures are read when
// the set is first used: the window starts with one set on its buttons, and reading the other
// would only delay its first frame.
class ImageList {
public:
    static constexpr int kCount = 5;
    static constexpr const char* kNames[kCount] = {"open", "find", "settings", "about", "close"};

    ImageList(QSize size, const QString& resourceFolder);

    QSize size() const { return m_size; }
    QIcon icon(int index) const;

private:
    void load() const;

    QSize m_size;
    QString m_folder;
    // Empty until first used, then kCount pictures.
    mutable QList<QIcon> m_pictures;
};

} // namespace quellmir
