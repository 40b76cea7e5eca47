#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quellmir {

// A toolbar picture set: five pictures of one size, indexed in button order (open, find,
// settings, about, close). The pictures come from the resources under a folder of their own; one
// that is missing stays transparent, so a set can be dropped in picture by picture.
class ImageList {
public:
    static constexpr int kCount = 5;

    ImageList(QSize size, const QString& resourceFolder);

    QSize size() const { return m_size; }
    int count() const { return static_cast<int>(m_pictures.size()); }
    QIcon icon(int index) const;
    QPixmap pixmap(int index) const { return m_pictures.value(index); }

private:
    QSize m_size;
    QList<QPixmap> m_pictures;
};

} // namespace quellmir
