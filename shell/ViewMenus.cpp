// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ViewMenus.h"

#include "shell/Application.h"
#include "view/TextView.h"

#include <QActionGroup>
#include <QMenu>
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

} // namespace

ViewMenus::ViewMenus(TextView* view) : QObject(view), m_view(view)
{
    view->addMenuSection(TextView::MenuPlace::Reading,
                         [this](QMenu& menu) { addEncodingMenu(menu); });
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
        QAction* action = encodings->addAction(label);
        action->setCheckable(true);
        action->setChecked(item.choice == m_view->encodingChoice());
        action->setActionGroup(group);
        const EncodingChoice choice = item.choice;
        connect(action, &QAction::triggered, this, [this, choice] {
            try {
                m_view->reloadAs(choice);
            } catch (...) {
                Application::reportCurrentException();
            }
        });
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
