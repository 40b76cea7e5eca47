// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

class QMenu;

namespace quellmir {

class TextView;

// "Font" in the view's context menu: the raster look's bitmap fonts as radio items (the IBM ROM
// fonts, console-data's VGA font, and the user's own font file once there is one), "Font
// File..." to choose that file, and "DOS Aspect Ratio". The item checked is the font in use,
// which a file's SAUCE record may have picked; choosing one makes it the user's, kept in the
// settings file.
class FontMenu {
    Q_DECLARE_TR_FUNCTIONS(quellmir::FontMenu)

public:
    // Adds the menu for the view to menu.
    static void addTo(QMenu& menu, TextView& view);

    // Makes the font file the view's font, a file name as the system spells it. Throws Error,
    // saying why, when it cannot be read or is no bitmap font; the view keeps its font then.
    static void useFontFile(TextView& view, const std::string& file);

private:
    // The file dialog, then useFontFile(); an error is shown in the error box.
    static void chooseFontFile(TextView& view);
};

} // namespace quellmir
