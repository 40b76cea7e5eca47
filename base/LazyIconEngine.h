#pragma once

#include <QIcon>
#include <QIconEngine>

namespace quellmir {

// An icon engine that hands every request to an icon of Qt's own, which it makes, or completes,
// only when a request needs it: a picture that is never drawn, or drawn only small, costs no
// more than that.
class LazyIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;

protected:
    // The icon that answers a request for a picture of size device pixels.
    virtual const QIcon& iconFor(QSize size) = 0;
};

} // namespace quellmir
