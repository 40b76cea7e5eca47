// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

namespace quellmir {

// The program's pictures as icons that stay crisp at any device pixel ratio: a drawing (SVG) is
// rendered at 1, 2 and 3 times its size (at build time, where "name.pixels" lies beside
// "name.svg"); pixel art (XPM) gets copies at 2 and 3 times its size made without smoothing, so
// each pixel becomes a clean square instead of a blur.
//
// Neither goes through Qt's image readers, which load and ask every image-format plugin before
// reading a file, nor through its SVG plugins: pictures the first frame shows cost no more than
// their pixels.
class Icons {
public:
    // The device pixel ratios a drawing is rendered for, 1 to kRenderedScales. A ".pixels" file
    // holds one image for each: its width and height, then its rows of premultiplied ARGB
    // pixels, all 32-bit little-endian numbers.
    static constexpr int kRenderedScales = 3;

    // The executable's icons, 32 x 32 in 16 colours with a 1-bit mask.
    static constexpr const char* kMainIcon = ":/icons/mainicon.xpm";
    static constexpr const char* kNfoIcon = ":/icons/nfo.xpm";
    static constexpr const char* kDizIcon = ":/icons/odiz.xpm";
    // The settings dialog's logo, 32 x 32 and opaque (white where the toolbar picture is
    // transparent), and the colour buttons' picture, 15 x 15 with a transparent background.
    static constexpr const char* kSettingsLogo = ":/settings/logo.svg";
    static constexpr const char* kColorButton = ":/settings/colors.xpm";

    // The picture at path as an icon; a null icon when there is no such picture.
    static QIcon load(const QString& path);

    // Makes MAINICON the application's icon, which every window without one of its own shows.
    static void installApplicationIcon();
};

} // namespace quellmir
