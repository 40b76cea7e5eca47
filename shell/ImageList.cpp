#include "shell/ImageList.h"

namespace quellmir {

ImageList::ImageList(QSize size, const QString& resourceFolder) : m_size(size)
{
    for (int i = 0; i < kCount; ++i) {
        QPixmap picture(QStringLiteral("%1/%2.png").arg(resourceFolder).arg(i));
        if (picture.isNull()) {
            picture = QPixmap(size);
            picture.fill(Qt::transparent);
        } else if (picture.size() != size) {
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        m_pictures.append(picture);
    }
}

QIcon ImageList::icon(int index) const
{
    return QIcon(m_pictures.value(index));
}

} // namespace quellmir
