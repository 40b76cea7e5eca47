// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ImageList.h"

#include "base/Icons.h"

namespace quellmir {

ImageList::ImageList(QSize size, const QString& resourceFolder)
    : m_size(size), m_folder(resourceFolder)
{}

QIcon ImageList::icon(int index) const
{
    load();
    // An index outside the list gives a null icon.
    return m_pictures.value(index);
}

void ImageList::load() const
{
    if (!m_pictures.isEmpty())
        return;
    for (const char* name : kNames) {
        QIcon picture;
        for (const char* suffix : {".svg", ".xpm"}) {
            picture = Icons::load(QStringLiteral("%1/%2%3").arg(m_folder, QLatin1String(name),
                                                                QLatin1String(suffix)));
            if (!picture.isNull())
                break;
        }
        if (picture.isNull()) {
            // The placeholder fills the slot, which keeps later indexes in step with kNames.
            QPixmap blank(m_size);
            blank.fill(Qt::transparent);
            picture = QIcon(blank);
        }
        m_pictures.append(picture);
    }
}

} // namespace quellmir
