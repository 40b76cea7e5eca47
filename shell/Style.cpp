// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <functional>
#include <utility>

namespace quellmir {

namespace {

// An icon made the first time it is drawn or measured.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The size is in device pixels already; the icon must not scale it again.
        return icon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // A style's picture is there to be drawn; asking whether it is must not make it.
    bool isNull() override { return m_made && m_icon.isNull(); }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!m_made) {
            m_icon = m_make();
            m_made = true;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
    bool m_made = false;
};

} // namespace

Style::Style(QStyle* desktopStyle) : QProxyStyle(desktopStyle) {}

QIcon Style::standardIcon(StandardPixmap which, const QStyleOption* option,
                          const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The option and widget may be gone by then; what the picture depends on of them, the
    // direction of the layout, is kept now.
    QStyleOption kept;
    kept.direction = option   ? option->direction
                     : widget ? widget->layoutDirection()
                              : QGuiApplication::layoutDirection();
    const QPointer<QStyle> style(baseStyle());
    return QIcon(new DeferredIconEngine([style, which, kept] {
        return style ? style->standardIcon(which, &kept, nullptr) : QIcon();
    }));
}

} // namespace quellmir
