#include "shell/Icons.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>

namespace quellmir {

QIcon Icons::load(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QIcon(path);

    const QImage picture(path);
    if (picture.isNull())
        return {};
    QIcon icon;
    for (int scale = 1; scale <= 3; ++scale) {
        icon.addPixmap(QPixmap::fromImage(
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return icon;
}

void Icons::installApplicationIcon()
{
    QApplication::setWindowIcon(load(QString::fromLatin1(kMainIcon)));
}

} // namespace quellmir
