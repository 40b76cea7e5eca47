#include "base/LazyIconEngine.h"

#include <QPaintDevice>
#include <QPainter>

namespace quellmir {

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    iconFor((QSizeF(rect.size()) * ratio).toSize())
        .paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // The size is in device pixels already; the icon must not scale it again.
    return iconFor(size).pixmap(size, 1.0, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return iconFor(size).actualSize(size, mode, state);
}

} // namespace quellmir
