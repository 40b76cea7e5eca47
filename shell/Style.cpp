#include "shell/Style.h"

#include "base/LazyIconEngine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <functional>
#include <utility>

namespace quellmir {

namespace {

// An icon made the first time it is drawn or measured.
class DeferredIconEngine final : public LazyIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor({}).availableSizes(mode, state);
    }

    // A style's picture is there to be drawn; asking whether it is must not make it.
    bool isNull() override { return m_made && m_icon.isNull(); }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

protected:
    const QIcon& iconFor(QSize) override
    {
        if (!m_made) {
            m_icon = m_make();
            m_made = true;
        }
        return m_icon;
    }

private:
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
