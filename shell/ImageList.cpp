#include "shell/ImageList.h"

#include "shell/Icons.h"

namespace quellmir {

ImageList::ImageList(QSize size, const QString& resourceFolder) : m_size(size)
{
    for (const char* name : kNames) {
        QIcon picture;
        for (const char* suffix : {".svg", ".xpm"}) {
            picture = Icons::load(QStringLiteral("%1/%2%3").arg(resourceFolder, QLatin1String(name),
                                                                QLatin1String(suffix)));
            if (!picture.isNull())
                break;
        }
        if (picture.isNull()) {
            QPixmap blank(size);
            blank.fill(Qt::transparent);
            picture = QIcon(blank);
        }
        m_pictures.append(picture);
    }
}

QPixmap ImageList::pixmap(int index) const
{
    return icon(index).pixmap(m_size, 1.0);
}

} // namespace quellmir
