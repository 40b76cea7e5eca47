// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ViewMenus.h"

#include "shell/Application.h"
#include "view/TextView.h"

#include <QActionGroup>
#include <QMenu>
#include <functional>
#include <utility>

namespace quellmir {

namespace {

struct EncodingItem {
    const char* label;
    EncodingChoice choice;
};

constexpr EncodingItem kEncodingItems[] = {
    {QT_TRANSLATE_NOOP("quellmir::ViewMenus", "&Automatic"), EncodingChoice::Automatic},
    {"&CP437", EncodingChoice::Cp437},
    {"UTF-&8", EncodingChoice::Utf8},
    {"UTF-&16", EncodingChoice::Utf16},
    {"&Windows-1252", EncodingChoice::Windows1252},
};

// An item of a submenu's group that loads the file shown again as it says; a failure goes to the
// error box, and the text stays as it was.
void addReloadItem(QMenu& menu, QActionGroup& group, const QString& label, bool checked,
                   std::function<void()> reload)
{
    QAction* action = menu.addAction(label);
    action->setCheckable(true);
    action->setChecked(checked);
    action->setActionGroup(&group);
    QObject::connect(action, &QAction::triggered, &menu, [reload = std::move(reload)] {
        try {
            reload();
        } catch (...) {
            Application::reportCurrentException();
        }
    });
}

} // namespace

ViewMenus::ViewMenus(TextView* view) : QObject(view), m_view(view)
{
    view->addMenuSection(TextView::MenuPlace::Reading,
                         [this](QMenu& menu) { addEncodingMenu(menu); });
    view->addMenuSection(TextView::MenuPlace::Reading, [this](QMenu& menu) { addAnsiMenu(menu); });
    view->addMenuSection(TextView::MenuPlace::Drawing, [this](QMenu& menu) { addLookMenu(menu); });
}

void ViewMenus::addEncodingMenu(QMenu& menu)
{
    const bool fromFile = !m_view->fileName().empty();
    QMenu* encodings = menu.addMenu(tr("&Encoding"));
    encodings->setEnabled(fromFile);
    auto* group = new QActionGroup(encodings);
    for (const EncodingItem& item : kEncodingItems) {
        QString label = tr(item.label);
        // Automatic says what it found.
        if (item.choice == EncodingChoice::Automatic && fromFile)
            label += QStringLiteral(" (%1)").arg(QLatin1String(encodingName(m_view->encoding())));
        const EncodingChoice choice = item.choice;
        addReloadItem(*encodings, *group, label, choice == m_view->encodingChoice(),
                      [view = m_view, choice] { view->reloadAs(choice); });
    }
}

void ViewMenus::addAnsiMenu(QMenu& menu)
{
    static constexpr struct {
        const char* label;
        AnsiChoice choice;
    } kItems[] = {
        {QT_TR_NOOP("&Automatic"), AnsiChoice::Automatic},
        {QT_TR_NOOP("&On"), AnsiChoice::On},
        {QT_TR_NOOP("O&ff"), AnsiChoice::Off},
    };
    QMenu* modes = menu.addMenu(tr("A&NSI"));
    modes->setEnabled(!m_view->fileName().empty());
    auto* group = new QActionGroup(modes);
    for (const auto& item : kItems) {
        const AnsiChoice choice = item.choice;
        addReloadItem(*modes, *group, tr(item.label), choice == m_view->ansiChoice(),
                      [view = m_view, choice] { view->reloadAsAnsi(choice); });
    }
}

void ViewMenus::addLookMenu(QMenu& menu)
{
    QMenu* looks = menu.addMenu(tr("Text &Look"));
    auto* group = new QActionGroup(looks);
    const std::pair<const char*, TextLook> items[] = {
        {QT_TR_NOOP("&Raster Font"), TextLook::Raster},
        {QT_TR_NOOP("&Outline Font"), TextLook::Outline}};
    for (const auto& [label, look] : items) {
        QAction* action = looks->addAction(tr(label));
        action->setCheckable(true);
        action->setChecked(m_view->textLook() == look);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this,
                [this, look = look] { m_view->setTextLook(look); });
    }
    looks->addSeparator();
    QAction* dither = looks->addAction(tr("&Dithered Shades"));
    dither->setCheckable(true);
    dither->setChecked(m_view->shades() == Shades::Dither);
    connect(dither, &QAction::toggled, this,
            [this](bool on) { m_view->setShades(on ? Shades::Dither : Shades::Flat); });
}

} // namespace quellmir
