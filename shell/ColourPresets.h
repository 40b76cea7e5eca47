// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QRgb>
#include <span>

class QMenu;

namespace quellmir {

class TextView;

// Named pairs of text and background colours for the view, in its context menu ("Colours").
// Choosing one sets the view's two colours as the settings dialog's OK does, and nothing else:
// the window keeps them as Text and BkGrnd at exit, and the dialog shows them when next opened.
class ColourPresets {
    Q_DECLARE_TR_FUNCTIONS(quellmir::ColourPresets)

public:
    struct Preset {
        // The menu's label, in English; shown translated.
        const char* label;
        QRgb text;
        QRgb background;
    };
    static std::span<const Preset> presets();

    // Adds the submenu to menu, the preset of the view's present colours checked (none when the
    // user mixed colours of their own).
    static void addTo(QMenu& menu, TextView& view);
    static void apply(TextView& view, const Preset& preset);
};

} // namespace quellmir
