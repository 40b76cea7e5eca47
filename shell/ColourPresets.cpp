// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ColourPresets.h"

#include "view/TextView.h"

#include <QActionGroup>
#include <QMenu>
#include <array>

namespace quellmir {

namespace {

// DOS drew text in the VGA's grey, AAAAAA; silver, C0C0C0, is the program's own default and what
// DOS art looks like on a Windows console. The high-contrast pair is yellow on black: white on
// black is a preset already, and after it yellow on black is the pair of the highest contrast
// (19.6 to 1 by WCAG's measure, against 21 to 1), the one screen magnifiers and high-contrast
// themes offer for low vision, and it keeps the art's shades, which are blends of the two.
constexpr std::array kPresets{
    ColourPresets::Preset{QT_TRANSLATE_NOOP("quellmir::ColourPresets", "&DOS: Silver on Black"),
                          0xffc0c0c0, 0xff000000},
    ColourPresets::Preset{QT_TRANSLATE_NOOP("quellmir::ColourPresets", "&VGA: Light Grey on Black"),
                          0xffaaaaaa, 0xff000000},
    ColourPresets::Preset{QT_TRANSLATE_NOOP("quellmir::ColourPresets", "&White on Black"),
                          0xffffffff, 0xff000000},
    ColourPresets::Preset{QT_TRANSLATE_NOOP("quellmir::ColourPresets", "&Black on White Paper"),
                          0xff000000, 0xffffffff},
    ColourPresets::Preset{QT_TRANSLATE_NOOP("quellmir::ColourPresets", "&Amber"), 0xffffb000,
                          0xff000000},
    ColourPresets::Preset{QT_TRANSLATE_NOOP("quellmir::ColourPresets", "&Green Phosphor"),
                          0xff33ff33, 0xff000000},
    ColourPresets::Preset{
        QT_TRANSLATE_NOOP("quellmir::ColourPresets", "&High Contrast: Yellow on Black"), 0xffffff00,
        0xff000000},
};

} // namespace

std::span<const ColourPresets::Preset> ColourPresets::presets()
{
    return kPresets;
}

void ColourPresets::addTo(QMenu& menu, TextView& view)
{
    QMenu* colours = menu.addMenu(tr("Colour&s"));
    auto* group = new QActionGroup(colours);
    const QRgb text = view.textColor().rgb();
    const QRgb background = view.backgroundColor().rgb();
    for (const Preset& preset : kPresets) {
        QAction* action = colours->addAction(tr(preset.label));
        action->setCheckable(true);
        action->setChecked(preset.text == text && preset.background == background);
        action->setActionGroup(group);
        QObject::connect(action, &QAction::triggered, &view,
                         [&view, &preset] { apply(view, preset); });
    }
}

void ColourPresets::apply(TextView& view, const Preset& preset)
{
    // In the order the settings dialog's OK sets them.
    view.setBackgroundColor(QColor(preset.background));
    view.setTextColor(QColor(preset.text));
}

} // namespace quellmir
